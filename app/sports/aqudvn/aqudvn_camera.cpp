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

namespace {

/// How far ahead the flight's view looks: where the target will be so many seconds on, never more than `LEAD_MOST`
/// units away, reached over about `LEAD_EASE` seconds so that a bounce or an extra jump swings the view round smoothly.
/// Across the narrow portrait picture (along z, as the side view shows the course) it looks only `LEAD_ACROSS` as far.
constexpr float LEAD_SECONDS = 0.35f;
constexpr float LEAD_MOST = 0.27f;
constexpr float LEAD_EASE = 0.2f;
constexpr float LEAD_ACROSS = 0.75f;

}  // namespace

void AqudvnCameraPlay::Initialize() {
    m_Lead = m_LeadSpeed = Vec3(0);
    m_HasLastTarget = m_HasLead = false;
}

void AqudvnCameraPlay::Aim() {
    AqudvnCameraFollow::Aim();
    const Ref<AqudvnWork> work = AqudvnWork::current();
    if (!work) return;
    const Vec3 target = m_BaseTargetPosition;
    const float delta = Fwk::TimeManager::delta();
    if (m_HasLastTarget && delta > 0) {
        Vec3 wanted = (target - m_LastTarget) / delta * LEAD_SECONDS * Vec3(1, 1, LEAD_ACROSS);
        if (const float length = glm::length(wanted); length > LEAD_MOST) wanted *= LEAD_MOST / length;
        // The first lead of a shot is taken at once: the blend into the shot eases it in.
        m_Lead = m_HasLead ? SmoothDamp(m_Lead, wanted, m_LeadSpeed, LEAD_EASE, delta) : wanted;
        m_HasLead = true;
    }
    m_LastTarget = target;
    m_HasLastTarget = true;
    const float lowest = work->parameter ? work->parameter->game.LimitCameraHeightMin : target.y;
    m_BaseTargetPosition = {target.x + m_Lead.x, std::max(target.y + m_Lead.y, lowest), target.z + m_Lead.z};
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
