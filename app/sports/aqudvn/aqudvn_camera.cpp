#include "app/sports/aqudvn/aqudvn_camera.h"

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_work.h"

namespace App::Sports::Aqudvn {

REGISTER(AqudvnCameraFollow);
REGISTER(AqudvnCameraOrganizer);

void AqudvnCameraFollow::Aim() {
    const Ref<AqudvnWork> work = AqudvnWork::current();
    if (!work) return;
    // The course lies across the view: every shot keeps the world's axes, whatever way the diver turns.
    m_BaseTargetObject = nullptr;
    m_BaseTargetRotation = Quat(1, 0, 0, 0);
    Ref<GameObject> target;
    switch (m_Target) {
        case Target::Diver:
            if (const Ref<AqudvnPlayer> diver = work->userPlayer()) target = diver->gameObject();
            break;
        case Target::Jumping: target = work->cameraTargetInJumping; break;
        case Target::LookBack: target = work->cameraTargetLookBack; break;
    }
    if (target) m_BaseTargetPosition = target->transform()->position();
}

Task AqudvnCameraOrganizer::OnInitialize() {
    using enum AqudvnCameraType;
    using Target = AqudvnCameraFollow::Target;
    const AqudvnParameter& p = *AqudvnWork::instance().parameter;
    const auto Add = [this](AqudvnCameraType type, const CameraRecord& record, Target target) {
        SetInterpolateTime(ToInt(type), record.InterpolateTime);
        CreateCamera<AqudvnCameraFollow>(type, record, target);
    };
    Add(Warmup, p.cameraWarmup, Target::Diver);
    Add(Introduction, p.cameraIntroduction, Target::Diver);
    Add(Start, p.cameraStart, Target::LookBack);
    Add(StartInput, p.cameraStartInput, Target::LookBack);
    Add(Play, p.cameraPlay, Target::Jumping);
    Add(LookBack, p.cameraStartInput, Target::LookBack);
    Add(Finish, p.cameraFinish, Target::Diver);
    Change(Warmup, 0);
    co_return;
}

}  // namespace App::Sports::Aqudvn
