/*
 * Supplies the default values of the sport's tuning parameters and the lookups that choose among
 * them. The constructor fills the cameras from a few shared framings and gives the per-character
 * tables their rows. The lookups turn a slope number, an object's name, a tag or a spot id into
 * one entry, and most fall back to a default entry when nothing matches. `OnCheck` puts limits on
 * values that other code divides by or needs in order.
 */
#include "app/sports/cycbmn/cycbmn_parameter.h"

#include "app/sports/common/character_row.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Cycbmn {
namespace {

/// Rows of the per-character tables: one for each of the sport's six riders.
constexpr size_t CHARACTER_ROWS = 6;

// Only the distance behind, the offset, the angle, the field of view and the blend time differ
// between framings; a change to the other values here reaches every camera built from it.
CameraRecord Framing(float back, Vec3 offset, Vec3 angle, float fovy, float blend) {
    CameraRecord record;
    record.FrontDistance = 4;
    record.BackDistance = back;
    record.AtOffset = {0, 0.1f, 0};
    record.PositionOffset = offset;
    record.PositionAngle = angle;
    record.Fovy = fovy;
    record.NearClip = 0.01f;
    record.FarClip = 1000;
    record.InterpolateTime = blend;
    return record;
}

CameraRecord IntroFraming() {
    return Framing(0.34f, {0, 0.48f, 0}, {15, 0, 0}, 65, 0.9f);
}

CameraRecord FollowFraming() {
    return Framing(0.3f, {0, 0.2f, -0.07f}, {0, 0, 0}, 120, 0.5f);
}

}  // namespace

REGISTER(CycbmnParameter);

CycbmnParameter::CameraPlay::CameraPlay() {
    // The cast assigns just the `CameraRecord` part, leaving any members that `CameraPlay` adds at
    // their own defaults.
    static_cast<CameraRecord&>(*this) = Framing(0.3f, {0, 0.2f, -0.07f}, {0, 0, 0}, 90, 0.5f);
}

float CycbmnParameter::Course::SlopeAntiGravity(int slope) const {
    const std::array<float, 21> slopes{Slope1AntiGravity,  Slope2AntiGravity,  Slope3AntiGravity,  Slope4AntiGravity,
                                       Slope5AntiGravity,  Slope6AntiGravity,  Slope7AntiGravity,  Slope8AntiGravity,
                                       Slope9AntiGravity,  Slope10AntiGravity, Slope11AntiGravity, Slope12AntiGravity,
                                       Slope13AntiGravity, Slope14AntiGravity, Slope15AntiGravity, Slope16AntiGravity,
                                       Slope17AntiGravity, Slope18AntiGravity, Slope19AntiGravity, Slope20AntiGravity,
                                       Slope21AntiGravity};
    // Slope numbers start at 1 and the array at 0: slope 2 reads index 1 and slope 21 index 20.
    // Slope 1 and anything outside the range, such as 0 or 22, get the first value.
    return slope >= 2 && slope <= 21 ? slopes[static_cast<size_t>(slope - 1)] : Slope1AntiGravity;
}

CycbmnParameter::CycbmnParameter()
    : charaAnimes(CHARACTER_ROWS),
      cameraIntro(IntroFraming()),
      cameraIntro2(IntroFraming()),
      cameraStart(IntroFraming()),
      cameraPlayBank(FollowFraming()),
      cameraPlayBank2(FollowFraming()),
      cameraPlayBank3(FollowFraming()),
      cameraJumpGreat(FollowFraming()),
      cameraJumpBlue(FollowFraming()),
      cameraTrick(FollowFraming()),
      cameraGoal(IntroFraming()),
      cameraGoal2(IntroFraming()),
      characters(CHARACTER_ROWS) {
    trundlor.Center = {0, 0.0838098f, 0};
    trundlor.Radius = 0.9f;
    trundlor.Height = 1.905632f;
    trundlor.baseMoveSpeed = 1;
}

const CycbmnParameter::Character& CycbmnParameter::FindCharacterParam(CharacterAlias::Id characterId) const {
    return CharacterRow(characters, characterId);
}

const CycbmnParameter::CharaDerivedAnime& CycbmnParameter::FindCharacterAnimeParam(
    CharacterAlias::Id characterId) const {
    return CharacterRow(charaAnimes, characterId);
}

