/*
 * Holds the shared side of a table-tennis match: the stadium's anchors and score digits, the
 * effects, the HUD, the outgoing messages and the work object that the rest reaches through its
 * static instance. The HUD is built hidden and is then driven mostly by messages: one opens it,
 * others switch single parts as the serve, the grades and the special go on. The effects and the
 * HUD ask the work object about the players, so it has to exist with its players set before the
 * effects are registered. The work object also remembers which lessons have been opened, so that
 * each is sent once.
 */
#include "app/sports/tabsin/tabsin_work.h"

#include "app/sound/aisac_controller.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/tabsin/camera/tabsin_camera.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/ui/sports/parts/input_guide.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/world_graphics.h"
#include "engine/core/promised.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinSequenceInitializer);
REGISTER(TabsinStadiumRoot);
REGISTER(TabsinWork);

using ID = EffectTable::ID;

namespace {

/// The serve's touch guide stands on the right-hand pad button, which tosses the ball: this far right of its place at
/// the bottom of the screen and up from it.
constexpr Vec3 INPUT_NAVI_POSITION{180, 42, 0};

}  // namespace

TabsinMetaDataManager::TableAnchors TabsinStadiumRoot::tableAnchors() const {
    TabsinMetaDataManager::TableAnchors anchors{};
    // The loop stops at the shorter of the two lists, and an unset point leaves its anchor at the
    // initial value, so the result always has its full size.
    for (size_t i = 0; i < anchors.size() && i < tablePoints.size(); ++i) {
        if (tablePoints[i]) anchors[i] = tablePoints[i]->position();
    }
    return anchors;
}

TabsinMetaDataManager::NetAnchors TabsinStadiumRoot::netAnchors() const {
    TabsinMetaDataManager::NetAnchors anchors{};
    for (size_t i = 0; i < anchors.size() && i < netPoints.size(); ++i) {
        if (netPoints[i]) anchors[i] = netPoints[i]->position();
    }
    return anchors;
}

void TabsinStadiumRoot::SetActiveTables(bool active) const {
    for (const Ref<GameObject>& table : tables) {
        if (table) table->SetActive(active);
    }
}

void TabsinStadiumRoot::SetScore(int userPoint, int comPoint) const {
    // The digits run outwards to inwards for the user and the other way for the computer: 7
    // against 12 gives 7, 0, 1, 2. The text objects must be assigned in that order. Hundreds are
    // dropped.
    const std::array<int, 4> digits{userPoint % 10, userPoint / 10 % 10, comPoint / 10 % 10, comPoint % 10};
    for (size_t i = 0; i < digits.size() && i < scoreBoards.size(); ++i) {
        if (scoreBoards[i]) scoreBoards[i]->SetText(std::to_string(digits[i]));
    }
}

EffectTable::ID TabsinEffectOrganizer::ConvertSPEffectID(CharacterAlias::Id characterId) {
    using Who = CharacterAlias::Id;
    switch (characterId) {
        case Who::Tavrin:
        case Who::Ostrel: return ID::TABSIN_AURA_BLUE_LOOP;
        case Who::Corvy: return ID::TABSIN_AURA_YELLOW_LOOP;
        case Who::Lisse:
        case Who::Pimbo: return ID::TABSIN_AURA_PINK_LOOP;
        case Who::Korrin: return ID::TABSIN_AURA_GRAY_LOOP;
        // A character without a case gets the general blue aura instead of one of the table-tennis
        // ones.
        default: return ID::AURA_BLUE_LOOP;
    }
}

Ref<Fwk::EffectComponent> TabsinEffectOrganizer::GetSPEffect(CharacterAlias::Id characterId, int playerIndex) const {
    const ID id = ConvertSPEffectID(characterId);
    // A shared aura is looked up by player and any other by its id alone. The id comes from the
    // same conversion that registration uses, so the two must stay in step.
    return IsShared(id) ? GetPlayerEffect(id, playerIndex) : GetEffect(id, 0);
}

