/*
 * Aims the match's cameras at the first shooter in the shared work and creates one camera for each
 * moment of the match. The play camera also listens to broadcasts: a rifle shot leaves a request,
 * and the next aim that finds a shooter turns it into a shake. The organizer builds all five
 * cameras from the tuning, then starts on the play camera.
 */
#include "app/sports/shotrn/shotrn_camera.h"

#include "app/sports/shotrn/shotrn_player.h"
#include "app/sports/shotrn/shotrn_work.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnCamera);
REGISTER(ShotrnCameraPreStart);
REGISTER(ShotrnCameraPreStart2);
REGISTER(ShotrnCameraSPBegin);
REGISTER(ShotrnCameraSPEnd);
REGISTER(ShotrnCameraPlay);
REGISTER(ShotrnCameraOrganizer);

namespace {

constexpr float SHAKE_SECONDS = 0.1f;

}  // namespace

void ShotrnCamera::Aim() {
    if (!ShotrnWork::isInstance()) return;
    const ShotrnWork& work = ShotrnWork::instance();
    // With no shooter yet, the aim is left as it was.
    if (work.player.empty() || !work.player.front()) return;
    AimAt(*work.player.front()->transform());
}

void ShotrnCameraPlay::OnCreate() {
    ShotrnCamera::OnCreate();
    MessageSender::AddBroadCastList(gameObject());
}

void ShotrnCameraPlay::RecieveMessage(MessageData& data) {
    if (data.id == ShotrnMessageId::RifleShot) m_ShakeRequest = true;
}

void ShotrnCameraPlay::Aim() {
    ShotrnCamera::Aim();
    if (!ShotrnWork::isInstance()) return;
    const ShotrnWork& work = ShotrnWork::instance();
    if (work.player.empty() || !work.player.front()) return;
    const float height = work.player.front()->height();
    // Scaled from the record's offset, not from the current one, so repeated calls don't compound.
    // A shooter twice TavrinHeight doubles the offset; a height of 0 leaves it alone.
    if (height > 0) m_BasePositionOffset.y = record().PositionOffset.y * height / TavrinHeight;
    // Reading clears the request, so several shots between two aims give one shake.
    if (std::exchange(m_ShakeRequest, false))
        ShakeEnable(SHAKE_SECONDS, work.parameter->playerParameter.rifleShotShakeMagnitude);
}

Task ShotrnCameraOrganizer::OnInitialize() {
    // The work and its parameter must exist before this runs, since neither is tested.
    const ShotrnParameter::CameraParameter& blocks = ShotrnWork::instance().parameter->cameraParameter;
    using enum ShotrnCameraType;
    CreateNamedCamera<ShotrnCameraPreStart>(PreStart, "ShotrnCameraPreStart", blocks.preStartParameter);
    CreateNamedCamera<ShotrnCameraPreStart2>(PreStart2, "ShotrnCameraPreStart2", blocks.preStartParameter2);
    CreateNamedCamera<ShotrnCameraPlay>(Play, "ShotrnCameraPlay", blocks.playParameter);
    CreateNamedCamera<ShotrnCameraSPBegin>(SPBegin, "ShotrnCameraSPBegin", blocks.spBeginParameter);
    CreateNamedCamera<ShotrnCameraSPEnd>(SPEnd, "ShotrnCameraSPEnd", blocks.spEndParameter);
    Change(Play, 0, TweenType::MoveEase3, TweenParameterBit::None);
    co_return;
}

}  // namespace App::Sports::Shotrn