// Reads the slope number from the first run of digits in the trigger's name, so renaming a trigger
// can change its slope. A name like "Slope12_3" gives 1, then 1 * 10 + 2 = 12, and stops at the
// underscore.
float CycbmnParameter::FindSlopeAntiGravity(const GameObject& trigger) const {
    const std::string& name = trigger.name();
    const auto first = std::ranges::find_if(name, [](char c) { return c >= '0' && c <= '9'; });
    if (first == name.end()) return course.Slope1AntiGravity;
    int number = 0;
    for (auto digit = first; digit != name.end() && *digit >= '0' && *digit <= '9'; ++digit) {
        // The cap keeps a long run of digits from overflowing. Anything that reaches 1000 is far
        // outside the slopes and ends at the first value.
        number = std::min(number * 10 + (*digit - '0'), 1000);
    }
    return course.SlopeAntiGravity(number);
}

// An object carrying both components answers with its ramp. The result is null for an empty object
// or one with neither component, so callers must test it; otherwise it points at the component's
// own data rather than a copy.
const CycbmnParameter::JumpPoint* CycbmnParameter::FindJumpParameter(Ref<GameObject> jumpObjectRoot) {
    if (!jumpObjectRoot) return nullptr;
    if (const auto ramp = jumpObjectRoot->GetComponent<CycbmnJumpRamp>()) return &ramp->JumpPoint();
    if (const auto spot = jumpObjectRoot->GetComponent<CycbmnJumpSpot>()) return &spot->JumpPoint();
    return nullptr;
}

// Ids are positions in this array: 0 is `jumpSpot001`, 9 is `jumpSpot010`, 10 the arch and 11 the
// spot after the bank. Reordering the entries would give existing ids other settings; an id
// outside 0 to 11 gets `jumpSpot001`.
const CycbmnParameter::JumpSpotSettings& CycbmnParameter::FindJumpSpotSettings(int spotId) const {
    const std::array<const JumpSpotSettings*, 12> spots{
        &jumpSpot001, &jumpSpot002, &jumpSpot003, &jumpSpot004, &jumpSpot005,  &jumpSpot006,
        &jumpSpot007, &jumpSpot008, &jumpSpot009, &jumpSpot010, &jumpSpotArch, &jumpSpotAfterBank01};
    return spotId >= 0 && spotId < static_cast<int>(spots.size()) ? *spots[static_cast<size_t>(spotId)] : jumpSpot001;
}

// Tags must match in full; any other tag gets `jumpRamp`.
const CycbmnParameter::JumpPoint& CycbmnParameter::FindRampJumpPoint(std::string_view tag) const {
    if (tag == "Cycbmn_jump_ramp_hill_enter_red") return jumpRamp2;
    if (tag == "Cycbmn_jump_ramp_mini_red") return jumpRamp3;
    if (tag == "Cycbmn_jump_ramp_mini_blue") return jumpRamp4;
    if (tag == "Cycbmn_jump_ramp_hill_exit_red") return jumpRamp5;
    if (tag == "Cycbmn_jump_ramp_extra_mini_blue") return jumpRamp6;
    return jumpRamp;
}

void CycbmnParameter::OnCheck(Fwk::ParameterCheck& check) {
    // The push-out divides by the road's width and by the span of its angles, the ring dash by the gauge's size.
    check.Above("course.LoadWidth", course.LoadWidth, 0.0f, 10.0f);
    check.Above("course.PushOutEffectlyLimitAngleMax", course.PushOutEffectlyLimitAngleMax,
                course.PushOutEffectlyLimitAngleMin, course.PushOutEffectlyLimitAngleMin + 60);
    check.Above("player.RingDashGaugeCapacity", player.RingDashGaugeCapacity, 0, 75);
    check.AtLeast("player.Drag", player.Drag, 0.0f, 10.0f);
    check.Above("player.MaxSpeed", player.MaxSpeed, 0.0f, 12.0f);
    // The bound here is itself a parameter, so the last argument is set relative to it: a minimum
    // of 30 passes 30 and 150, which keeps that value above the bound whatever the minimum is.
    check.Above("input.HandlingMaxDistance", input.HandlingMaxDistance, input.HandlingMinDistance,
                input.HandlingMinDistance + 120);
    check.Above("sequence.TimeScale", sequence.TimeScale, 0.0f, 1.0f);
    check.Above("sequence.AfterGoalMoveMaxSpeed", sequence.AfterGoalMoveMaxSpeed, 0.0f, 10.0f);
    check.NotAbove("sequence.StartTimeMin", sequence.StartTimeMin, "sequence.StartTimeMax", sequence.StartTimeMax);
    check.Within("npc.RingDashGaugeRateLv0", npc.RingDashGaugeRateLv0, 0.0f, 1.0f);
    check.Within("npc.RingDashGaugeRateLv99", npc.RingDashGaugeRateLv99, 0.0f, 1.0f);
}

}  // namespace App::Sports::Cycbmn
