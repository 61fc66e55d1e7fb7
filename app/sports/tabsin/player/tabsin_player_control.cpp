/*
 * Turns either the user's touches or the computer's decisions into one set of input bits, so the
 * player's states can react without knowing which of the two is driving. Update clears the bits
 * and refills them, so a request lasts one frame and has to be read before the next update. The
 * computer's side reads the player's state and the ball, and keeps a toss timer and four
 * special-shot conditions that persist between frames. Messages of the match restart those, so
 * they must reach the control for the computer's timing to hold.
 */
#include "app/sports/tabsin/player/tabsin_player_control.h"

#include "app/sports/global/sports_debug_menu.h"
#include "app/sports/tabsin/tabsin_ball.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Tabsin {

using Input = TabsinInputStatus;
using State = TabsinPlayer::State;
using Pad = UI::Sports::Parts::UISportsTabsinDirectionController;

// Latches on the first frame the predicate holds: the random condition is then asked once, and a
// refusal stands until the condition is reset. Without the latch, a small chance retried each
// frame would soon become a near certainty.
bool TabsinPlayerControl::FireSpecialCondition::Judge() {
    if (evaluated || !m_Predicater || !m_Predicater()) return false;
    evaluated = true;
    return RandomCondition();
}

// The driver is chosen once, here. For a computer the player's AI parameter must already be set,
// because the conditions read it during construction.
TabsinPlayerControl::TabsinPlayerControl(TabsinPlayer& player) : m_Player(player) {
    m_Control = player.IsDrivenByCom() ? Control::Com : Control::User;
    if (m_Control == Control::Com) {
        BuildSpecialConditions();
        m_ComAi = ComAi::Start;
    }
    Fwk::InputOrganizer::instance().SetFlickEnable(true);
}

// The predicates keep a reference to the AI parameter and a pointer to the player, so both must
// outlive this control.
void TabsinPlayerControl::BuildSpecialConditions() {
    const TabsinAIParameter& ai = m_Player.aiParameter();
    TabsinPlayer* player = &m_Player;
    m_SpecialConditions[0] = {ai.probabilityOnMyStaminaCondition,
                              [player, &ai] {
                                  return player->IsSPFireable() &&
                                         player->staminaManager().currentStaminaGaugeAmount() <=
                                             float(ai.threshouldOnMyStamina);
                              },
                              false, "own stamina at or below its threshold"};
    m_SpecialConditions[1] = {ai.probabilityOnOpponentStaminaCondition,
                              [player, &ai] {
                                  const auto work = TabsinWork::instance();
                                  const auto other = work ? work->GetEnemy(player->playerIndex()) : nullptr;
                                  return player->IsSPFireable() && other &&
                                         other->staminaManager().currentStaminaGaugeAmount() <=
                                             float(ai.threshouldOnOpponentStamina);
                              },
                              false, "the opponent's stamina at or below its threshold"};
    m_SpecialConditions[2] = {ai.probabilityOnPointDiffCondition,
                              [player, &ai] {
                                  const auto work = TabsinWork::instance();
                                  const int diff =
                                      work ? work->metaDataManager->GetPointDiff(player->playerIndex()) : 0;
                                  // The difference is negative when this player is behind, and the
                                  // threshold itself does not count: with a threshold of 2, a
                                  // difference of -3 passes and -2 does not.
                                  return player->IsSPFireable() && diff < 0 && -diff > ai.threshouldOnDiffPoint;
                              },
                              false, "behind by more than the threshold"};
    m_SpecialConditions[3] = {ai.probabilityOnTimeCondition,
                              [this, player, &ai] {
                                  // The predicate also does the counting, so time adds up just on
                                  // frames when it is called: during play, with the gauge full and
                                  // the condition not yet latched.
                                  if (player->specialManager().isFull()) m_TimeAfterFullSP += Fwk::TimeManager::delta();
                                  return player->IsSPFireable() && m_TimeAfterFullSP >= ai.threshouldOnTime;
                              },
                              false, "the gauge full for a while"};
}

void TabsinPlayerControl::Update() {
    m_InputStatusBit.Clear();
    if (m_Control == Control::User)
        UpdateUser();
    else
        UpdateCom();
}

