/*
 * Drives a rider's rigid body by forces and a yaw-only rotation. Crash, landing and dash code
 * mostly raises status bits and stores a velocity or rotation; PhysicsStep later turns these into
 * forces and clears the one-shot bits, so a kick is not added twice. Ground tracking decides when
 * a jump has ended and prepares the standing pose, while course progress supplies the direction
 * that the user's steering is held to. State changes go through RequestState, which only records
 * the wish.
 */
#include "app/sports/common/sports_utility.h"
#include "app/sports/cycbmn/cycbmn_course.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_player_control.h"
#include "app/sports/cycbmn/cycbmn_stadium_root.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/physics.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

// The motion of a rider: the physics step, and the ground and course trackers of each frame.
namespace App::Sports::Cycbmn {
namespace {

using Bit = CycbmnPlayerBit;
// Serves LimitToCone twice: as an angle in radians too small to correct, and as the shortest
// ground length of a usable course direction.
constexpr float CONE_EPSILON = 0.00001f;

// The result is not normalised: a steep vector comes back shorter and a vertical one as zero, so
// code that needs a direction normalises it.
Vec3 Ground(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

Vec3 CycbmnPlayer::BodyForward() const {
    return RootRotation() * VEC3_FORWARD;
}

// Follows the shown model, which leans with the ground, so the dash and boost forces that use it
// can point along a slope where BodyForward is level.
Vec3 CycbmnPlayer::ModelForward() const {
    return transform()->forward();
}

float CycbmnPlayer::CalculateMaxSpeed() const {
    const auto& player = m_Parameter->player;
    float speed = player.MaxSpeed + player.MaxSpeedOffset * static_cast<float>(ability().AbilitySpeed);
    if (!IsDrivenByUser()) {
        const auto& npc = m_Parameter->npc;
        const float offset =
            SportsUtility::GetComParameter(GetComAiLevel(), npc.MaxSpeedOffsetLv0, npc.MaxSpeedOffsetLv99);
        // A computer rider's offset fades in with progress: with an end progress of 0.4, a rider
        // at 0.1 gets a quarter of it and one past 0.4 gets all. An end of zero or less gives the
        // full offset at once and avoids the division.
        const float fade = npc.EndMaxSpeedOffsetCourseProgress > 0
                               ? std::min(1.0f, m_CourseNormalizedTime / npc.EndMaxSpeedOffsetCourseProgress)
                               : 1.0f;
        speed += offset * fade;
    }
    return speed;
}

float CycbmnPlayer::CalculateMinAngularVelocity(bool onBank) const {
    return onBank ? m_Parameter->player.MinAngularVelocityOnBank : m_Parameter->player.MinAngularVelocity;
}

float CycbmnPlayer::CalculateMaxAngularVelocity(bool onBank) const {
    const auto& player = m_Parameter->player;
    const float technique = static_cast<float>(ability().AbilityTechnique);
    return onBank ? player.MaxAngularVelocityOnBank + player.MaxAngularVelocityOnBankOffset * technique
                  : player.MaxAngularVelocity + player.MaxAngularVelocityOffset * technique;
}

// The parameters are in degrees, but the result is in radians because LimitToCone compares it with
// an acos.
float CycbmnPlayer::ConeHalfAngle(bool onBank) const {
    const auto& player = m_Parameter->player;
    const float technique = static_cast<float>(ability().AbilityTechnique);
    const float degrees =
        onBank ? player.HandlingLimitationAngleOnBank + player.HandlingLimitationAngleOnBankOffset * technique
               : player.HandlingLimitationAngle + player.HandlingLimitationAngleOffset * technique;
    return degrees * DEG_TO_RAD;
}

// PhysicsStep adds this force in every step while OnStartDash is set. The same evaluation selects
// StartDashScale, so one start result affects both the push and the growth of the target velocity.
float CycbmnPlayer::StartDashBonus() const {
    const auto& player = m_Parameter->player;
    switch (m_StartDashEvaluation) {
        case EvaluationType::Perfect: return player.StartDashVelocityOnPerfect;
        case EvaluationType::Great: return player.StartDashVelocityOnGreat;
        case EvaluationType::Good: return player.StartDashVelocityOnGood;
        default: return player.StartDashVelocityOnDefault;
    }
}

float CycbmnPlayer::StartDashScale() const {
    const auto& player = m_Parameter->player;
    switch (m_StartDashEvaluation) {
        case EvaluationType::Perfect: return player.StartDashVelocityScaleOnPerfect;
        case EvaluationType::Great: return player.StartDashVelocityScaleOnGreat;
        case EvaluationType::Good: return player.StartDashVelocityScaleOnGood;
        default: return player.StartDashVelocityScaleOnDefault;
    }
}

// Looks one frame ahead by dividing the distance covered at the target velocity by the course
// length. At velocity 10, a frame of 0.02 s and a length of 200, progress rises by 0.001. The sum
// is not clamped, so near the finish it can exceed 1.
PathDataParam CycbmnPlayer::GetWillPathData(float& willNormalizeTime) const {
    const float length = m_CourseController->GetLength2D(playerIndex());
    willNormalizeTime = m_CourseNormalizedTime + m_TargetVelocity * Fwk::TimeManager::delta() / length;
    return m_CourseController->GetParam(playerIndex(), willNormalizeTime);
}

void CycbmnPlayer::UpdateTargetVelocity(float deltaTime) {
    const auto& player = m_Parameter->player;
    float a = player.Velocity;
    // The start scale comes before the subtractions so that it enlarges only the base
    // acceleration: 10 scaled by 2, less 3 for handling, gives 17, while scaling last would give
    // 14.
    if (m_StatusBit.Test(Bit::OnStartDash)) a *= StartDashScale();
    if (m_StatusBit.Test(Bit::Handling)) a -= player.ResistVelocityOnHandling;
    if (m_StatusBit.Test(Bit::OnMud) && m_StatusBit.Test(Bit::IsGround)) a -= m_Parameter->mud.ResistVelocity;
    // If the maximum falls, the target drops with it at once. The clamp needs MinSpeed to be no
    // greater than the maximum.
    m_TargetVelocity = std::clamp(m_TargetVelocity + a * deltaTime, player.MinSpeed, CalculateMaxSpeed());
}

// The first request wins, and later ones are dropped until ChangeStateFromPhysics is cleared.
// PhysicsStep handles the ring dash before take-off and landing dash, so a ring dash begun in the
// same step keeps its state.
void CycbmnPlayer::RequestState(State state) {
    if (m_StatusBit.Test(Bit::ChangeStateFromPhysics)) return;
    m_RequestNextState = state;
    m_StatusBit.Set(Bit::ChangeStateFromPhysics);
}

void CycbmnPlayer::OnFixedUpdate() {
    if (!updateStart() || IsGhost()) return;
    PhysicsStep();
}

void CycbmnPlayer::PhysicsStep() {
    if (!m_Rigid || !m_StatusBit.Test(Bit::RaceStart)) return;
    // The step ends here before the pending bits are read, so a dash or crash raised earlier is
    // not used up while the rider is frozen.
    if (IsFrozen()) {
        m_Rigid->SetVelocity(VEC3_ZERO);
        m_Rigid->SetAngularVelocity(VEC3_ZERO);
        m_Rigid->SetRotation(QUAT_IDENTITY);
        return;
    }
    const auto& player = m_Parameter->player;
    m_Control->FixedUpdate();
    UpdateHandling(Fwk::TimeManager::delta());
    if (m_StatusBit.Test(Bit::OnStartDash)) m_Rigid->AddForce(ModelForward() * StartDashBonus(), ForceMode::Force);
    // The boost is a single change of velocity, so its bit is cleared in the same step; left set,
    // it would be added again in every step.
    if (m_StatusBit.Test(Bit::TrickSuccessBoost)) {
        const float boost = player.TrickAfterLandedVelocityGreat +
                            player.TrickAfterLandedVelocityOffset * static_cast<float>(ability().AbilitySp);
        m_Rigid->AddForce(ModelForward() * boost, ForceMode::VelocityChange);
        m_StatusBit.Reset(Bit::TrickSuccessBoost);
    }
    // A dash commanded in the air stays pending until the rider is grounded. Starting it ahead of
    // UpdateRingDash lets its push begin in this same step.
    if (m_StatusBit.Test(Bit::RingDash) && m_StatusBit.Test(Bit::IsGround)) {
        StartRingDash();
        m_StatusBit.Reset(Bit::RingDash);
    }
    // Take-off has priority: a landing dash raised at the same time keeps its bit and waits for a
    // later step.
    if (m_StatusBit.Test(Bit::TrickableJump)) {
        StartTakeOff();
        m_StatusBit.Reset(Bit::TrickableJump);
    } else if (m_StatusBit.Test(Bit::LandingDash)) {
        StartLandingDash();
        m_StatusBit.Reset(Bit::LandingDash);
    }
    Vec3 drive = BodyForward();
    if (CycbmnDebugMenu::enableForwardIsPlane()) {
        float height = 0;
        Vec3 position{0}, normal{0};
        // Laying the drive along the ground makes it follow the slope instead of pressing into it.
        // Without a ground hit the level heading stays in use.
        if (TryGetGroundHeightAndNormal(height, position, normal)) drive = ProjectOnPlane(drive, normal);
    }
    UpdateRingDash();
    // The target velocity sets the size of a force here; it is not written to the body as its
    // speed.
    m_Rigid->AddForce(drive * m_TargetVelocity, ForceMode::Force);
    if (m_StatusBit.Test(Bit::CrashOnPlayer)) {
        ApplyCrashOnPlayer();
        m_StatusBit.Reset(Bit::CrashOnPlayer);
    }
    if (m_StatusBit.Test(Bit::CrashOnWall)) {
        m_Rigid->AddForce(m_ReflectionVelocity, ForceMode::VelocityChange);
        m_StatusBit.Reset(Bit::CrashOnWall);
    }
    // Comes after UpdateHandling so that, while a wall correction lasts, its rotation is the last
    // one written in the step and overrides the steering.
    if (m_StatusBit.Test(Bit::CorrectingForward)) ApplyHeadingCorrection();
    // Lift, extra gravity and push-out are left out during a trick jump, but the gravity offset
    // from the jump ability, added after this block, still applies.
    if (!m_StatusBit.Test(Bit::TrickJumping)) {
        if (m_StatusBit.Test(Bit::Antigravity))
            m_Rigid->AddForce({0, m_CurrentAntigravityVelocity, 0}, ForceMode::Force);
        if (m_ExtraGravity && !m_StatusBit.Test(Bit::IsGround))
            m_Rigid->AddForce({0, m_ExtraGravity->Gravity, 0}, ForceMode::Force);
        if (m_OnTheBank) m_Rigid->AddForce({0, m_Parameter->course.UpperVelocityOnBank, 0}, ForceMode::Force);
        if (m_StatusBit.Test(Bit::PushOut) && m_StatusBit.Test(Bit::Handling)) ApplyPushOut();
    }
    m_Rigid->AddForce({0, m_Parameter->course.GravityOffset * static_cast<float>(ability().AbilityJump), 0},
                      ForceMode::Force);
    // Steering of a computer rider holds for one step and must be raised anew. The bit is cleared
    // last because UpdateHandling and the push-out test both read it.
    if (!IsDrivenByUser()) m_StatusBit.Reset(Bit::Handling);
}

void CycbmnPlayer::UpdateHandling(float dt) {
    const float cone = ConeHalfAngle(m_OnTheBank);
    // A narrower cone is approached gradually, since taking it at once would swing a rider near
    // the edge round in one step. With a limit of 60 degrees, a cone of 45, a rate of 30 and a
    // step of 0.02 s, the new limit is 59.4 degrees.
    if (cone < m_TargetHandlingLimitationAngle) {
        m_TargetHandlingLimitationAngle =
            std::max(cone, m_TargetHandlingLimitationAngle -
                               dt * m_Parameter->player.InnerAngularVelocityForOverMax * DEG_TO_RAD);
    }
    Quat q = RootRotation();
    const bool user = IsDrivenByUser();
    if (m_StatusBit.Test(Bit::Handling)) {
        // The user's value is a rate in degrees per second, while a computer rider's is the whole
        // turn for this step: 90 for the user at 0.02 s turns as far as 1.8 for the computer.
        float yaw = user ? m_AngularVelocity * dt : m_AngularVelocity;
        if (m_StatusBit.Test(Bit::TrickJumping)) yaw *= m_Parameter->player.AngularVelocityScaleOnAir;
        q = q * AngleAxis(yaw, VEC3_UP);
    } else {
        // Computer riders, and users on a bank, keep their heading when they do not steer.
        if (user && !m_OnTheBank) {
            // Letting go turns the rider back toward the course, no faster than it can steer either way.
            const float a = CycbmnMath::SignedYaw(q * VEC3_FORWARD, m_CourseForward);
            const float limit = dt * CalculateMaxAngularVelocity(false);
            q = q * AngleAxis(std::clamp(a, -limit, limit), VEC3_UP);
        }
        // HandlingRoll reads the sign of this value, so zero lets the rider's lean return to
        // upright.
        m_AngularVelocity = 0;
    }
    // Flattening the heading keeps pitch and roll out of the body's rotation. A vertical heading
    // has no ground part, and the rotation is then left as it was.
    Vec3 h = Normalized(Ground(q * VEC3_FORWARD));
    if (LengthSquared(h) == 0) return;
    if (user && !LimitToCone(h, m_CourseForward, m_TargetHandlingLimitationAngle)) return;
    m_Rigid->SetRotation(LookRotation(h, VEC3_UP));
}

// Takes the half angle in radians. False means there is no usable cone, and the heading is
// untouched; true is also returned when the heading was already inside.
bool CycbmnPlayer::LimitToCone(Vec3& heading, Vec3 courseDirection, float halfAngle) const {
    const Vec3 k = Normalized(Ground(courseDirection));
    if (halfAngle <= 0 || LengthSquared(k) < CONE_EPSILON * CONE_EPSILON) return false;
    const Vec3 h = Normalized(heading);
    const float d = Dot(h, k);
    // Exactly opposite directions have a zero cross product and so no axis to turn about; a half
    // turn about the vertical puts the heading on the course instead.
    if (d <= -1) {
        heading = AngleAxis(180, VEC3_UP) * h;
        return true;
    }
    // Rounding can push the dot product just above 1, where acos has no value. With a heading 50
    // degrees off and a half angle of 30, the excess is 20 degrees, and turning by that much
    // leaves the heading on the cone's edge.
    const float e = std::acos(std::min(d, 1.0f)) - halfAngle;
    if (e > CONE_EPSILON) heading = AngleAxis(e * RAD_TO_DEG, Normalized(Cross(h, k))) * h;
    return true;
}

void CycbmnPlayer::StartTakeOff() {
    m_StatusBit.Set(Bit::TrickJumping);
    m_Rigid->AddForce(m_TrickableJumpForce, ForceMode::VelocityChange);
    m_StatusBit.Reset(Bit::IsGround);
    // The rider is still close to the ground just after take-off. Without this pause
    // UpdateGroundTracking would see it as grounded and end the jump at once.
    m_GroundCheckDisableTimer.SetStartTime(m_Parameter->player.FixedJumpDuration);
    ++m_JumpCount;
    RequestState(State::Jump);
}

void CycbmnPlayer::Landing() {
    // Set before the early return, so a touchdown that did not come from a trick jump also gets
    // it.
    m_StatusBit.Set(Bit::Antigravity);
    if (!m_StatusBit.Test(Bit::TrickJumping)) return;
    const bool tricked = m_StatusBit.Test(Bit::TrickSuccess);
    if (tricked) m_StatusBit.Set(Bit::TrickSuccessBoost);
    ChangePlayCamera(true, tricked, false);
    m_StatusBit.Reset(Bit::TrickJumping);
    m_UseJumpPointParameter = nullptr;
    if (m_Parameter->player.LandingDashEntryTime > 0) {
        m_DashReceiveTimer.SetStartTime(m_Parameter->player.LandingDashEntryTime);
        m_StatusBit.Set(Bit::WaitingLandingDash);
    }
    // The landing dash does not depend on a successful trick; success only adds TrickSuccessBoost.
    // PhysicsStep turns both bits into pushes.
    if (!m_StatusBit.Test(Bit::LandingDash)) {
        m_StatusBit.Set(Bit::LandingDash);
        m_StatusBit.Reset(Bit::WaitingLandingDash);
        m_DashReceiveTimer.Reset();
    }
}

void CycbmnPlayer::StartLandingDash() {
    float height = 0;
    Vec3 position{0}, normal{0};
    // The body is put on the ground point before the push. If no ground is found, the dash still
    // happens from where the rider is.
    if (TryGetGroundHeightAndNormal(height, position, normal)) {
        m_GroundPosition = position;
        m_GroundNormal = normal;
        m_Rigid->SetPosition(position);
    }
    const auto& player = m_Parameter->player;
    const float dash =
        player.LandingDashVelocityGreat + player.LandingDashVelocityOffset * static_cast<float>(ability().AbilityDash);
    m_Rigid->AddForce(ModelForward() * dash, ForceMode::VelocityChange);
    ++m_LandingDashCount;
    RequestState(State::LandingDash);
}

void CycbmnPlayer::StartRingDashCommand() {
    if (m_StatusBit.Test(Bit::RingDash)) return;
    m_StatusBit.Set(Bit::RingDash);
    const auto& player = m_Parameter->player;
    const float m = static_cast<float>(player.CanRingDashMinCount) / static_cast<float>(player.RingDashGaugeCapacity);
    // Rescales the gauge so that the least usable fill gives 0 and a full one gives 1. With a
    // minimum of 20 out of 100 and a rate of 0.6, b is 0.5, halfway between the lowest and top
    // velocity. A minimum at or above capacity would divide by zero or less, so it counts as full
    // strength.
    const float b = m >= 1 ? 1.0f : std::max(0.0f, (ringDashRate() - m) / (1 - m));
    const float top =
        player.RingDashVelocityMax + player.RingDashVelocityOffset * static_cast<float>(ability().AbilitySp);
    m_RingDashVelocity = std::lerp(player.RingDashVelocityMin, top, std::clamp(b, 0.0f, 1.0f));
}

void CycbmnPlayer::StartRingDash() {
    m_RingDashTimer.SetStartTime(m_Parameter->player.RingDashTime);
    PlayLandingDashEffect(DashType::Ring);
    RequestState(State::RingDash);
    // The rings are spent when the dash starts, not when it is commanded; its strength was already
    // fixed by StartRingDashCommand.
    m_RingDashCount = 0;
    ++m_RingDashUseCount;
}

void CycbmnPlayer::UpdateRingDash() {
    if (m_RingDashTimer.IsTimeOut()) return;
    m_Rigid->AddForce(ModelForward() * m_RingDashVelocity * m_RingDashTimer.GetDecTimeRate(), ForceMode::Acceleration);
    m_RingDashTimer.Update();
    // Reached only in the step in which the timer runs out, because later steps leave at the top;
    // the effect is therefore stopped once per dash.
    if (m_RingDashTimer.IsTimeOut()) StopEffect(m_EffectRingDash);
}

void CycbmnPlayer::ApplyCrashOnPlayer() {
    const auto& player = m_Parameter->player;
    const Vec3 f = Normalized(Ground(BodyForward()));
    const Vec3 c = m_CrashPlayerDirection;
    // A rider struck from behind is neither pushed nor slowed. With a limit of 30 degrees, a crash
    // direction 160 degrees from the heading is 20 from straight back and is ignored.
    if (Angle(-f, c) <= player.CrashIgnoreBackAngle) return;
    const float power = static_cast<float>(ability().AbilityPower);
    const float push = Angle(f, c) < player.CrashFrontAngle
                           ? player.CrashFrontReflectionVelocity + player.CrashFrontReflectionVelocityOffset * power
                           : player.CrashSideReflectionVelocity + player.CrashSideReflectionVelocityOffset * power;
    m_Rigid->AddForce(-c * push, ForceMode::VelocityChange);
    // The floor at zero keeps a high power ability from turning the slowdown into a gain.
    const float slow = std::max(
        0.0f, player.SlowDownVelocityAtCrashOnPlayer - player.SlowDownReduceVelocityAtCrashOnPlayerOffset * power);
    m_TargetVelocity = std::clamp(m_TargetVelocity - slow, player.MinSpeed, CalculateMaxSpeed());
}

void CycbmnPlayer::CrashOnWall(const CycbmnCollision& crash, bool isRamp) {
    const auto& player = m_Parameter->player;
    if (crash.other.contacts.empty()) return;
    // Hitting a ramp during a trick jump makes the next ground check count the rider as grounded
    // whatever its height.
    if (isRamp && m_StatusBit.Test(Bit::TrickJumping)) m_StatusBit.Set(Bit::ForceGround);
    const float power = static_cast<float>(ability().AbilityPower);
    const float slow =
        isRamp ? player.SlowDownVelocityAtCrashOnRamp - player.SlowDownReduceVelocityAtCrashOnRampOffset * power
               : player.SlowDownVelocityAtCrashOnWall - player.SlowDownReduceVelocityAtCrashOnWallOffset * power;
    m_TargetVelocity = std::clamp(m_TargetVelocity - std::max(0.0f, slow), player.MinSpeed, CalculateMaxSpeed());
    const ContactPoint& contact = crash.other.contacts.front();
    const Vec3 n = Normalized(contact.normal);
    m_ReflectionVelocity =
        n * (isRamp ? player.ReflectionVelocityAtCrashOnRamp : player.ReflectionVelocityAtCrashOnWall);
    // The speed loss is immediate, but the bounce waits for PhysicsStep, which applies the stored
    // velocity once.
    m_StatusBit.Set(Bit::CrashOnWall);
    const Vec3 f = ProjectOnPlane(BodyForward(), n);
    // Straight into the wall the side is undefined: turn to the course's side then.
    const float side = CycbmnMath::SignedYaw(f, n);
    // The sign tells on which side of the riding direction the wall's normal lies, so the
    // correction turns away from the wall. An inner offset of 10 aims 10 degrees off the wall's
    // line.
    const float s = side == 0 ? (CycbmnMath::SignedYaw(BodyForward(), m_CourseForward) >= 0 ? 1.0f : -1.0f)
                              : (side > 0 ? 1.0f : -1.0f);
    const float inner = m_OnTheBank ? player.CorrectAngluarInnerOffsetOnBank : player.CorrectAngularInnerOffset;
    const Vec3 along = LengthSquared(Ground(f)) > 0 ? Ground(f) : Ground(m_CourseForward);
    m_LookAtOnReflection = LookRotation(Normalized(along), VEC3_UP) * AngleAxis(s * inner, VEC3_UP);
    m_CorrectAngleTimer.SetStartTime(player.CorrectAngularTimeAtCrashOnWall);
    m_StatusBit.Set(Bit::CorrectingForward);
    ++m_CrashCount;
    if (IsValidEffect() && m_EffectCrash) {
        m_EffectCrash->transform()->SetPosition(contact.point);
        PlayEffect(m_EffectCrash);
    }
    PlaySE(SeAlias::Id::SE_CYCBMN_CALSH);
    PlayOuchVoice();
    ShowDamageFace();
}

void CycbmnPlayer::ApplyHeadingCorrection() {
    // A correction of no time is made at once.
    const float p = m_CorrectAngleTimer.IsTimeOut() ? 1.0f : m_CorrectAngleTimer.GetAddTimeRate();
    // Blends from the current rotation rather than the one at the crash, so the turn closes faster
    // than the timer's rate alone suggests.
    m_Rigid->SetRotation(Lerp(RootRotation(), m_LookAtOnReflection, p));
    if (p >= 1) m_StatusBit.Reset(Bit::CorrectingForward);
}

void CycbmnPlayer::ApplyPushOut() {
    // The course position and forward direction used below must match where the rider is in this
    // physics step.
    UpdateCourseProgress();
    Quat side;
    Vec3 reference;
    if (m_StatusBit.Test(Bit::ExistInBank1) || m_StatusBit.Test(Bit::ExistInBank3)) {
        side = AngleAxis(-90, VEC3_UP);
        reference = VEC3_FORWARD;
    } else if (m_StatusBit.Test(Bit::ExistInBank2)) {
        side = AngleAxis(90, VEC3_UP);
        reference = -VEC3_FORWARD;
    } else {
        return;
    }
    const auto& course = m_Parameter->course;
    const float width = CycbmnMath::ToMeter(course.LoadWidth);
    const Vec3 p = CourseHere().Position;
    const Vec3 e = p + (side * m_CourseForward) * width * 0.5f;
    // Measures the distance from the edge point e as a share of the width: 0 at the edge, 0.5 on
    // the course line. A larger k takes more of PushOutResistVelocity off the push.
    const float k = std::clamp(Length(RootPosition() - e) / width, 0.0f, 1.0f);
    const float a = Angle(reference, Ground(ModelForward()));
    const float min = course.PushOutEffectlyLimitAngleMin, max = course.PushOutEffectlyLimitAngleMax;
    // Fades the push by heading: with limits of 30 and 90, an angle of 60 gives 0.5 and half the
    // push, and 90 or more gives none. The maximum must exceed the minimum, or the division fails.
    const float m = std::clamp((std::clamp(a, min, max) - min) / (max - min), 0.0f, 1.0f);
    m_Rigid->AddForce(
        Normalized(p - e) * speed() * (1 - m) * (course.PushOutVelocity - k * course.PushOutResistVelocity),
        ForceMode::Force);
}

// Returns false with all outputs zero when nothing is hit. A hit can also set IsResetJumpCombo, so
// this is more than a query.
bool CycbmnPlayer::TryGetGroundHeightAndNormal(float& height, Vec3& position, Vec3& normal) {
    height = 0;
    position = normal = VEC3_ZERO;
    const Vec3 root = RootPosition();
    // Starting above the root lets the downward ray still find the surface when the root is level
    // with it or slightly below.
    const Vec3 origin = root + Vec3(0, CycbmnMath::ToMeter(1), 0);
    // Of the two nearest surfaces under the rider, the higher one.
    std::array<RaycastHit, 2> hits;
    const size_t count = Physics::RaycastNearest({origin, -VEC3_UP}, GroundCheckLength,
                                                 {CycbmnConstants::GroundLayerMask(), Physics::Triggers::Ignore}, hits);
    if (count == 0) return false;
    size_t best = 0;
    for (size_t i = 1; i < count; ++i) {
        if (hits[i].point.y > hits[best].point.y) best = i;
    }
    position = hits[best].point;
    normal = hits[best].normal;
    height = std::max(0.0f, root.y - position.y);
    // Raises the bit once the ground under the rider belongs to the parent object of the ramp
    // trigger in focus.
    if (!m_StatusBit.Test(Bit::IsResetJumpCombo) && m_FocusJumpCollider.isRamp && m_FocusJumpCollider.other) {
        const Ref<Transform> ramp = m_FocusJumpCollider.other->transform()->parent();
        if (ramp && hits[best].collider && hits[best].collider->gameObject() == ramp->gameObject())
            m_StatusBit.Set(Bit::IsResetJumpCombo);
    }
    return true;
}

void CycbmnPlayer::UpdateGroundTracking() {
    if (!m_Rigid) return;
    float height = 0;
    Vec3 position{0}, normal{0};
    if (TryGetGroundHeightAndNormal(height, position, normal)) {
        m_GroundPosition = position;
        m_GroundNormal = normal;
    }
    if (m_StatusBit.Test(Bit::AdsorpGround) && height > 0) {
        // Stops 0.00001 short of the surface, so a height of 0.3 moves the root down by 0.29999.
        SetRootPosition(RootPosition() - Vec3(0, height - 0.00001f, 0));
        m_Capsule->ForgetMotion();
    }
    const bool grounded = height <= m_Parameter->player.GroundCastLength * 0.1f || m_StatusBit.Test(Bit::ForceGround);
    // Acts only when the grounded state changes, so Landing runs once per touchdown, and not at
    // all while the take-off pause lasts.
    if (m_GroundCheckDisableTimer.IsTimeOut() && grounded != m_StatusBit.Test(Bit::IsGround)) {
        if (grounded) Landing();
        m_StatusBit.SetFlag(Bit::IsGround, grounded);
    }
    // ForceGround counts for one check only; raised during the take-off pause, it is dropped
    // without a landing.
    m_StatusBit.Reset(Bit::ForceGround);
    if (grounded) {
        const Vec3 g = ProjectOnPlane(BodyForward(), m_GroundNormal);
        const Quat look = LookRotation(g, VEC3_UP);
        // Scales the sideways slope from radians to degrees, taking the sine as the angle: a dot
        // product of 0.1 gives a roll of about -5.7 degrees.
        const Quat tilt = AngleAxis(Dot(RootRotation() * VEC3_RIGHT, m_GroundNormal) * -57.29578f, VEC3_FORWARD);
        m_StandRotation =
            Slerp(transform()->rotation(), look * tilt, m_Parameter->anime.InterpolateRotationRateOnGround);
        m_HandlingRotation = HandlingRoll();
    }
    m_StatusBit.SetFlag(Bit::ReadyForLanding, height <= m_Parameter->anime.HeightAtPlayOnLanding * 0.1f);
}

// Advances the stored roll on each call, so it should run once per frame. With a limit of 20, a
// speed of 100 and a frame of 0.02 s, the lean moves 2 degrees a frame and is full after ten.
Quat CycbmnPlayer::HandlingRoll() {
    const float limit = m_Parameter->anime.HandlingRollLimit;
    const float target = m_AngularVelocity > 0 ? limit : m_AngularVelocity < 0 ? -limit : 0.0f;
    const float step = m_Parameter->anime.HandlingRollSpeed * Fwk::TimeManager::delta();
    m_CurrentRollAngle += std::clamp(target - m_CurrentRollAngle, -step, step);
    return AngleAxis(-m_CurrentRollAngle, VEC3_FORWARD);
}

void CycbmnPlayer::UpdateCourseProgress() {
    const float length = m_CourseController->GetLength2D(playerIndex());
    const Vec3 p0 = CourseHere().Position;
    const Vec3 v = Ground(RootPosition() - p0);
    const float n = Length(v);
    const Vec3 p1 = m_CourseController->GetParam(playerIndex(), m_CourseNormalizedTime + n / length).Position;
    // Only the part of the offset that lies along the course counts: a rider ahead of its course
    // point gains progress, one behind it loses some, and a purely sideways offset changes
    // nothing.
    m_CourseNormalizedTime = std::clamp(m_CourseNormalizedTime + Dot(v, Ground(p1 - p0)) / length, 0.0f, 1.0f);
    // Read after the new progress is stored, so the direction belongs to the updated course point.
    m_CourseForward = CycbmnMath::CourseDirection(CourseHere().Rotate);
}

// Looks first for a stadium hint linked to this trigger, then for a ramp on the trigger's parent,
// and last in the slope parameters. A hint without an arrow or jump spot does not end the search.
float CycbmnPlayer::AntiGravityOf(const Collider& trigger) const {
    if (const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find()) {
        for (const CycbmnStadiumRoot::JumpSpotHint& hint : stadium->jumpSpotHints()) {
            if (hint.linkAntiGravity.get() != &trigger || !hint.spotArrow) continue;
            if (const auto spot = hint.spotArrow->GetComponent<CycbmnJumpSpot>())
                return spot->JumpPoint().GetAntiGravity();
        }
    }
    if (const Ref<Transform> parent = trigger.transform()->parent()) {
        if (const auto ramp = parent->gameObject()->GetComponent<CycbmnJumpRamp>())
            return ramp->JumpPoint().GetAntiGravity();
    }
    return m_Parameter->FindSlopeAntiGravity(*trigger.gameObject());
}

}  // namespace App::Sports::Cycbmn
