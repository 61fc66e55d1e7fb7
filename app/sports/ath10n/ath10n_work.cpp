/*
 * Connects the sprints to the common track code: their sounds, message ids, tuning, cameras and
 * debug menu. The event table is constant and the same for all three distances.
 */
#include "app/sports/ath10n/ath10n_work.h"

#include "app/sports/ath10n/ath10n_camera.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_debug_menu.h"

namespace App::Sports::Ath10n {
namespace {

using enum SeAlias::Id;
using namespace Ath10nMessageId;

constexpr TrackEvent SPRINT{
    .sounds = {.ready = SE_ATH10N_TRACKRACE_READY,
               .start = SE_ATH10N_TRACKRACE_START,
               .goal = SE_ATH10N_TRACKRACE_GOAL,
               .cheer = SE_ATH10N_CHEER,
               .charge = SE_ATH10N_STARTCHARGE,
               .boost = SE_ATH10N_TRACKRACE_BOOST,
               .speedMeterSeTable = {SE_ATH10N_SPEED_METER_1, SE_ATH10N_SPEED_METER_2, SE_ATH10N_SPEED_METER_3,
                                     SE_ATH10N_SPEED_METER_4, SE_ATH10N_SPEED_METER_5}},
    .messages = {StartInputStart, PlayLongTouchNavi, PlayLongTouchSpecialNavi, PlayReleaseNavi, PlayRepeatedTapNavi,
                 StopNavi, EvaluationStart},
    .spActionSport = SportsAlias::Id::Ath10n,
};

// Initialized at compile time, so it does not depend on the order in which other static objects
// are built.
constinit TrackDebugMenu Ath10nDebugMenu("Ath10n");

}  // namespace

REGISTER(Ath10nWork);

void Ath10nWork::OnCreate() {
    // `parameter()`, `tuning()` and `raceDistance()` all read through this reference, so they must
    // not be called before it is set.
    m_Parameter = SportsInformation::parameter<Ath10nParameter>();
    m_CameraOrganizer = gameObject()->AddComponent<Ath10nCameraOrganizer>();
}

const TrackEvent& Ath10nWork::event() const {
    return SPRINT;
}

TrackDebugMenu& Ath10nWork::debugMenu() const {
    return Ath10nDebugMenu;
}

}  // namespace App::Sports::Ath10n
