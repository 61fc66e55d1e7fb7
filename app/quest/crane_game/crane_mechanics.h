#pragma once

// The claw machine's moving parts, stepped with the physics: the carriage that travels over the prize field and the
// bar that lowers and lifts the claw. Each reports through `isPlaying` whether it moved in the last step, and the
// play states wait for that to go false.

#include "app/quest/crane_game/crane_game_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/material.h"
#include "framework/sound/audio_handle.h"

namespace App::Sequence::QuestCraneGame::Stage {

/// The carriage. Home is the travel range's maximum: the right travel lowers world x, the forward travel world z.
class CraneTranslationController : public Component {
    REFLECT(CraneTranslationController, Component, FIELDS(m_Transform))

public:
    enum class State { None = 0, Right = 1, Forward = 2, Return = 3 };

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

/// One arm of the claw, swung about its pivot. Closing stops once the arm has pressed on prizes `armPower` times, or
/// touches a prop, or reaches the closed end of its range; opening always runs to the open end.
class CraneArmController : public Component {
    REFLECT(CraneArmController, Component, FIELDS(m_Direction, m_Transform))

public:
    enum class Direction { Back = 0, Forward = 1, Left = 2, Right = 3 };
    enum class State { None = 0, Closing = 1, Opening = 2 };

    /// Open.
    void Initialize(std::shared_ptr<const DataModels::CraneData> craneData);
    void ResetParameters();
    void SetState(State state) {
        m_State = state;
        isPlaying = state != State::None;
    }
    State state() const { return m_State; }
    float angle() const { return m_Angle; }
    int hitCount() const { return m_HitCount; }
    bool isStopped() const { return m_IsStopped; }
    void SetPivot(Ref<Transform> pivot, Direction direction);

    bool isPlaying = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void Hook();
    void UpdateRotation();
    void OnHit(const Collision& collision);
    void OnLeave(const Collision& collision);
    void OnEnterTrigger(Ref<Collider> other);

    Direction m_Direction = Direction::Back;
    Ref<Transform> m_Transform;
    float m_Angle = 0;
    std::shared_ptr<const DataModels::CraneData> m_CraneData;
    Quat m_DefaultRotation = QUAT_IDENTITY;
    int m_HitCount = 0;
    std::set<GameObject*> m_Hits;
    bool m_IsStopped = false;
    State m_State = State::None;
};

/// The crane template's root: the arms, the bar and the carriage, set going by the play states.
class CraneController : public Component {
    REFLECT(CraneController, Component,
            FIELDS(m_CraneArmController, m_CraneBarController, m_CraneTranslationController, m_CraneData))

public:
    void Initialize();
    /// Before each play: the arms forget their contacts and the bar may lower again.
    void ResetParameters();
    void SetArmState(CraneArmController::State state);
    bool isArmPlaying() const;
    void SetBarState(CraneBarController::State state) { m_CraneBarController->SetState(state); }
    bool isBarPlaying() const { return m_CraneBarController->isPlaying; }
    void SetTranslationState(CraneTranslationController::State state) { m_CraneTranslationController->SetState(state); }
    bool isTranslationPlaying() const { return m_CraneTranslationController->isPlaying; }
    const std::vector<Ref<CraneArmController>>& arms() const { return m_CraneArmController; }
    Ref<CraneBarController> bar() const { return m_CraneBarController; }
    Ref<CraneTranslationController> translation() const { return m_CraneTranslationController; }
    void SetParts(std::vector<Ref<CraneArmController>> arms, Ref<CraneBarController> bar,
                  Ref<CraneTranslationController> translation, std::shared_ptr<DataModels::CraneData> data);

private:
    std::vector<Ref<CraneArmController>> m_CraneArmController;
    Ref<CraneBarController> m_CraneBarController;
    Ref<CraneTranslationController> m_CraneTranslationController;
    std::shared_ptr<DataModels::CraneData> m_CraneData;
};

/// On the lowest graphics quality, gives the renderer on its object the cheaper materials of the template.
class CraneMaterialChanger : public Component {
    REFLECT(CraneMaterialChanger, Component, FIELDS(m_Materials))

private:
    void OnCreate() override;

    /// A renderer draws with one material, the first.
    std::vector<std::shared_ptr<Material>> m_Materials;
};

/// Removes its own object as soon as it is made: parts of a template that only the editing tools want.
class CraneGameObjectDestroyer : public Component {
    REFLECT(CraneGameObjectDestroyer, Component)

private:
    void OnCreate() override { Destroy(gameObject()); }
};

}  // namespace App::Sequence::QuestCraneGame::Stage