void TabsinEffectOrganizer::OnRegisterEffects() {
    for (const ID each :
         {ID::TIMING_SHOT_LOOP, ID::TABSIN_POWER_SHOT, ID::TABSIN_SPIN_SHOT, ID::TABSIN_CUT_SHOT, ID::TABSIN_SMASH,
          ID::TABSIN_SP_CUT_SHOT, ID::TABSIN_SP_SPIN_SHOT, ID::TABSIN_SP_SMASH_SHOT, ID::TABSIN_BALL_TABLE_HIT})
        Register(each, 1);
    for (const ID each : {ID::TABSIN_HITBACK, ID::TABSIN_SPMAX, ID::TABSIN_SP_END, ID::SWEAT_LOOP}) Register(each, 2);
    Register(ID::TABSIN_HIT, 1);
    Register(ID::TABSIN_BEST_HIT, 1);
    Register(ID::TABSIN_SURPRISE, 2);
    // The auras depend on who is playing, so the instance and its players must be set by now. An
    // empty player slot is skipped and gets no aura.
    const TabsinWork& work = *TabsinWork::instance();
    for (size_t index = 0; index < work.player.size(); ++index) {
        if (work.player[index]) RegisterForPlayer(ConvertSPEffectID(work.player[index]->characterId()), int(index));
    }
}

Task TabsinUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutTabsin, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    // The layout and the guide are filled in by the requests above, so nothing may touch them
    // before this wait ends.
    co_await WaitCreation();
    if (m_InputNavi) {
        m_InputNavi->SetActive(false);
        m_InputNavi->SetPos(INPUT_NAVI_POSITION);
    }
    if (!m_Layout) co_return;
    // Kept for SetTouchable and ActivateAllUI, which fade the whole HUD through this one group.
    m_Group = m_Layout->canvasGroup();
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetAllTurnOff();
    m_Layout->SetActiveAnnounce(false);
    SetOpeningInfo(*m_Layout);
    // Comes last so that the HUD stays hidden until OpenUI arrives, whatever the setup above has
    // switched on.
    DeactiveAllUI();
}

void TabsinUIOrganizer::Reset() {
    DeactiveAllUI();
    // The score is cleared even though the board has just been hidden, so the next opening starts
    // from a fresh one.
    if (m_Layout && Promised(m_Layout->scoreboard(), this)) m_Layout->scoreboard()->ResetScore();
}

void TabsinUIOrganizer::DeactiveAllUI() {
    // The guide is created apart from the layout, so it is hidden even when there is no layout.
    if (m_InputNavi) m_InputNavi->SetActive(false);
    if (!m_Layout) return;
    m_Layout->SetActiveAnnounce(false);
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetActive(false);
    for (const auto& rank : m_Layout->rankScore()) {
        if (Promised(rank, this)) rank->SetActive(false);
    }
    if (const auto evaluation = m_Layout->evaluation(); Promised(evaluation, this)) evaluation->SetActive(false);
    if (const auto combo = m_Layout->combo(); Promised(combo, this)) combo->SetActive(false);
    if (const auto pad = m_Layout->direction(); Promised(pad, this)) pad->SetActive(false);
    VisibleStaminaUI(false);
    if (const auto gauge = m_Layout->spGauge(); Promised(gauge, this)) gauge->SetActive(false);
    if (const auto sp = m_Layout->characterController(); Promised(sp, this)) {
        sp->SetActive(false);
        // Showing the button again does not make it usable: ActivateAllUI leaves this flag alone,
        // and SpecialGaugeFull is what sets it.
        sp->SetInteractableSPButton(false);
    }
}

// Shows the standing parts of the HUD. The announcement, the grade and the combo stay hidden, as
// they belong to single moments of play.
void TabsinUIOrganizer::ActivateAllUI() {
    if (!m_Layout) return;
    // Undoes an alpha of 0 left by SetTouchable(false), without which the parts switched on below
    // would stay invisible. The raycast flag is not touched here.
    if (Promised(m_Group, this)) m_Group->SetAlpha(1);
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetActive(true);
    const auto& ranks = m_Layout->rankScore();
    if (!ranks.empty() && ranks[0]) ranks[0]->SetActive(true);
    if (ranks.size() > 1 && ranks[1])
        ranks[1]->SetActive(SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter));
    if (const auto pad = m_Layout->direction(); Promised(pad, this)) pad->SetActive(true);
    // The special's gauge and button appear together, and neither does when the user's character
    // has not unlocked the special.
    const bool special = TabsinWork::instance() && TabsinWork::instance()->usableSpecial();
    if (const auto gauge = m_Layout->spGauge(); Promised(gauge, this)) gauge->SetActive(special);
    if (const auto sp = m_Layout->characterController(); Promised(sp, this)) sp->SetActive(special);
    // The stamina gauges follow a debug value, unlike the other parts here.
    VisibleStaminaUI(TabsinDebugMenu::GetDebugValue(DebugKey::VisibleStaminaUI));
}

