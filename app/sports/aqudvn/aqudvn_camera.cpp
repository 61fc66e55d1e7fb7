#include "app/sports/aqudvn/aqudvn_camera.h"

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_work.h"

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
