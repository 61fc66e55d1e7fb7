#include "app/sports/aqudvn/aqudvn_camera.h"

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Aqudvn {

REGISTER(AqudvnCameraFollow);
REGISTER(AqudvnCameraWarmup);
REGISTER(AqudvnCameraIntroduction);
REGISTER(AqudvnCameraStart);
REGISTER(AqudvnCameraStartInput);
REGISTER(AqudvnCameraPlay);
REGISTER(AqudvnCameraLookBack);
REGISTER(AqudvnCameraFinish);
REGISTER(AqudvnCameraOrganizer);

void AqudvnCameraFollow::Aim() {
    const Ref<AqudvnWork> work = AqudvnWork::current();
    if (!work) return;
    // The course lies across the view: every shot keeps the world's axes, whatever way the diver turns.
    m_BaseTargetObject = nullptr;
    m_BaseTargetRotation = Quat(1, 0, 0, 0);
    if (const Ref<GameObject> target = Followed(*work)) m_BaseTargetPosition = target->transform()->position();
}

Ref<GameObject> AqudvnCameraFollow::Followed(const AqudvnWork& work) const {
    switch (target()) {
        case Target::Diver: {
            const Ref<AqudvnPlayer> diver = work.userPlayer();
            return diver ? diver->gameObject() : nullptr;
        }
        case Target::LookBack: return work.cameraTargetLookBack;
        case Target::InJumping: return work.cameraTargetInJumping;
    }
    return nullptr;
}

void AqudvnCameraPlay::OnEnable() {
    m_LastDiver.reset();
    m_Framing.reset();
    AqudvnCameraFollow::OnEnable();
}

void AqudvnCameraPlay::Aim() {
    AqudvnCameraFollow::Aim();
    const Ref<AqudvnWork> work = AqudvnWork::current();
    const Ref<AqudvnPlayer> diver = work ? work->userPlayer() : nullptr;
    if (!diver) return;
    const Vec3 at = diver->transform()->position();
    const float dt = Fwk::TimeManager::delta();
    if (m_LastDiver && dt > 0) {
        const Framing wanted = Frame(*work, *diver, (at - *m_LastDiver) / dt, m_BaseTargetPosition);
        const float ease = std::min(dt / std::max(work->parameter->game.CameraPlayEaseTime, dt), 1.0f);
        if (!m_Framing) m_Framing = wanted;
        m_Framing->offset = glm::mix(m_Framing->offset, wanted.offset, ease);
        m_Framing->distance += (wanted.distance - m_Framing->distance) * ease;
    }
    if (!m_LastDiver || dt > 0) m_LastDiver = at;
    if (!m_Framing) return;
    m_BaseBackDistance = m_Framing->distance;
    m_BaseTargetPosition += m_Framing->offset;
}

AqudvnCameraPlay::Framing AqudvnCameraPlay::Frame(const AqudvnWork& work, const AqudvnPlayer& diver, Vec3 velocity,
                                                  Vec3 target) const {
    const AqudvnParameter::Game& game = work.parameter->game;
    // Held no lower than the pool's surface, so that the entry is seen from above the water.
    Vec3 middle = diver.transform()->position() + Vec3(0, diver.GetCollisionHalfHeight(), 0);
    middle.y = std::max(middle.y, AqudvnPlayer::WATER_SURFACE);
    // Along his parabola while he flies free; straight on as he moves in the plunge and after a knock.
    const bool free = diver.state() == AqudvnPlayer::State::Move;
    const float gravity = free ? diver.CalculateGracity() : 0;
    if (free) velocity = Vec3(0, diver.flightVelocity());
    const auto course = [&](float t) { return middle + velocity * t - Vec3(0, 0.5f * gravity * t * t, 0); };

    // Head down in the plunge, or turned by a knock, he reaches as far from his middle again as its height.
    const float body = game.CameraPlayBodyReach + (free ? 0 : diver.GetCollisionHalfHeight());
    const Vec2 own{middle.y, middle.z};
    // What the picture must hold besides the diver, each point with its reach round it: a (y, z) box that starts
    // at his middle.
    Vec2 low = own, high = own;
    const auto hold = [&](Vec3 point, float reach) {
        low = glm::min(low, Vec2(point.y, point.z) - reach);
        high = glm::max(high, Vec2(point.y, point.z) + reach);
    };
    hold(course(game.CameraPlayLeadTime), 0);
    if (work.stadium) {
        constexpr float STEP = 1.0f / 30;
        const Vec2 ahead = game.CameraPlayLookAhead;
        const float near = AqudvnPlayer::BODY_RADIUS + diver.GetCollisionHalfHeight();
        // Every ring that he will pass close by, from head to feet, taken in bit by bit as it comes nearer, so that
        // the view does not jump when it comes in sight.
        for (const Ref<AqudvnItem>& item : work.stadium->activeItems()) {
            if (!item || !AqudvnWork::IsCorrectItem(item.get())) continue;
            const Vec3 ring = item->transform()->position();
            for (float t = STEP; t <= ahead.x + 1e-4f; t += STEP) {
                const Vec3 point = course(t);
                if (glm::distance(Vec2(point.y, point.z), Vec2(ring.y, ring.z)) > item->radius() + near) continue;
                const float share = ahead.x > ahead.y ? std::clamp((ahead.x - t) / (ahead.x - ahead.y), 0.0f, 1.0f) : 1;
                hold(glm::mix(middle, ring, share), game.CameraPlayRingReach * share);
                break;
            }
        }
    }

    // The half height of the picture that holds it all: up and down, what comes next inside the frame's shares of
    // the half picture below and above its middle, and the diver inside the body's, clear of the HUD's cards; across,
    // all inside the frame's share of the half width.
    const Vec3 frame = game.CameraPlayFrame;
    const Vec2 band = game.CameraPlayBodyFrame;
    const float top = own.x + body, bottom = own.x - body;
    const float slope = std::tan(glm::radians(record().Fovy * 0.5f));
    const float needed =
        std::max({(std::max(high.y, own.y + body) - std::min(low.y, own.y - body)) / (2 * frame.x * SCREEN_ASPECT),
                  (top - bottom) / (band.x + band.y), (high.x - low.x) / (frame.y + frame.z),
                  (top - low.x) / (band.y + frame.y), (high.x - bottom) / (frame.z + band.x)});
    Framing framing;
    framing.distance =
        std::min(std::max(game.CameraPlayDistanceMin, needed / slope), std::max(record().BackDistance, 0.0f));
    const float half = framing.distance * slope;
    // Up and down, the middle of the heights that hold it all; where the view cannot go far enough for all of it,
    // the diver stays inside his band.
    const float lowest = std::max(top - half * band.y, high.x - half * frame.z);
    const float highest = std::min(bottom + half * band.x, low.x + half * frame.y);
    const float y = std::clamp((lowest + highest) * 0.5f, top - half * band.y,
                               std::max(bottom + half * band.x, top - half * band.y));
    // Across, the box's middle, the diver held inside the frame.
    const float sideways = std::max(half * SCREEN_ASPECT * frame.x - body, 0.0f);
    const float z = std::clamp((low.y + high.y) * 0.5f, own.y - sideways, own.y + sideways);
    framing.offset = Vec3(0, y - target.y, z - target.z);
    return framing;
}

Task AqudvnCameraOrganizer::OnInitialize() {
    using enum AqudvnCameraType;
    const AqudvnParameter& p = *AqudvnWork::instance().parameter;
    AddFollow<AqudvnCameraWarmup>(Warmup, p.cameraWarmup);
    AddFollow<AqudvnCameraIntroduction>(Introduction, p.cameraIntroduction);
    AddFollow<AqudvnCameraStart>(Start, p.cameraStart);
    AddFollow<AqudvnCameraStartInput>(StartInput, p.cameraStartInput);
    AddFollow<AqudvnCameraPlay>(Play, p.cameraPlay);
    // The look-back has no group of its own: it shares the aiming view's.
    AddFollow<AqudvnCameraLookBack>(LookBack, p.cameraStartInput);
    AddFollow<AqudvnCameraFinish>(Finish, p.cameraFinish);
    Change(Warmup, 0);
    co_return;
}

}  // namespace App::Sports::Aqudvn