void TabsinUIOrganizer::VisibleStaminaUI(bool visible) {
    if (!m_Layout) return;
    for (int index = 0; index < 2; ++index) {
        if (const auto gauge = m_Layout->GetStaminaGaugeController(index); Promised(gauge, this))
            gauge->SetActive(visible);
    }
}

// Fades the group instead of deactivating its parts, so each part keeps its own active state and
// the HUD comes back as it was. Raycasts are switched along with the alpha, so that an invisible
// HUD does not catch touches.
void TabsinUIOrganizer::SetTouchable(bool touchable) {
    if (!Promised(m_Group, this)) return;
    m_Group->SetAlpha(touchable ? 1.0f : 0.0f);
    m_Group->SetBlocksRaycasts(touchable);
}

// Maps each match message to the HUD parts it changes. Without a layout every message is dropped,
// those for the guide included. Payloads are tested after the cast, so a message of another type
// under the same id changes nothing.
void TabsinUIOrganizer::RecieveMessage(MessageData& data) {
    if (!m_Layout) return;
    using UI::Sports::Parts::InputNaviType;
    switch (data.id) {
        case TabsinMessageId::OpenUI: ActivateAllUI(); break;
        case TabsinMessageId::CloseUIWithoutAnnounce: {
            const bool letter = SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
            // Everything is hidden first and the scoreboard and rank scores are then shown again,
            // so a part added to DeactiveAllUI is covered here too. The second rank score returns
            // only in a challenge letter's match.
            DeactiveAllUI();
            if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetActive(true);
            if (!m_Layout->rankScore().empty() && Promised(m_Layout->rankScore()[0], this))
                m_Layout->rankScore()[0]->SetActive(true);
            if (letter && m_Layout->rankScore().size() > 1 && Promised(m_Layout->rankScore()[1], this))
                m_Layout->rankScore()[1]->SetActive(true);
            break;
        }
        case TabsinMessageId::StartServe:
            // Only the user, player 0, is shown the touch guide; the computer's serve needs no
            // hint.
            if (const auto* serve = data.As<ServeMessage>(); serve && serve->playerIndex == 0 && m_InputNavi) {
                m_InputNavi->SetActive(true);
                m_InputNavi->Play(InputNaviType::Touch);
            }
            break;
        case TabsinMessageId::StartServeToss:
            // Not filtered by player, since hiding a guide that is already hidden does no harm.
            if (m_InputNavi) m_InputNavi->SetActive(false);
            break;
        case TabsinMessageId::Evaluation:
            if (const auto* grade = data.As<EvaluationMessage>(); grade && Promised(m_Layout->evaluation(), this)) {
                m_Layout->evaluation()->SetActive(true);
                // The grade is converted by number, so both enums must keep the same values in the
                // same order.
                m_Layout->evaluation()->Play(UI::Common::EvaluationType(ToInt(grade->evaluationType)));
            }
            break;
        case TabsinMessageId::EnterSpecialMode:
            if (const auto* sp = data.As<SpecialMessage>(); sp && sp->targetPlayerIndex == 0) {
                if (const auto button = m_Layout->characterController(); Promised(button, this))
                    button->SetInteractableSPButton(false);
            }
            break;
        case TabsinMessageId::SpecialGaugeFull:
            if (const auto* sp = data.As<SpecialMessage>(); sp && sp->targetPlayerIndex == 0) {
                const bool special = TabsinWork::instance() && TabsinWork::instance()->usableSpecial();
                if (const auto button = m_Layout->characterController(); Promised(button, this))
                    button->SetInteractableSPButton(special);
            }
            break;
        case TabsinMessageId::StartSpecialProduction: SetTouchable(false); break;
        case TabsinMessageId::EndSpecialProduction: SetTouchable(true); break;
        case TabsinMessageId::ChangeServer:
            if (const auto* serve = data.As<ServeMessage>(); serve && Promised(m_Layout->scoreboard(), this)) {
                // Both sides are set each time, so the mark leaves the old server as it reaches
                // the new one. The index must be 0 or 1 for the subtraction to give the other
                // player.
                m_Layout->scoreboard()->SetPlayerTurn(serve->playerIndex, true);
                m_Layout->scoreboard()->SetPlayerTurn(1 - serve->playerIndex, false);
            }
            break;
        default: break;
    }
}

