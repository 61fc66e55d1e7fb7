/*
 * Sets the base values of the fencing shots: target point, rotation, back distance and lens. Fixed
 * shots copy theirs from a parameter record and aim at a fencer, a middle point, the latest hit or
 * the origin. The two play shots derive theirs from the fencers' distance along x and ease towards
 * them, keeping the smoothed state in m_Framing between calls; Initialize gives them a starting
 * point. The near shot can add a zoom on top. The organizer creates the cameras and starts on the
 * near play shot.
 */
#include "app/sports/fenein/camera/fenein_camera.h"

#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"

namespace App::Sports::Fenein {

REGISTER(FeneinCameraPlayNear);
REGISTER(FeneinCameraPlayFar);
REGISTER(FeneinCameraPreStart1);
REGISTER(FeneinCameraPreStart2);
REGISTER(FeneinCameraUserIntro1);
REGISTER(FeneinCameraUserIntro2);
REGISTER(FeneinCameraComIntro1);
REGISTER(FeneinCameraComIntro2);
REGISTER(FeneinCameraDokiDokiCut1);
REGISTER(FeneinCameraDokiDokiCut2);
REGISTER(FeneinCameraDokiDokiCut3);
REGISTER(FeneinCameraUserSpecialCutIn);
REGISTER(FeneinCameraComSpecialCutIn);
REGISTER(FeneinCameraResult1);
REGISTER(FeneinCameraResult2);
REGISTER(FeneinCameraOrganizer);

namespace {

using Type = FeneinCameraType;

// The work and its parameter must exist before any shot is initialized or set up; unlike the
// position helpers below, this has no fallback.
const FeneinParameter& Parameter() {
    return *FeneinWork::instance()->parameter;
}

// Falls back to 0, as ComX does. With both at 0 the distance is 0 too, which the play shots treat
// as fencers touching.
float UserX() {
    const auto work = FeneinWork::instance();
    return work && work->metaDataManager ? work->metaDataManager->userCharaPosX() : 0.0f;
}

float ComX() {
    const auto work = FeneinWork::instance();
    return work && work->metaDataManager ? work->metaDataManager->comCharaPosX() : 0.0f;
}

// A missing work, fencer or manager gives the world origin. MiddleOnPiste averages x alone and
// keeps height and depth at 0, so fencers at -1 and 3 give (1, 0, 0); Middle takes the manager's
// point as it is.
Vec3 TargetOf(FeneinCameraTarget target) {
    const auto work = FeneinWork::instance();
    switch (target) {
        case FeneinCameraTarget::User: return work && work->user() ? work->user()->transform()->position() : Vec3(0);
        case FeneinCameraTarget::Com: return work && work->com() ? work->com()->transform()->position() : Vec3(0);
        case FeneinCameraTarget::Middle:
            return work && work->metaDataManager ? work->metaDataManager->GetCharactersMidPos() : Vec3(0);
        case FeneinCameraTarget::MiddleOnPiste: return {(UserX() + ComX()) / 2, 0, 0};
        case FeneinCameraTarget::LatestHit:
            return work && work->metaDataManager ? work->metaDataManager->latestHitPos() : Vec3(0);
        case FeneinCameraTarget::Origin: break;
    }
    return Vec3(0);
}

/// The height of the fencer that a shot of one looks at, in world units; nothing for the other shots.
std::optional<float> HeightOf(FeneinCameraTarget target) {
    const auto work = FeneinWork::instance();
    if (!work) return std::nullopt;
    if (target == FeneinCameraTarget::User && work->user()) return work->user()->height();
    if (target == FeneinCameraTarget::Com && work->com()) return work->com()->height();
    return std::nullopt;
}

/// How far apart the fencers stand within the record's span: the distance past its minimum, and the span.
std::pair<float, float> Spread(const FeneinParameter::FeneinCameraPlayParameter& record) {
    // With limits 2 and 6, a distance of 5 gives {3, 4}, 1 gives {0, 4} and 9 gives {4, 4}. The
    // maximum must lie above the minimum, because callers divide by the span.
    const float d = std::clamp(std::abs(UserX() - ComX()), record.minBetweenDistance, record.maxBetweenDistance);
    return {std::max(d - record.minBetweenDistance, 0.0f), record.maxBetweenDistance - record.minBetweenDistance};
}

/// How far the fencers have closed in from the record's nearer distance: 0 there and beyond, 1 touching, gathering
/// towards touching, so that a parry a little inside that distance still finds the pair lying mostly in depth.
float Closeness(const FeneinParameter::FeneinCameraPlayParameter& record) {
    // Without a positive minimum there is no inner range to measure, and the division below would
    // have no valid divisor.
    if (record.minBetweenDistance <= 0) return 0;
    const float inside = std::clamp(1 - std::abs(UserX() - ComX()) / record.minBetweenDistance, 0.0f, 1.0f);
    // The power of 1.5 holds the value low near the limit: with a minimum of 2, a distance of 1.8
    // gives 0.1 and then about 0.03, while a distance of 1 gives 0.5 and then about 0.35.
    return inside * std::sqrt(inside);
}

/// The play shot's rotation for the ratio between its near and far rotations and its closeness.
Quat PlayRotation(const FeneinParameter::FeneinCameraPlayParameter& record, float ratio, float closeness,
                  Quat offsetRotation) {
    // Multiplied in front, the turn goes about the world's vertical axis whatever the tilt of the
    // blended rotation; the offset, multiplied last, acts in the shot's own axes.
    const Quat turn = Euler(0, -SmoothStep(0, record.targetCloseTurnAngle, closeness), 0);
    return turn * glm::slerp(record.targetNearRotation, record.targetFarRotation, ratio) * offsetRotation;
}

void ApplyPlay(const FeneinParameter::FeneinCameraPlayParameter& record, PlayFraming& framing, Vec3& targetPosition,
               Quat& targetRotation, float& backDistance) {
    const auto [e, span] = Spread(record);
    // Each call covers a share of the remaining gap. With e 3, span 4 and a delay factor of 0.1, a
    // ratio of 0.5 aims for 0.75 and moves to 0.525; a factor of 1 would arrive at once.
    framing.ratio = std::clamp(framing.ratio + (e / span - framing.ratio) * record.delayTargetRotation, 0.0f, 1.0f);
    // The turn follows the distance at once: a lunge closes faster than the smoothing would follow, and the distance
    // itself moves without a jump.
    framing.closeness = Closeness(record);
    const float middle = (UserX() + ComX()) / 2;
    // Only x is smoothed; height and depth are put back to 0 on each call.
    targetPosition = {targetPosition.x + (middle - targetPosition.x) * record.targetPositionInterpolationDelay, 0, 0};
    targetRotation = PlayRotation(record, framing.ratio, framing.closeness, framing.offsetRotation);
    // The distance wanted runs straight from near to far across the span: 4 and 8 with e 3 of 4
    // give 7. It uses the unsmoothed spread, so the back distance eases by its own factor alone,
    // independently of the rotation's ratio.
    const float back = record.nearBackDistance + (record.farBackDistance - record.nearBackDistance) / span * e;
    backDistance += (back - backDistance) * record.delayBackDistance;
}

}  // namespace

// Fixed shots have no smoothing: each call reads the target's place afresh and writes the record's
// values outright, so the shot follows a target that moves between calls.
template <class Base>
void FeneinCameraFixed<Base>::SetupFixed(const FeneinParameter::FeneinCameraPerformParameter& record,
                                         FeneinCameraTarget target) {
    this->m_BaseTargetObject = nullptr;
    this->m_BaseTargetPosition = TargetOf(target);
    this->m_BaseTargetRotation = record.targetRotation * m_OffsetRotation;
    this->m_BaseBackDistance = record.backDistance;
    this->ApplyLens(record);
    // Only shots of the user or the opponent have a height to fit; the others keep the record's
    // framing.
    if (const auto height = HeightOf(target)) this->FrameForHeight(*height);
    // Compiled in only for shots built on the blur camera, and run last, once the base values
    // above are in place.
    if constexpr (std::is_base_of_v<FeneinBlurCamera, Base>) Base::PreSetupParameter();
}

// Each use defines one shot's PreSetupParameter from its record and its target, so a new fixed
// shot needs a line here besides its registration and creation.
#define FENEIN_FIXED_SETUP(Name, Record, Target)                    \
    void Name::PreSetupParameter() {                                \
        SetupFixed(Parameter().Record, FeneinCameraTarget::Target); \
    }

FENEIN_FIXED_SETUP(FeneinCameraPreStart1, cameraPreStart1Parameter, Origin)
FENEIN_FIXED_SETUP(FeneinCameraPreStart2, cameraPreStart2Parameter, Origin)
FENEIN_FIXED_SETUP(FeneinCameraUserIntro1, cameraUserIntroParameter1, User)
FENEIN_FIXED_SETUP(FeneinCameraUserIntro2, cameraUserIntroParameter2, User)
FENEIN_FIXED_SETUP(FeneinCameraComIntro1, cameraComIntroParameter1, Com)
FENEIN_FIXED_SETUP(FeneinCameraComIntro2, cameraComIntroParameter2, Com)
FENEIN_FIXED_SETUP(FeneinCameraDokiDokiCut1, cameraDokiDokiCut1Parameter, MiddleOnPiste)
FENEIN_FIXED_SETUP(FeneinCameraDokiDokiCut2, cameraDokiDokiCut2Parameter, MiddleOnPiste)
FENEIN_FIXED_SETUP(FeneinCameraDokiDokiCut3, cameraDokiDokiCut3Parameter, LatestHit)
FENEIN_FIXED_SETUP(FeneinCameraUserSpecialCutIn, cameraUserSpecialCutInParameter, User)
FENEIN_FIXED_SETUP(FeneinCameraComSpecialCutIn, cameraComSpecialCutInParameter, Com)
FENEIN_FIXED_SETUP(FeneinCameraResult1, cameraResultParameter1, User)
FENEIN_FIXED_SETUP(FeneinCameraResult2, cameraResultParameter2, User)

#undef FENEIN_FIXED_SETUP

void FeneinCameraPlayNear::Initialize() {
    // Entering the shot takes the settled framing at once instead of easing in from values left by
    // an earlier use.
    ReflectEnd();
}

// A call during a running zoom begins again with the inward phase, even if the shot was already
// moving out.
void FeneinCameraPlayNear::StartZoom(float zoomDuration) {
    m_ZoomTimer.SetStartTime(zoomDuration);
    m_StartZoom = true;
    m_ZoomingOut = false;
}

// The horizontal unit direction of the view, from the rotation last set. Dropping the height
// shortens the vector, hence the division; a view straight up or down leaves no length and gives
// forward instead.
Vec3 FeneinCameraPlayNear::sightLine() const {
    Vec3 ahead = m_BaseTargetRotation * Euler(m_BasePositionAngle) * VEC3_FORWARD;
    ahead.y = 0;
    const float length = glm::length(ahead);
    return length > 0 ? ahead / length : VEC3_FORWARD;
}

// Drops any zoom and writes the values that ApplyPlay would ease towards, without its delays. The
// ratio is stored as well as the rotation, since the next ApplyPlay continues from it and would
// otherwise drift away from this pose.
void FeneinCameraPlayNear::ReflectEnd() {
    m_StartZoom = false;
    m_ZoomingOut = false;
    const FeneinParameter::FeneinCameraPlayParameter& record = Parameter().cameraPlayNearParameter;
    const auto [e, span] = Spread(record);
    m_Framing.ratio = e / span;
    m_Framing.closeness = Closeness(record);
    m_BaseTargetPosition = {(UserX() + ComX()) / 2, 0, 0};
    m_BaseTargetRotation = PlayRotation(record, m_Framing.ratio, m_Framing.closeness, m_Framing.offsetRotation);
    m_BaseBackDistance = record.nearBackDistance + (record.farBackDistance - record.nearBackDistance) / span * e;
    ApplyLens(record);
}

void FeneinCameraPlayNear::PreSetupParameter() {
    const FeneinParameter::FeneinCameraPlayParameter& record = Parameter().cameraPlayNearParameter;
    m_BaseTargetObject = nullptr;
    // Comes before the zoom, which reads the closeness updated here.
    ApplyPlay(record, m_Framing, m_BaseTargetPosition, m_BaseTargetRotation, m_BaseBackDistance);
    ApplyLens(record);
    if (m_StartZoom) {
        // The zoom eases in and out, so that the shot neither jumps nor stops dead at either end; it closes in the
        // less the more the shot has turned towards the side, where the pair spreads across the picture.
        m_ZoomTimer.Update();
        const float rate = SmoothStep(0, 1, m_ZoomTimer.GetAddTimeRate());
        const float sideways = SmoothStep(0, 1, m_Framing.closeness);
        // Halfway through a phase the rate is 0.5, so fencers at or beyond the nearer distance get
        // half of the additional zoom. A closeness of 0.5 halves that to a quarter, and touching
        // fencers get none.
        m_BaseZoomDistance += (m_ZoomingOut ? 1 - rate : rate) * (1 - sideways) * record.additionalZoomDistance;
        // The outward end is tested first; the plain timeout that remains can then only be the end
        // of the inward phase.
        if (m_ZoomTimer.IsTimeOut() && m_ZoomingOut) {
            m_StartZoom = m_ZoomingOut = false;
        } else if (m_ZoomTimer.IsTimeOut()) {
            // The outward phase counts down from 1, where the inward one ended, so the change of
            // direction shows no jump.
            m_ZoomingOut = true;
            m_ZoomTimer.SetStartTime(ZOOM_OUT_DURATION);
        }
    }
    FeneinBlurCamera::PreSetupParameter();
}

// Starts at the farthest back distance, whatever the spread, and lets ApplyPlay draw it in. The
// framing ratio is not set here, so the rotation eases on from the value it holds.
void FeneinCameraPlayFar::Initialize() {
    m_BaseTargetPosition = {(UserX() + ComX()) / 2, 0, 0};
    m_BaseBackDistance = Parameter().cameraPlayFarParameter.farBackDistance;
}

// Follows the same path as the near shot with its own record, but without the zoom or the blur
// step.
void FeneinCameraPlayFar::PreSetupParameter() {
    const FeneinParameter::FeneinCameraPlayParameter& record = Parameter().cameraPlayFarParameter;
    m_BaseTargetObject = nullptr;
    ApplyPlay(record, m_Framing, m_BaseTargetPosition, m_BaseTargetRotation, m_BaseBackDistance);
    ApplyLens(record);
}

Task FeneinCameraOrganizer::OnInitialize() {
    CreateNamedCamera<FeneinCameraPreStart1>(Type::PreStart1, "FeneinCameraPreStart1");
    CreateNamedCamera<FeneinCameraPreStart2>(Type::PreStart2, "FeneinCameraPreStart2");
    CreateNamedCamera<FeneinCameraUserIntro1>(Type::UserIntro1, "FeneinCameraUserIntro1");
    CreateNamedCamera<FeneinCameraUserIntro2>(Type::UserIntro2, "FeneinCameraUserIntro2");
    CreateNamedCamera<FeneinCameraComIntro1>(Type::ComIntro1, "FeneinCameraComIntro1");
    CreateNamedCamera<FeneinCameraComIntro2>(Type::ComIntro2, "FeneinCameraComIntro2");
    // The near shot is also kept by its own type, since StartZoom and sightLine belong to it alone
    // among these cameras.
    m_PlayNear = CreateNamedCamera<FeneinCameraPlayNear>(Type::PlayNear, "FeneinCameraPlayNear");
    CreateNamedCamera<FeneinCameraPlayFar>(Type::PlayFar, "FeneinCameraPlayFar");
    CreateNamedCamera<FeneinCameraDokiDokiCut1>(Type::DokiDokiCut1, "FeneinCameraDokiDokiCut1");
    CreateNamedCamera<FeneinCameraDokiDokiCut2>(Type::DokiDokiCut2, "FeneinCameraDokiDokiCut2");
    CreateNamedCamera<FeneinCameraDokiDokiCut3>(Type::DokiDokiCut3, "FeneinCameraDokiDokiCut3");
    CreateNamedCamera<FeneinCameraUserSpecialCutIn>(Type::UserSpecialCutIn, "FeneinCameraUserSpecialCutIn");
    CreateNamedCamera<FeneinCameraComSpecialCutIn>(Type::ComSpecialCutIn, "FeneinCameraComSpecialCutIn");
    CreateNamedCamera<FeneinCameraResult1>(Type::Result1, "FeneinCameraResult1");
    CreateNamedCamera<FeneinCameraResult2>(Type::Result2, "FeneinCameraResult2");
    // Comes after the creations, so that the camera it switches to exists.
    Change(Type::PlayNear);
    co_return;
}

}  // namespace App::Sports::Fenein
