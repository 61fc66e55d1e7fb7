#pragma once

// The bouncing jumper's tuning and the parts of its controller that stand alone: the slide that steers it, the flags
// and timers of damage and invincibility, and the integration of its motion in the fixed step.

#include <array>
#include <optional>

#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "app/quest/jump_hopper/jump_hopper_player.h"

namespace App::Sequence::QuestJumpHopper {

/// The bouncing jumper's tuning; the kind of a level's player data chooses it.
class JumpHopperPlayerData : public DataModels::BasePlayerData {
    REFLECT(JumpHopperPlayerData, BasePlayerData,
            FIELDS(m_MovementSetting, m_CollisionSetting, m_ViewSetting, m_InputSetting, m_SoundSetting))

public:
    struct MovementSetting {
        REFLECT_RECORD(FIELDS(m_JumpPower, m_DownSpeed, m_HorizontalSpeed, m_UpResistance, m_HorizontalResistance))
        /// Multiplies every launch, foothold and bumper impulse.
        float m_JumpPower = 1;
        /// Multiplies gravity.
        float m_DownSpeed = 15;
        /// The sideways acceleration at a full slide.
        float m_HorizontalSpeed = 45;
        float m_UpResistance = 0.4f;
        float m_HorizontalResistance = 0.4f;
    };
    /// The foot and body boxes: centre (x, y) in the character's space and size (width, height).
    struct CollisionSetting {
        REFLECT_RECORD(FIELDS(m_FootCollision, m_BodyCollision))
        Rect m_FootCollision;
        Rect m_BodyCollision;
    };
    struct ViewSetting {
        REFLECT_RECORD(FIELDS(m_TrailTime, m_TrailHeight, m_MultiJumpEffectHeight, m_ModelScale))
        float m_TrailTime = 1.2f;
        float m_TrailHeight = 1.2f;
        float m_MultiJumpEffectHeight = 1;
        /// How much larger than his world size the figure is drawn, so that he reads in a frame as wide as the
        /// column; his feet stay where he stands and his boxes keep their size.
        float m_ModelScale = 1;
    };
    /// In the HUD's own units.
    struct InputSetting {
        REFLECT_RECORD(FIELDS(m_DeadZone, m_MinSlideDistance, m_MaxSlideDistance))
        float m_DeadZone = 10;
        float m_MinSlideDistance = 10;
        float m_MaxSlideDistance = 100;
    };
    struct SoundSetting {
        REFLECT_RECORD(FIELDS(m_VoiceOnCloudRate))
        /// The chance of a voice on a cloud landing, 0..1.
        float m_VoiceOnCloudRate = 0.5f;
    };

    /// Negative trail time, movement values, dead zone and slide maximum become 0.
    void Validate();

    const MovementSetting& movementSetting() const { return m_MovementSetting; }
    const CollisionSetting& collisionSetting() const { return m_CollisionSetting; }
    const ViewSetting& viewSetting() const { return m_ViewSetting; }
    const InputSetting& inputSetting() const { return m_InputSetting; }
    const SoundSetting& soundSetting() const { return m_SoundSetting; }
    MovementSetting& movementSetting() { return m_MovementSetting; }
    InputSetting& inputSetting() { return m_InputSetting; }

private:
    MovementSetting m_MovementSetting;
    CollisionSetting m_CollisionSetting;
    ViewSetting m_ViewSetting;
    InputSetting m_InputSetting;
    SoundSetting m_SoundSetting;
};

/// Steering by a horizontal slide from where the finger went down, with a dead zone; past the maximum the centre
/// trails the finger, so moving back steers less at once.
class SlideGesture : public BaseGesture {
public:
    static constexpr const char* NAME = "SlideGesture";
    /// From a screen point to the HUD's own coordinates.
    using ScreenToLocal = std::function<Vec2(Vec2)>;

    /// A dead zone wider than the maximum is lowered to it.
    SlideGesture(float deadZone, float maxSlideDistance, ScreenToLocal screenToLocal = {});

    /// Reads touch slot 0.
    void Update() override;
    std::string name() const override { return NAME; }
    /// One frame of the touch in the HUD's coordinates: down this frame, held, or neither.
    void Track(bool touchDown, bool touchHeld, Vec2 localPosition);

    float slideDistance() const { return m_SlideDistance; }
    /// -1..1; 0 within the dead zone, and 0 when the maximum is no wider than the dead zone.
    float normalizedSlideDistance() const { return m_NormalizedSlideDistance; }
    Vec2 center() const { return m_Center; }

private:
    float m_SlideDistance = 0, m_NormalizedSlideDistance = 0;
    Vec2 m_Center{0, 0};
    std::optional<Vec2> m_CurrentTouchPosition;
    float m_DeadZone, m_MaxSlideDistance;
    ScreenToLocal m_ScreenToLocal;
};

/// Damage and invincibility as bits, by the flag's value.
struct EffectStatus {
    enum class Flag { JumpAction = 0, Damage = 1, Invincible = 2, None = 3 };
    static constexpr std::array<Flag, 4> VALUES{Flag::JumpAction, Flag::Damage, Flag::Invincible, Flag::None};

    void Set(Flag flag) { m_Flag |= int(flag); }
    void Unset(Flag flag) { m_Flag &= ~int(flag); }
    bool Has(Flag flag) const { return (m_Flag & int(flag)) != 0; }
    void Clear() { m_Flag = 0; }
    int value() const { return m_Flag; }

    int m_Flag = 0;
};

/// One time left per flag.
struct EffectTimes {
    void SetTime(EffectStatus::Flag flag, float time) { m_Times.at(size_t(flag)) = time; }
    float GetTime(EffectStatus::Flag flag) const { return m_Times.at(size_t(flag)); }
    /// Takes a frame's time off every running timer.
    void UpdateTimes(float delta);
    bool IsEnd(EffectStatus::Flag flag) const { return GetTime(flag) <= 0; }
    void ClearTimes() { m_Times.fill(0); }

    std::array<float, EffectStatus::VALUES.size()> m_Times{};
};

/// Counts the timers down and lowers each flag whose time is over; None is never timed.
void UpdateEffects(EffectStatus& status, EffectTimes& times, float delta);

/// The jumper's motion: forces gather into an acceleration, impulses into the velocity, and each fixed step
/// integrates them and holds the result inside the stage.
struct JumperMotion {
    static inline const Vec2 Gravity{0, -9.81f};
    /// The fall is never faster than 4 units a second.
    static constexpr float LIMIT_DOWN_SPEED = -4;

    /// A full slide is direction 1.
    void Move(float horizontalDirection, const JumpHopperPlayerData::MovementSetting& setting) {
        m_Acc.x += setting.m_HorizontalSpeed * horizontalDirection;
    }
    void AddForce(Vec2 force) { m_Acc += force; }
    void AddImpulse(Vec2 impulse) { m_Impulse += impulse; }
    void Stop() { m_Acc = m_Vel = m_Impulse = Vec2{0, 0}; }

    /// One fixed step from where the body stands; the result is `m_Position`, between height 0 and the goal and
    /// within half the narrowest stage width of the middle. Holding the body in does not change its velocity.
    Vec2 Step(Vec2 current, float dt, const JumpHopperPlayerData::MovementSetting& setting, bool horizontalResistance,
              float goalHeight, float minStageWidth);

    Vec2 m_Position{0, 0}, m_Acc{0, 0}, m_Vel{0, 0}, m_Impulse{0, 0};
};

}  // namespace App::Sequence::QuestJumpHopper