void TabsinMessageSender::BroadcastGameEndMessage(int winnerIndex) {
    m_GameEndMessage.playerIndex = winnerIndex;
    MessageSender::Broadcast(m_GameEndMessage);
}

void TabsinMessageSender::BroadcastAddPointMessage(int playerIndex, bool isSpModeByOpponentPlayer,
                                                   bool isSpModeByMySelf, bool isSmash) {
    // The message object is reused from point to point, so every field is written each time; one
    // left out would carry the last point's value.
    m_AddPointMessage.playerIndex = playerIndex;
    m_AddPointMessage.isSpModeByOpponentPlayer = isSpModeByOpponentPlayer;
    m_AddPointMessage.isSpModeByMySelf = isSpModeByMySelf;
    m_AddPointMessage.isSmash = isSmash;
    MessageSender::Broadcast(m_AddPointMessage);
}

void TabsinMessageSender::BroadcastHitBallToPlayerMessage(int playerIndex) {
    m_HitBallToPlayerMessage.playerIndex = playerIndex;
    MessageSender::Broadcast(m_HitBallToPlayerMessage);
}

void TabsinMessageSender::BroadcastEvaluationMessage(EvaluationType type) {
    m_EvaluationMessage.evaluationType = type;
    MessageSender::Broadcast(m_EvaluationMessage);
}

void TabsinMessageSender::BroadcastServeMessage(int messageId, int playerIndex) {
    // One message object serves several serve events, so the id has to be set along with the
    // player before each sending.
    m_ServeMessage.id = messageId;
    m_ServeMessage.playerIndex = playerIndex;
    MessageSender::Broadcast(m_ServeMessage);
}

void TabsinMessageSender::SendServeMessage(Ref<GameObject> target, int messageId, int playerIndex) {
    // Leaves before the shared message is changed, so a missing target has no effect at all.
    if (!target) return;
    m_ServeMessage.id = messageId;
    m_ServeMessage.playerIndex = playerIndex;
    MessageSender::Send(target, m_ServeMessage);
}

void TabsinWork::OnCreate() {
    // Set before the components are added, so that code run while they start can already reach the
    // work object.
    s_Instance = this;
    m_CameraOrganizer = gameObject()->GetOrAddComponent<TabsinCameraOrganizer>();
    m_DebugView = gameObject()->GetOrAddComponent<TabsinDebugView>();
    m_DebugView->Initialize();
    // The table doubles as the list of known lessons: an id outside this range has no entry, and
    // the lookups below treat it as having nothing to open.
    for (int id = FIRST_TUTORIAL; id <= LAST_TUTORIAL; ++id) m_TutorialOpenTable[id] = false;
}

void TabsinWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    if (m_DebugView) Destroy(m_DebugView);
    // Cleared only if it still points here, so a work object that has since taken over is not
    // lost.
    if (s_Instance.get() == this) s_Instance = nullptr;
}

bool TabsinWork::usableSpecial() const {
    const Ref<TabsinPlayer> own = user();
    return own && own->IsUnlockSpAction(SportsAlias::Id::Tabsin);
}

void TabsinWork::OpenTutorial(int id, LessonSubjects subjects) {
    const auto found = m_TutorialOpenTable.find(id);
    if (found == m_TutorialOpenTable.end() || found->second) return;
    // Marked before the event goes out, so a second request for the same lesson, even one made
    // during the sending, stops at the check above.
    found->second = true;
    SportsUtility::SendTutorialEvent(id, std::move(subjects));
}

LessonSubjects TabsinWork::pad() const {
    const auto layout = m_UIOrganizer->layout();
    // An empty list stands for a HUD that is not ready. The organizer itself must exist, as it is
    // used without a check.
    if (!layout || !layout->direction()) return {};
    return {layout->direction()->transform()};
}

LessonSubjects TabsinWork::scoreboard() const {
    const auto layout = m_UIOrganizer->layout();
    if (!layout || !layout->scoreboard()) return {};
    return {layout->scoreboard()->transform()};
}

bool TabsinWork::IsOpenTutorial(int id) const {
    const auto found = m_TutorialOpenTable.find(id);
    // An unknown id counts as already open, which matches OpenTutorial ignoring it: a caller
    // looking for a lesson still to come passes over it.
    return found == m_TutorialOpenTable.end() || found->second;
}

}  // namespace App::Sports::Tabsin