void TabsinPlayerControl::UpdateUser() {
    const Ref<TabsinWork> work = TabsinWork::instance();
    const auto layout = work ? work->uiOrganizer().layout() : nullptr;
    const Ref<Pad> pad = layout ? layout->direction() : nullptr;
    if (!pad) return;
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // Remembered across frames because a flick is recognised later than the touch that began it.
    if (input.Is(Fwk::InputOrganizer::Type::TouchDown)) m_LatestTouchPos = input.GetTouchDownPosition();
    Flags<Input>& bits = m_InputStatusBit;
    // One press sets the tap, toss and serve bits together; which of them matters depends on the
    // state the player is in.
    const auto press = [&bits](Input side) {
        for (const Input bit : {Input::EvaluationTap, side, Input::Toss, Input::Serve}) bits.Set(bit);
    };
    if (pad->GetButtonDown(Pad::ButtonType::Left))
        press(Input::EvaluationTapLeft);
    else if (pad->GetButtonDown(Pad::ButtonType::Right))
        press(Input::EvaluationTapRight);
    // The stroke is requested on release, as a power shot towards the button's side. Bits are only
    // added from here on, so a release that is also a flick carries both PowerShot and SpinShot or
    // CutShot.
    if (pad->GetButtonUp(Pad::ButtonType::Left)) {
        for (const Input bit : {Input::Recieve, Input::PowerShot, Input::Left}) bits.Set(bit);
    } else if (pad->GetButtonUp(Pad::ButtonType::Right)) {
        for (const Input bit : {Input::Recieve, Input::PowerShot, Input::Right}) bits.Set(bit);
    }
    if (const auto sp = layout->characterController(); sp && sp->GetButtonDown()) bits.Set(Input::Special);
    if (!input.IsFlick()) return;
    // The side comes from where the finger came down, not from the flick's direction: a left flick
    // begun on the right button gives Right together with LeftFlick.
    if (pad->IsInside(m_LatestTouchPos, Pad::ButtonType::Left))
        bits.Set(Input::Left);
    else if (pad->IsInside(m_LatestTouchPos, Pad::ButtonType::Right))
        bits.Set(Input::Right);
    else
        return;
    if (input.IsFlickL()) {
        for (const Input bit : {Input::LeftFlick, Input::SpinShot, Input::Recieve}) bits.Set(bit);
    } else if (input.IsFlickR()) {
        for (const Input bit : {Input::RightFlick, Input::SpinShot, Input::Recieve}) bits.Set(bit);
    } else if (input.IsFlickU()) {
        for (const Input bit : {Input::CutShot, Input::Recieve}) bits.Set(bit);
    }
}

void TabsinPlayerControl::UpdateCom() {
    if (m_ComAi != ComAi::Start || SportsDebugMenu::comDisable()) return;
    const Ref<TabsinWork> work = TabsinWork::instance();
    const Ref<TabsinBall> ball = work ? work->ball : nullptr;
    Flags<Input>& bits = m_InputStatusBit;
    switch (m_Player.state()) {
        case State::FrontFormWait:
        case State::Move:
            // The last shot must be the opponent's, otherwise the computer would tap at a ball it
            // has just hit itself.
            if (m_Player.ContainsBallInEvaluationArea(EvaluationType::Miss) && ball && ball->currentShotMessage &&
                ball->currentShotMessage->playerIndex != m_Player.playerIndex()) {
                bits.Set(Input::EvaluationTap);
                bits.Set(Input::EvaluationTapLeft);
            }
            break;
        case State::ServeWait:
            // Advances just while waiting to serve; the delay is loaded by the StartServe message.
            m_ServeTossWaitTimer.Update();
            if (m_ServeTossWaitTimer.IsTimeOut()) bits.Set(Input::Toss);
            break;
        case State::ServeToss:
            if (ball && ball->IsEvaluationTiming(EvaluationType::Great)) bits.Set(Input::Serve);
            break;
        case State::RecieveWaitShotMethodInput:
            // Leaves the whole update, so the special conditions are not judged on this frame
            // either.
            if (m_Player.playerStatusBit().Test(TabsinPlayerStatus::ForceSwing)) return;
            switch (m_Player.RandomShotType()) {
                case TabsinShotType::Spin:
                    for (const Input bit : {Input::RightFlick, Input::Recieve, Input::SpinShot}) bits.Set(bit);
                    break;
                case TabsinShotType::Cut:
                    for (const Input bit : {Input::Recieve, Input::CutShot}) bits.Set(bit);
                    break;
                case TabsinShotType::Swing: bits.Set(Input::Swing); break;
                default:
                    for (const Input bit : {Input::Recieve, Input::PowerShot, Input::Right}) bits.Set(bit);
                    break;
            }
            break;
        default: break;
    }
    if (!m_Player.IsPlayState()) return;
    // No break after a success: the later conditions still need their call, since the last one
    // counts its time inside the predicate.
    for (FireSpecialCondition& condition : m_SpecialConditions) {
        if (condition.Judge()) bits.Set(Input::Special);
    }
}

void TabsinPlayerControl::RecieveMessage(MessageData& message) {
    if (m_Control != Control::Com) return;
    // Stays -1 for a message that is neither a serve nor a special one, which then matches no
    // player and is dropped.
    int target = -1;
    if (const auto* serve = message.As<ServeMessage>()) target = serve->playerIndex;
    if (const auto* sp = message.As<SpecialMessage>()) target = sp->targetPlayerIndex;
    if (target != m_Player.playerIndex()) return;
    switch (message.id) {
        case TabsinMessageId::StartServe:
            // The full-gauge time starts again with each of this player's serves, as well as when
            // the gauge fills.
            m_TimeAfterFullSP = 0;
            m_ServeTossWaitTimer.SetStartTime(m_Player.GetAIServeTossStartDelay());
            break;
        case TabsinMessageId::ExitSpecialMode:
            // Unlatches the conditions once a special is over, so each can be drawn again for the
            // next one.
            for (FireSpecialCondition& condition : m_SpecialConditions) condition.Reset();
            break;
        case TabsinMessageId::SpecialGaugeFull: m_TimeAfterFullSP = 0; break;
        default: break;
    }
}

}  // namespace App::Sports::Tabsin
