#pragma once

// One marching robot of the line defence. A team takes it from the pool, places it at the far end of a lane and
// starts it; it marches to the line, halts and flashes when hit, explodes when its hit points are gone, and breaks
// the line when its hit box reaches the player's hurt box. Two enemies whose bodies meet exchange their speeds.

#include "app/data/timer.h"
#include "app/quest/common/effect_handle.h"
#include "app/quest/line_defense/collision_manager.h"
#include "app/quest/line_defense/line_defense_data.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"
#include "framework/sound/audio_handle.h"

namespace Engine {
class AnimatorController;
class Renderer;
}  // namespace Engine

namespace App::Sequence::QuestLineDefense {

/// Flags over an enumeration of bits, as the player and the enemy keep them.
template <class TFlag>
class FlagStatus {
public:
    void Set(TFlag flags) { m_Flag |= int(flags); }
    void Unset(TFlag flags) { m_Flag &= ~int(flags); }
    /// Every one of the bits.
    bool HasAND(TFlag flags) const { return (m_Flag & int(flags)) == int(flags); }
    /// Any of the bits.
    bool HasOR(TFlag flags) const { return (m_Flag & int(flags)) != 0; }
    /// The names of the bits that are set, joined by ", ".
    std::string ToString() const {
        std::string names;
        for (const EnumEntry& entry : EnumEntries<TFlag>()) {
            if (entry.value == 0 || !HasAND(TFlag(entry.value))) continue;
            if (!names.empty()) names += ", ";
            names += entry.name;
        }
        return names;
    }

private:
    int m_Flag = 0;
};

class EnemyCharacter : public Component {
    REFLECT(EnemyCharacter, Component, FIELDS(m_HitPoint, m_LaneId, m_IsFinishedPlaying))

public:
    enum class State { None = 0, Attacked = 1, Dead = 2, Moving = 3 };
    struct Status {
        enum class Flag { None = 0, Active = 1, Attack = 2, Damage = 4, Moving = 8, SpeedChanged = 16 };
    };
    /// The parts of the model that the damage tint leaves alone.
    static constexpr std::string_view UNTINTED_CAPSULE = "Capsule";
    static constexpr std::string_view UNTINTED_SHADOW = "chr_circleshadow";
    struct AnimatorParameterNameHash {
        static constexpr std::string_view MovingSpeedRatio = "MovingSpeedRatio";
    };
    /// The body's grey when it is not hurt; a curve value of 1 makes it pure red.
    static constexpr float NORMAL_TINT = 0.7f;
    /// The bone that the drawn body hangs from, and how much larger than at the line the body is drawn where the lane
    /// begins, shrinking evenly on the way down, so that a robot reads from where it comes in. Its boxes keep their
    /// size.
    static constexpr std::string_view BODY_BONE = "bone_root";
    static constexpr float FAR_SCALE = 0.45f;

    void SetAnimatorController(std::shared_ptr<AnimatorController> controller);
    /// Shows it, idle, with the data's hit points and speed, and clears what its last use left.
    void Activate(std::shared_ptr<const DataModels::EnemyData> enemyData);
    /// At the lane's far end, facing the line.
    void SetLane(LaneId laneId);
    /// Starts the march.
    void StartState();
    /// Stops it where it stands; the result itself is not used.
    void SetResult(bool success);
    void Deactivate();

    bool isAlive() const { return m_HitPoint > 0; }
    bool active() const { return m_Status.HasAND(Status::Flag::Active); }
    /// Defeated, or a second after it broke the line.
    bool isFinishedPlaying() const { return m_IsFinishedPlaying; }
    /// The seconds it needs to walk its own length.
    float boxHeight() const { return m_EnemyData ? m_EnemyData->boxHeight() : 0.0f; }
    State state() const { return m_State.currentState(); }
    int hitPoint() const { return m_HitPoint; }
    float movingSpeed() const { return m_MovingSpeed; }
    LaneId laneId() const { return m_LaneId; }
    const DataModels::EnemyData* enemyData() const { return m_EnemyData.get(); }

    /// The callbacks of the hit box, the body and the hurt box.
    void OnAttacked(const CollisionManager::HitInfo* hitInfo);
    void OnCollided(const CollisionManager::HitInfo* hitInfo);
    void OnDamaged(const CollisionManager::HitInfo* hitInfo);

private:
    struct ShakeInfo {
        bool enable = false;
        int remainingCount = 0;
        float elapsedTime = 0;
        float intervalTime = 0;
        float magnitude = 0;
        Vec3 basePosition{0};
    };
    class BoxTarget;
    class BodyHurtBoxTarget;
    class HitBoxTarget;
    class HurtBoxTarget;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void StateMovingEnter();
    void StateMovingUpdate();
    void StateMovingExit();
    void StateAttackedEnter();
    void StateAttackedUpdate();
    void StateDeadEnter();

    void RegisterBody();
    void RemoveBoxes();
    void StopMoveSound();
    void StartShake();
    void UpdateColor();
    void UpdateShake();
    void UpdateBodyScale();
    void SetRenderersEnabled(bool enabled);
    void MoveForward(float distance);
    /// A model without an animator just does not move its limbs.
    void SetAnimationSpeed(float speed);

    bool m_IsFinishedPlaying = false;
    Fwk::AnimatorSimple m_Animator;
    Ref<Transform> m_CachedTransform;
    Ref<Transform> m_Body;
    Fwk::StateMachine<State> m_State;
    std::shared_ptr<const DataModels::EnemyData> m_EnemyData;
    std::vector<Ref<Renderer>> m_Renderers;
    std::unique_ptr<CollisionManager::Handle> m_BodyHandle, m_HitHandle, m_HurtHandle;
    std::shared_ptr<BoxTarget> m_BodyTarget, m_HitTarget, m_HurtTarget;
    Ref<Quest::EffectHandle> m_MoveSmokeEffectHandle;
    Fwk::CRI::AudioHandlePtr m_MoveAudioHandle;
    int m_HitPoint = 0;
    FlagStatus<Status::Flag> m_Status;
    LaneId m_LaneId = LaneId::Center;
    Timer m_FinishTimer;
    Timer m_HitStopTimer;
    float m_MovingSpeed = 0;
    ShakeInfo m_ShakeInfo;
    Vec3 m_ShakeOffset{0};
    const DataModels::AnimationCurveData* m_AnimationCurveData = nullptr;
    bool m_AnimationPlaying = false;
    float m_AnimationElapsedTime = 0;
    Color m_BodyColor{NORMAL_TINT, NORMAL_TINT, NORMAL_TINT, 1};
};

}  // namespace App::Sequence::QuestLineDefense
