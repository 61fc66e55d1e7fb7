#include "app/sports/fenein/fenein_referee.h"

#include "app/sports/fenein/camera/fenein_camera.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Fenein::NonPlayer {
namespace {

/// Behind the piste's far edge, on the floor.
constexpr Vec3 PLACE{0, 0, 0.2f};
/// A shot that looks this nearly along the piste sees his line too slantwise to place him by it.
constexpr float SLANTWISE = 0.1f;

constexpr int WALK_LOOP = StateHash("tav_allcmn_wlk_00_00_loop");
constexpr int RUN_LOOP = StateHash("tav_allcmn_run_00_00_loop");
constexpr float GAIT_FADE = 0.2f;

}  // namespace

REGISTER(FeneinReferee);

Task FeneinReferee::Create(Callback<Ref<FeneinReferee>> onCreated) {
    co_await NonPlayerCharacter::Create<FeneinReferee>(
        CharacterAlias::Id::Glimbo, std::string(modelFilePath), std::string(animationFilePath),
        Unowned([onCreated](Ref<FeneinReferee> referee) {
            referee->m_CachedTransform = referee->transform();
            referee->m_CachedTransform->SetPosition(PLACE);
            referee->m_CachedTransform->SetRotation(Quat(Vec3(0, glm::radians(referee->FacingYaw()), 0)));
            referee->m_Freeze = false;
            referee->WaitLoop();
            onCreated(referee);
        }));
}

float FeneinReferee::PlaceX() const {
    const Ref<FeneinWork> work = FeneinWork::instance();
    if (!work || !work->user() || !work->com()) return m_CachedTransform->position().x;
    const float user = work->user()->transform()->position().x;
    const float com = work->com()->transform()->position().x;
    const float closing = (CLOSING_FROM - std::abs(com - user)) / (CLOSING_FROM - CLOSED_AT);
    // The play shot looks along the piste at a slant: he stands where its line of sight through that point of the
    // piste crosses his line, and so is seen as though he stood just behind it.
    const Vec3 sight = SightLine();
    const float slant = sight.z > SLANTWISE ? PLACE.z * sight.x / sight.z : 0.0f;
    return SmoothStep((user + com) / 2, com + ASIDE, closing) + slant;
}

Vec3 FeneinReferee::SightLine() const {
    const Ref<FeneinWork> work = FeneinWork::instance();
    const Ref<FeneinCameraOrganizer> organizer = work ? work->cameraOrganizer() : nullptr;
    const Ref<FeneinCameraPlayNear> shot = organizer ? organizer->playNear() : nullptr;
    return shot ? shot->sightLine() : VEC3_FORWARD;
}

float FeneinReferee::FacingYaw() const {
    const Vec3 sight = SightLine();
    return glm::degrees(std::atan2(-sight.x, -sight.z));
}

void FeneinReferee::ResetPositionX() {
    if (!m_CachedTransform) return;
    Vec3 position = m_CachedTransform->position();
    position.x = PlaceX();
    m_CachedTransform->SetPosition(position);
    m_CachedTransform->SetRotation(Quat(Vec3(0, glm::radians(FacingYaw()), 0)));
    if (m_Gait != Gait::Stand) WaitLoop();
    m_Gait = Gait::Stand;
}

void FeneinReferee::OnCharacterUpdate() {
    if (!m_Freeze) FollowFencers();
}

void FeneinReferee::FollowFencers() {
    if (!m_CachedTransform) return;
    const float delta = Fwk::TimeManager::delta();
    // A hit stop holds him as he is, and slow motion slows him with his clips.
    if (delta <= 0) return;
    Vec3 position = m_CachedTransform->position();
    const float from = position.x;
    position.x = Lerp(position.x, PlaceX(), 1 - std::pow(1 - FOLLOW_RATE, delta * Time::TICKS_PER_SECOND));
    m_CachedTransform->SetPosition(position);
    Move(position.x - from, delta);
}

void FeneinReferee::Move(float step, float delta) {
    const float speed = std::abs(step) / delta;
    const Gait gait = speed >= RUN_FROM                                                       ? Gait::Run
                      : speed >= WALK_FROM || (m_Gait != Gait::Stand && speed >= STAND_BELOW) ? Gait::Walk
                                                                                              : Gait::Stand;
    if (gait != m_Gait) {
        if (gait == Gait::Stand) {
            animator().LinkState(AnimationStateNameHash::WaitLoop, GAIT_FADE);
        } else {
            animator().LinkState(gait == Gait::Run ? RUN_LOOP : WALK_LOOP, GAIT_FADE);
        }
        m_Gait = gait;
    }
    animator().ChangeSpeed(gait == Gait::Stand ? 1.0f
                           : gait == Gait::Run ? std::clamp(speed / RUN_CLIP_SPEED, 0.7f, 2.0f)
                                               : std::clamp(speed / WALK_CLIP_SPEED, 0.6f, 2.0f));
    // He faces the way he goes, along the piste, and the play shot when he stands.
    const float yaw = gait == Gait::Stand ? FacingYaw() : step > 0 ? 90.0f : -90.0f;
    const Quat facing(Vec3(0, glm::radians(yaw), 0));
    m_CachedTransform->SetRotation(Slerp(m_CachedTransform->rotation(), facing, TURN_RATE));
}

}  // namespace App::Sports::Fenein::NonPlayer
