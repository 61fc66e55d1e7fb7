/*
 * Registers the cameras, organizers and works of the result and the boss introduction, and loads
 * the controller that their camera plays.
 */
#include "app/sports/common/phase/phase_cameras.h"

#include "engine/animation/animator_controller.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports {

REGISTER(ResultCameraAnimation);
REGISTER(ResultCameraOrganizer);
REGISTER(BossIntroductionCameraOrganizer);
REGISTER(ResultWork);
REGISTER(BossIntroductionWork);

Task ResultCameraAnimation::LoadAnimationController(std::string filepath, std::string playname) {
    const Fwk::ResourceHandlePtr handle = Fwk::ResourceOrganizer::Load<AnimatorController>(filepath);
    // The handle lives in the coroutine frame, so the reference stays valid during the wait.
    co_await Until([&handle] { return handle->isDone(); });
    SetController(handle->asset<AnimatorController>());
    Play(playname);
}

}  // namespace App::Sports
