#pragma once

// The vertical-scrolling flyer's tuning and the parts of its controller that stand alone: the slots of force and
// velocity that keep the base climb apart from a fading boost, the finger's point on the stage plane, and the
// steering towards it.

#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "app/quest/jump_hopper/jump_hopper_player.h"

namespace App::Sequence::QuestJumpHopper {

/// The flyer's tuning; the kind of a level's player data chooses it.
class VerticalScrollingPlayerData : public DataModels::BasePlayerData {
    REFLECT(VerticalScrollingPlayerData, BasePlayerData,
            FIELDS(m_RisingRotation, m_MovementSetting, m_CollisionSetting, m_ViewSetting, m_InputSetting))

public:
    struct MovementSetting {
        REFLECT_RECORD(FIELDS(m_HorizontalSpeed, m_HorizontalResistance, m_BaseSpeedMax, m_BaseSpeedMin,
                              m_BumperSpeedResistance))
        /// The fastest sideways steering, units a second.
        float m_HorizontalSpeed = 45;
        float m_HorizontalResistance = 0.4f;
        /// The bounds of the base climb, units a second.
        float m_BaseSpeedMax = 2;
        float m_BaseSpeedMin = 0.1f;
        /// The share of the boost taken off in each fixed step.
        float m_BumperSpeedResistance = 0.1f;
    };
    struct CollisionSetting {
        REFLECT_RECORD(FIELDS(m_BodyCollision))
        Rect m_BodyCollision;
    };
    struct ViewSetting {
        struct NeckSetting {
            REFLECT_RECORD(FIELDS(m_RotationX))
            float m_RotationX = 0;
        };
        struct RotateSetting {
            REFLECT_RECORD(FIELDS(m_MaxRotation))
            Vec3 m_MaxRotation{0, 0, 0};
        };
        struct ShakeSetting {
            REFLECT_RECORD(FIELDS(m_DurationTime, m_IntervalTime, m_Magnitude, m_HitStop))
            float m_DurationTime = 1;
            float m_IntervalTime = 0.1f;
            float m_Magnitude = 1;
            /// The freeze after a beam's hit.
            float m_HitStop = 0.1f;
        };
        struct AnimationSetting {
            struct Offset {
                REFLECT_RECORD(FIELDS(m_Offset))
                float m_Offset = 0;
            };
            REFLECT_RECORD(FIELDS(m_Rising, m_Damage))
            Offset m_Rising, m_Damage;
        };
        REFLECT_RECORD(FIELDS(m_TrailTime, m_TrailHeight, m_MultiJumpEffectHeight, m_NeckSetting, m_RotateSetting,
                              m_ShakeSetting, m_AnimationSetting, m_ModelScale))
        float m_TrailTime = 1.2f;
        float m_TrailHeight = 1.2f;
        /// The aura's height.
        float m_MultiJumpEffectHeight = 1;
        NeckSetting m_NeckSetting;
        /// The lean at the stage's edge.
        RotateSetting m_RotateSetting;
        ShakeSetting m_ShakeSetting;
        AnimationSetting m_AnimationSetting;
        /// How much larger than his world size the figure is drawn, as the jumper's is.
        float m_ModelScale = 1;
    };
    /// In world units.
    struct InputSetting {
        REFLECT_RECORD(FIELDS(m_DeadZone, m_BreakZone))
        /// Nearer than this, the finger does not steer.
        float m_DeadZone = 1;
        /// Over this much beyond the dead zone, steering eases in.
        float m_BreakZone = 1;
    };

    /// Negative trail time, speeds, bounds and zones become 0.
    void Validate();

    Vec3 risingRotation() const { return m_RisingRotation; }
    const MovementSetting& movementSetting() const { return m_MovementSetting; }
    const CollisionSetting& collisionSetting() const { return m_CollisionSetting; }
    const ViewSetting& viewSetting() const { return m_ViewSetting; }
    const InputSetting& inputSetting() const { return m_InputSetting; }
    MovementSetting& movementSetting() { return m_MovementSetting; }
    InputSetting& inputSetting() { return m_InputSetting; }

private:
    Vec3 m_RisingRotation{0, 0, 0};
    MovementSetting m_MovementSetting;
    CollisionSetting m_CollisionSetting;
    ViewSetting m_ViewSetting;
    InputSetting m_InputSetting;
};

/// The slots that the flyer's speed is kept in.
enum class ForceType { BaseSpeed = 0, ImpulseAdditionalSpeed = 1, AdditionalSpeed = 2, Max = 3 };

/// One force per slot; the base and the boost are impulses, added whole in a step.
struct FlyerAcc {
    static constexpr std::array<bool, size_t(ForceType::Max)> IS_IMPULSE{true, true, false};

    void Add(Vec2 force, ForceType slot) { m_Forces.at(size_t(slot)) += force; }
    Vec2 Get(ForceType slot) const { return m_Forces.at(size_t(slot)); }
    void Clear() { m_Forces.fill(Vec2{0, 0}); }

    std::array<Vec2, size_t(ForceType::Max)> m_Forces{};
};

/// One velocity per slot; the base's is held between the climb's bounds.
struct FlyerVelocity {
    /// Adjusts a slot's velocity in place.
    using Limitter = std::function<void(Vec2&)>;

    void SetLimitter(Limitter limitter, ForceType slot) { m_Limitters.at(size_t(slot)) = std::move(limitter); }
    /// Impulse slots take their force whole, the others times `dt`; then each slot's limiter runs.
    void Add(const FlyerAcc& acc, float dt);
    Vec2 Get(ForceType slot) const { return m_Velocities.at(size_t(slot)); }
    void Clear(ForceType slot) { m_Velocities.at(size_t(slot)) = Vec2{0, 0}; }
    void Clear() { m_Velocities.fill(Vec2{0, 0}); }
    void ClearX() {
        for (Vec2& velocity : m_Velocities) velocity.x = 0;
    }
    void ClearY() {
        for (Vec2& velocity : m_Velocities) velocity.y = 0;
    }
    Vec2 TotalVelocity() const;
    /// The boost and the unused additional slot.
    Vec2 GetAdditionalSpeed() const { return Get(ForceType::ImpulseAdditionalSpeed) + Get(ForceType::AdditionalSpeed); }

    std::array<Vec2, size_t(ForceType::Max)> m_Velocities{};
    std::array<Limitter, size_t(ForceType::Max)> m_Limitters{};
};

/// Clamps the base climb's y into the data's bounds.
FlyerVelocity::Limitter BaseSpeedLimitter(const VerticalScrollingPlayerData::MovementSetting& setting);

/// The steering of one fixed step towards the finger's x: none within the dead zone, at most the speed's step, and
/// easing in over the break zone.
float SteerTowards(float fingerX, float characterX, float dt, const VerticalScrollingPlayerData& data);

/// Whether touch slot 0 is held, and where its ray meets the stage plane z = 0.
class SlideGesture2 : public BaseGesture {
public:
    static constexpr const char* NAME = "SlideGesture2";

    void Update() override;
    std::string name() const override { return NAME; }
    bool isTouching() const { return m_IsTouching; }
    Vec3 touchWorldPosition() const { return m_TouchWorldPosition; }
    /// The point of the plane z = 0 on a ray; the origin when the ray runs along the plane.
    static Vec3 OnStagePlane(const Ray& ray);

private:
    bool m_IsTouching = false;
    Vec3 m_TouchWorldPosition{0, 0, 0};
};

}  // namespace App::Sequence::QuestJumpHopper
