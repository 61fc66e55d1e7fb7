#pragma once

#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::Sports::Athjan {

/// The start's grade, on the common scale of the HUD's banner; `Max` while it is undecided.
using EvaluationType = UI::Common::EvaluationType;

/// The run-up's line in the stadium: from the start to the foul line, each drawn back by the foot's radius, so that
/// the thrower's position is measured against where the front foot lands.
class AthjanRunUp {
public:
    /// `footRadius` in tenths.
    AthjanRunUp(Vec3 startPosition, Vec3 lineJump, float footRadius);

    Vec3 volumetricStart() const { return m_Start; }
    Vec3 volumetricEnd() const { return m_End; }
    /// The length of the run-up times `rate`.
    float GetDistance(float rate = 1) const { return Distance(m_End, m_Start) * rate; }
    float DistanceToLine(Vec3 position) const { return Distance(m_End, position); }
    /// On the end point or past it; ahead of it only while the way to it runs along the run-up.
    bool IsOverRun(Vec3 position) const;

private:
    Vec3 m_Start{0}, m_End{0};
};

/// The start's grade by the seconds from the signal to the release: within the Perfect time, then the Great, each
/// included, else Good.
EvaluationType EvaluateStart(float seconds, const AthjanParameter::Player& player);

/// The start as it is decided in a tick after the signal: none while the finger holds on before the auto start; a
/// grade already given (a miss before the signal) stays.
std::optional<EvaluationType> DecideStart(EvaluationType current, float seconds, bool released,
                                          const AthjanParameter& parameter);

/// The tier of the speed and throw tables, in the order of `AthjanEvaluationType`: one up for a thrower with the
/// special action.
int ToLocalEvaluation(EvaluationType evaluation, bool isUnlockSp);
/// In world units a second.
float GetDashSpeed(int tier, const AthjanParameter::Player& player);
/// The throw's speed as a share of the run-up's.
float GetThrowSpeedScale(int tier, const AthjanParameter::Player& player);

/// The run-up speed after `seconds` more of aiming, never below the floor.
float ReduceSpeedOnAim(float speed, float seconds, const AthjanParameter::Player& player,
                       const AthjanParameter::CharacterUnique& unique);

/// The aim pivot's pitch and yaw for a drag of `aimVector` pixels, counted in whole pixels.
Vec2 GetAimAngles(Vec2 aimVector, const AthjanParameter::Player& player, float initialPitch);

/// The sway of the aim: on each of pitch and yaw a sine whose rate and amplitude are drawn anew every turn.
class AthjanAimSway {
public:
    void InitializeBlur(const AthjanParameter::Player& player, const AthjanParameter::CharacterUnique& unique);
    void UpdateBlur(float seconds);
    /// Degrees of pitch and yaw.
    Vec3 offset() const { return m_BlurOffset; }

private:
    void ResetBlurAxis(int axis);

    float m_RateMin = 1, m_RateMax = 3, m_RangeMin = 1, m_RangeMax = 1.3f, m_RangeScale = 1;
    std::array<float, 2> m_BlurSpeedRate{}, m_BlurRotation{}, m_BlurTime{};
    Vec3 m_BlurOffset{0};
};

}  // namespace App::Sports::Athjan
