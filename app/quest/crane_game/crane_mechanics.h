#pragma once

// The claw machine's moving parts, stepped with the physics: the carriage that travels over the prize field and the
// bar that lowers and lifts the claw. Each reports through `isPlaying` whether it moved in the last step, and the
// play states wait for that to go false.

#include "app/quest/crane_game/crane_game_data.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_handle.h"

namespace App::Sequence::QuestCraneGame::Stage {

/// The carriage. Home is the travel range's maximum: the right travel lowers world x, the forward travel world z.
class CraneTranslationController : public Component {
    REFLECT(CraneTranslationController, Component, FIELDS(m_Transform))

public:
    enum class State { None = 0, Right = 1, Forward = 2, Return = 3 };
    static constexpr int SE_TRAVEL = 13001;

    /// Puts the carriage at home.
    void Initialize(std::shared_ptr<const DataModels::CraneData> craneData);
    void ResetParameters() {}
    /// Every state, `None` too, counts as moving until a step has found it still.
    void SetState(State state) {
        m_State = state;
        isPlaying = true;
    }
    State state() const { return m_State; }
    /// x is world x, y world z.
    Vec2 position() const { return m_Position; }
    void SetTransform(Ref<Transform> carriage) { m_Transform = std::move(carriage); }

    bool isPlaying = false;

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void Place();
    Vec2 Step(float distance) const;

    Ref<Transform> m_Transform;
    AudioHandlePtr m_AudioHandle;
    std::shared_ptr<const DataModels::CraneData> m_CraneData;
    Vec2 m_Position{0, 0};
    State m_State = State::None;
};

/// The bar: lowers until something of the layer "Object" lies just below the claw's probe, or one of its parts
/// touches anything, or its range ends; lifts to the top of its range.
class CraneBarController : public Component {
    REFLECT(CraneBarController, Component, FIELDS(m_SphereCollider, m_Transforms))

public:
    enum class State { None = 0, Expanding = 1, Contracting = 2 };
    static constexpr float MaxDistance = 0.07f;
    static constexpr int SE_BAR = 13006;

    /// Offset 0, and the parts placed there.
    void Initialize(std::shared_ptr<const DataModels::CraneData> craneData);
    void ResetParameters() { m_IsStopped = false; }
    void SetState(State state) {
        m_State = state;
        isPlaying = state != State::None;
    }
    State state() const { return m_State; }
    float scale() const { return m_Scale; }
    bool isStopped() const { return m_IsStopped; }
    void SetParts(Ref<SphereCollider> probe, std::vector<Ref<Transform>> transforms);

    bool isPlaying = false;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    bool ProbeHits() const;
    void Place();

    Ref<SphereCollider> m_SphereCollider;
    std::vector<Ref<Transform>> m_Transforms;
    AudioHandlePtr m_AudioHandle;
    std::shared_ptr<const DataModels::CraneData> m_CraneData;
    bool m_IsStopped = false;
    float m_Scale = 0;
    State m_State = State::None;
    LayerMask m_LayerMask;
};

}  // namespace App::Sequence::QuestCraneGame::Stage
