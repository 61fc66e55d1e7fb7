/*
 * Turns a touch or a computer's plan into flags that hold for a single tick. Update clears the
 * flags, lets the user or computer state set new ones, and then steps the timer. A computer waits
 * for the start message, holds its charge until its time runs out, runs, and follows the runner
 * into the last spurt. The user's taps and the computer's waits share one timer, as a control
 * serves one or the other for its whole life.
 */
#include "app/sports/common/track/track_player_control.h"

#include "app/sports/common/sports_utility.h"
#include "app/sports/common/track/track_player.h"
#include "app/sports/global/sports_debug_menu.h"
#include "framework/input/input_organizer.h"

namespace App::Sports {
namespace {

/// A computer's false start comes at least this long before the earliest signal.
constexpr float FALSE_START_MARGIN = 0.5f;

}  // namespace

// The runner's work must be set by now, as the tuning is read through it.
TrackPlayerControl::TrackPlayerControl(TrackPlayer& player) : m_Player(player), m_Parameter(player.work()->tuning()) {
    ADD_STATES(m_Control, (User, Update), (Com, Update));
    ADD_STATES(m_ComAi, (None), (StartCharge, Update), (StartInput, Enter, Update), (StartMissInput, Enter, Update),
               (Normal, Update), (LastSpurt, Update));
    m_Control.ChangeState(player.IsDrivenByUser() ? Control::User : Control::Com);
    m_ComAi.ChangeState(ComAi::None);
}

void TrackPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
    m_CheckTimer.Update();
}

void TrackPlayerControl::RecieveMessage(const MessageData& data) {
    if (m_Control.currentState() != Control::Com || data.id != m_Player.work()->event().messages.startInputStart)
        return;
    // A start message drops whatever plan was under way, so a second start is rolled anew.
    const bool isMiss = Roll(m_Parameter.com.StartMissRandomRate_Level0, m_Parameter.com.StartMissRandomRate_Level99);
    m_ComAi.ChangeState(isMiss ? ComAi::StartMissInput : ComAi::StartCharge);
}

void TrackPlayerControl::StateUserUpdate() {
    using Type = Fwk::InputOrganizer::Type;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // A hold lets go even when its release was not seen: lifted behind the pause window, taken by the background or
    // lifted over the HUD.
    if (m_Finger.TakeRelease(input)) {
        m_InputStatusBit.Set(TrackInput::StartUp);
        m_InputStatusBit.Set(TrackInput::JumpEnd);
    }
    // The release above comes first because a touch over the HUD ends the tick here, with no hold,
    // jump or spurt.
    if (input.IsPointerOverUIObject(input.GetTouchPosition())) return;

    m_InputStatusBit.SetFlag(TrackInput::StartDown, input.Is(Type::Touch));
    if (input.Is(Type::Touch)) m_Finger.Hold(input);
    if (input.Is(Type::TouchUp)) {
        m_InputStatusBit.Set(TrackInput::StartUp);
        m_InputStatusBit.Set(TrackInput::JumpEnd);
    }
    if (!input.Is(Type::TouchDown)) return;
    m_InputStatusBit.Set(TrackInput::JumpStart);
    m_InputStatusBit.Set(TrackInput::LandSpActionDash);
    // A spurt tap counts only once the timer set by the last counted one has run out. With 0.1
    // seconds, taps at 0, 0.06 and 0.12 give two spurts.
    if (m_CheckTimer.IsTimeOut()) {
        m_InputStatusBit.Set(TrackInput::LastSpurt);
        m_CheckTimer.SetStartTime(m_Parameter.player.LastSpurtTapAdjustTimer);
    }
}

void TrackPlayerControl::StateComUpdate() {
    if (!SportsDebugMenu::comDisable()) m_ComAi.Update();
}

void TrackPlayerControl::StateStartChargeUpdate() {
    // The hold is also set on the tick that sees the signal, so it has no gap before StartInput
    // takes over.
    m_InputStatusBit.Set(TrackInput::StartDown);
    if (m_Player.playerStatusBit().Test(TrackPlayer::Status::RaceStart)) m_ComAi.ChangeState(ComAi::StartInput);
}

void TrackPlayerControl::StateStartInputEnter() {
    const TrackParameter::Com& com = m_Parameter.com;
    m_CheckTimer.SetStartTime(Random::Range(ByLevel(com.StartRandomTimeMin_Level0, com.StartRandomTimeMin_Level99),
                                            ByLevel(com.StartRandomTimeMax_Level0, com.StartRandomTimeMax_Level99)));
}

void TrackPlayerControl::StateStartMissInputEnter() {
    // A StartRandomMin of 2 gives a wait of 0 to 1.5 seconds. It must stay above the margin, or
    // the range turns over.
    m_CheckTimer.SetStartTime(Random::Range(0.0f, m_Parameter.sequence.StartRandomMin - FALSE_START_MARGIN));
}

void TrackPlayerControl::HoldUntilTimeOut() {
    m_InputStatusBit.Set(TrackInput::StartDown);
    if (!m_CheckTimer.IsTimeOut()) return;
    // The last tick of the hold carries both StartDown and StartUp.
    m_InputStatusBit.Set(TrackInput::StartUp);
    m_ComAi.ChangeState(ComAi::Normal);
}

void TrackPlayerControl::StateNormalUpdate() {
    if (m_Player.state() == TrackPlayer::State::LastSpurt) {
        m_ComAi.ChangeState(ComAi::LastSpurt);
    } else {
        UpdateComRun();
    }
}

void TrackPlayerControl::StateLastSpurtUpdate() {
    const TrackParameter::Com& com = m_Parameter.com;
    // A lost roll leaves the timer run out, so the next tick rolls again; only a tap starts a new
    // interval. If half the rolls win, a tap comes one tick late on average.
    if (!m_CheckTimer.IsTimeOut() || !Roll(com.RepeatedTapRandomRate_Level0, com.RepeatedTapRandomRate_Level99)) return;
    m_InputStatusBit.Set(TrackInput::LastSpurt);
    m_CheckTimer.SetStartTime(ByLevel(com.RepeatedTapIntervalTimer_Level0, com.RepeatedTapIntervalTimer_Level99));
}

float TrackPlayerControl::ByLevel(float level0, float level99) const {
    return SportsUtility::GetComParameter(m_Player.GetComAiLevel(), level0, level99);
}

bool TrackPlayerControl::Roll(float level0, float level99) const {
    return SportsUtility::IsComRateRandom(m_Player.GetComAiLevel(), level0, level99);
}

}  // namespace App::Sports
