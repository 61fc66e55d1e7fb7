#pragma once

// What the climb's two player controllers share: the component that the quest drives, its input dispatcher with
// gestures, and the forwarding of a collider's trigger contacts to its owner.

#include <functional>
#include <map>
#include <memory>

#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "engine/physics/contact.h"

namespace App::Sequence::QuestJumpHopper {

/// A gesture read by the input dispatcher each frame.
class BaseGesture {
public:
    virtual ~BaseGesture() = default;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    /// The dispatcher's key.
    virtual std::string name() const = 0;
};

/// The player controller on the player's root; the kind of the level's player data chooses the concrete one.
class BasePlayerCharacterController : public Component {
    REFLECT(BasePlayerCharacterController, Component)

public:
    /// Polls the screen and the gestures, in order, while enabled.
    class BaseController {
    public:
        enum class TouchState { None = 0, Down = 1, Pressed = 2, Up = 3 };
        struct InputScreenAction {
            std::string name;
            TouchState touchState = TouchState::None;
            std::function<void()> onAction;
        };

        virtual ~BaseController() = default;
        /// Replaces an action of the same name.
        void Register(InputScreenAction action);
        /// A second gesture of one name is an error. The gesture hears at once whether the dispatcher is enabled.
        void Register(std::unique_ptr<BaseGesture> gesture);
        /// Null when the gesture is of another kind; a name never registered is an error.
        template <class T>
        T* GetGesture(const std::string& name) const {
            return dynamic_cast<T*>(m_GestureDictionary.at(name).get());
        }
        bool enable() const { return m_Enable; }
        /// A change tells every gesture.
        void setEnable(bool value);
        /// The frame's pass: screen actions from touch slot 0, then every gesture.
        virtual void Update();

    private:
        bool m_Enable = true;
        std::map<std::string, InputScreenAction> m_InputScreenActionDictionary;
        std::map<std::string, std::unique_ptr<BaseGesture>> m_GestureDictionary;
    };

    virtual void Load(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish) = 0;
    virtual void Setup() {}
    virtual void ResetCharacter() {}
    virtual void SetActive(bool value) { m_Active = value; }
    virtual void Launch(float /*power*/) {}
    virtual void PlaySuccess() {}
    virtual void PlayFailed() {}
    bool active() const { return m_Active; }
    void setActive(bool value) { m_Active = value; }
    /// Set when the launch is over; the quest waits for it before play starts.
    bool enablePlaying() const { return m_EnablePlaying; }
    void setEnablePlaying(bool value) { m_EnablePlaying = value; }

private:
    bool m_Active = false;
    bool m_EnablePlaying = false;
};

/// Hands the trigger contacts of its collider's object to whoever owns it.
class ColliderEvent : public Component, public TriggerListener {
    REFLECT(ColliderEvent, Component)

public:
    using Handler = std::function<void(Ref<GameObject> self, Ref<Collider> other)>;

    Handler onTriggerEnter;
    Handler onTriggerStay;

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
};

}  // namespace App::Sequence::QuestJumpHopper
