/*
 * Aims the camera at the first player or the stadium and registers each shot with the organizer.
 * The organizer builds its shots from one tuning block apiece, and when a shot aims, its target
 * decides which object it follows. Without a current work or a first player, the shots that follow
 * the player keep the target they had. GymtrnWork::instance() and its parameter are read in
 * OnInitialize, so they must be ready before the organizer starts.
 */
#include "app/sports/gymtrn/gymtrn_camera.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_work.h"

namespace App::Sports::Gymtrn {

REGISTER(GymtrnCameraFollow);
REGISTER(GymtrnCameraPreStart);
REGISTER(GymtrnCameraPreStart2);
REGISTER(GymtrnCameraReady);
REGISTER(GymtrnCameraRising);
REGISTER(GymtrnCameraPlayAction01);
REGISTER(GymtrnCameraPlayAction02);
REGISTER(GymtrnCameraPlayAction03);
REGISTER(GymtrnCameraFalling);
REGISTER(GymtrnCameraLanding);
REGISTER(GymtrnCameraLandingSp);
REGISTER(GymtrnCameraSp01);
REGISTER(GymtrnCameraSp02);
REGISTER(GymtrnCameraSp03);
REGISTER(GymtrnCameraFinish);
REGISTER(GymtrnCameraPlay);
REGISTER(GymtrnCameraOrganizer);

void GymtrnCameraFollow::Aim() {
    const Ref<GymtrnWork> work = GymtrnWork::current();
    // Settled before the player checks, so a stadium shot gets its object even when there is no
    // player.
    if (target() == Target::Stadium) {
        m_BaseTargetObject = SportsInformation::objectRoot();
        return;
    }
    if (!work || work->player.empty() || !work->player.front()) return;
    const Ref<GymtrnPlayer>& performer = work->player.front();
    // A Root shot whose player has no root object falls back to the game object, the same one a
    // Performer shot follows.
    m_BaseTargetObject =
        target() == Target::Root && performer->rootObject() ? performer->rootObject() : performer->gameObject();
}

void GymtrnCameraReady::Aim() {
    GymtrnCameraFollow::Aim();
    const Ref<GymtrnWork> work = GymtrnWork::current();
    if (!work || work->player.empty() || !work->player.front()) return;
    const float height = work->player.front()->height();
    // Scales from the record, not from the current offset, so repeated calls do not compound. A
    // height of 0.3073786, twice TavrinHeight, doubles the recorded y; zero or less leaves the
    // offset alone.
    if (height > 0) m_BasePositionOffset.y = record().PositionOffset.y * height / TavrinHeight;
}

Task GymtrnCameraOrganizer::OnInitialize() {
    using enum GymtrnCameraType;
    const GymtrnParameter::Camera& blocks = GymtrnWork::instance().parameter->cameraParam;
    Add<GymtrnCameraPreStart>(PreStart, blocks.preStart);
    Add<GymtrnCameraPreStart2>(PreStart2, blocks.preStart2);
    Add<GymtrnCameraReady>(Ready, blocks.ready);
    Add<GymtrnCameraRising>(Rising, blocks.rising);
    Add<GymtrnCameraPlayAction01>(PlayAction01, blocks.playAction01);
    Add<GymtrnCameraPlayAction02>(PlayAction02, blocks.playAction02);
    Add<GymtrnCameraPlayAction03>(PlayAction03, blocks.playAction03);
    Add<GymtrnCameraFalling>(Falling, blocks.falling);
    Add<GymtrnCameraLanding>(Landing, blocks.landing);
    Add<GymtrnCameraLandingSp>(LandingSp, blocks.landingSp);
    Add<GymtrnCameraSp01>(Sp01, blocks.spPerformance.at(0));
    Add<GymtrnCameraSp02>(Sp02, blocks.spPerformance.at(1));
    Add<GymtrnCameraSp03>(Sp03, blocks.spPerformance.at(2));
    Add<GymtrnCameraFinish>(Finish, blocks.finish);
    // Comes after the Adds because PreStart has to be registered before it can be shown.
    ChangeTo(PreStart, 0);
    co_return;
}

void GymtrnCameraPlay::PreSetupParameter() {
    const Ref<GymtrnWork> work = GymtrnWork::current();
    if (!work || work->player.empty() || !work->player.front()) return;
    const Ref<Transform> own = work->player.front()->transform();
    m_BaseTargetPosition = own->position();
    m_BaseTargetRotation = own->rotation();
}

}  // namespace App::Sports::Gymtrn
