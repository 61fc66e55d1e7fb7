/*
 * Supplies what sets the hurdles apart from other track events: a constant table of sounds and
 * messages, a debug page and the set-up of the work object. OnCreate fetches the tuning and adds
 * the camera component, while event() and debugMenu() return references to objects that live as
 * long as the program.
 */
#include "app/sports/athhun/athhun_work.h"

#include "app/sports/athhun/athhun_camera.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_debug_menu.h"

namespace App::Sports::Athhun {
namespace {

using enum SeAlias::Id;
using namespace AthhunMessageId;

// The messages and the speed meter sounds are given by position, unlike the named fields, so their
// order carries meaning.
constexpr TrackEvent HURDLES{
    .sounds = {.ready = SE_ATHHUN_TRACKRACE_READY,
               .start = SE_ATHHUN_TRACKRACE_START,
               .goal = SE_ATHHUN_TRACKRACE_GOAL,
               .cheer = SE_ATHHUN_CHEER,
               .charge = SE_ATHHUN_STARTCHARGE,
               .boost = SE_ATHHUN_TRACKRACE_BOOST,
               .speedMeterSeTable = {SE_ATHHUN_SPEED_METER_1, SE_ATHHUN_SPEED_METER_2, SE_ATHHUN_SPEED_METER_3,
                                     SE_ATHHUN_SPEED_METER_4, SE_ATHHUN_SPEED_METER_5}},
    .messages = {StartInputStart, PlayLongTouchNavi, PlayLongTouchSpecialNavi, PlayReleaseNavi, PlayRepeatedTapNavi,
                 StopNavi, EvaluationStart},
    .spActionSport = SportsAlias::Id::Athhun,
    .isStartSpActionSub = true,
};

constinit TrackDebugMenu AthhunDebugMenu("Athhun");

}  // namespace

REGISTER(AthhunWork);

void AthhunWork::OnCreate() {
    m_Parameter = SportsInformation::parameter<AthhunParameter>();
    m_CameraOrganizer = gameObject()->AddComponent<AthhunCameraOrganizer>();
}

const TrackEvent& AthhunWork::event() const {
    return HURDLES;
}

TrackDebugMenu& AthhunWork::debugMenu() const {
    return AthhunDebugMenu;
}

}  // namespace App::Sports::Athhun
