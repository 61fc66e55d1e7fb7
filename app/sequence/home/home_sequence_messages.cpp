// The states that are one popup: news of an unlock, and the explanations.

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/general/alias_organizer.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sequence/home/home_voices.h"
#include "app/sound/cri_sound_manager.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/sp_action.pb.h"

namespace App::Home {
namespace {

using Character = CharacterAlias::Id;
using HomeConstants::GUIDE_DUE;
using HomeConstants::GUIDE_NONE;
using HomeConstants::GUIDE_SHOWN;

// Runs the states that consist of a single popup. Their update methods are called repeatedly and
// return early until TakeWindowTurn lets them through, then fill the window, attach what happens
// on closing and open it. The closing callback usually records in the save data that the message
// was shown and calls Dispatch, in that order, because the next choice reads those values. Simple
// messages share UpdateGuidePopup or the OK window; the special action, boss and gold medal popups
// have windows of their own.
constexpr int PICTURE_COLLECTION_BUTTON = 0;

/// By rank; the first has no message.
constexpr std::array m_GoldMedalTextId{0, 6490, 6500, 6510, 6520, 6530, 6540, 6550, 6560, 6570};

constexpr std::pair<Character, int> m_BossGetMainTextId[] = {
    {Character::Stelvix, 6230}, {Character::Mordax, 6240}, {Character::Vorlune, 6250}, {Character::Tessaly, 6260},
    {Character::Pimbo, 6270},   {Character::Quenth, 6280}, {Character::Tazzle, 6290},  {Character::Harlo, 6300},
};

/// The status of this guide is the character who is to be announced.
Character JoiningBoss() {
    return Character{Save::GetEventGuideId(EventGuideId::BossGet)};
}

void SetJoiningBoss(Character boss) {
    Save::SetEventGuideId(EventGuideId::BossGet, ToInt(boss));
}

// A character without an entry in the table gets a fixed placeholder text instead of an error.
std::string JoinText(Character boss) {
    for (const auto& [character, textId] : m_BossGetMainTextId) {
        if (character == boss) return GetText(textId);
    }
    return "No Text";
}

// The button's callback keeps a reference to the element, so the element must outlive the open
// popup; the members passed in here do. The callback runs onClosed through Close, not directly on
// the click.
template <class Popup>
void OpenOkPopup(HomeElement<Popup>& popup, int titleTextId, const std::string& mainText, Callback<> onClosed) {
    popup->SetTitleText(GetText(titleTextId));
    popup->SetMainText(mainText);
    popup->onClickButtonOk = Bind(&popup, [&popup, onClosed] { popup->Close(onClosed); });
    popup->Open();
}

}  // namespace

void HomeSequence::StateUnlockSpActionUpdate() {
    if (!TakeWindowTurn(IsLoadWindowGetSpActionPopupUI())) return;
    const auto& action = MasterDataManager::instance().spAction().GetRecord(m_UnlockSpAction);
    m_WindowGetSpActionPopup->SetCharacterId(ToInt(Character::Tavrin));
    m_WindowGetSpActionPopup->SetTextTitle(GetText(TEXT_SP_ACTION_LEARNED));
    m_WindowGetSpActionPopup->SetTextMain(GetText(action.masteredtextid()));
    m_WindowGetSpActionPopup->SetTextSports(GetText(action.conditionstextid()));
    // Clicks are enabled only when the window has finished opening, and disabled again on the
    // first press of the close button, so a second press can't run the closing twice.
    m_WindowGetSpActionPopup->Open(Bind(this, [] {
        SetClicksEnabled(true);
        HomeUtility::PlaySpWindowVoice();
    }));

    const auto learn = [this] {
        // Takes the id and leaves 0 in the member, so the same action is not unlocked again from a
        // stale value.
        UnlockSpAction(std::exchange(m_UnlockSpAction, 0));
        Perform(NetWorkUnlockSpAction());
    };
    m_WindowGetSpActionPopup->onClickButtonClose = Bind(this, [this, learn] {
        SetClicksEnabled(false);
        m_WindowGetSpActionPopup->Close(Bind(this, learn));
    });
    m_Layout->ReflectSymbol_StageAndQuestClearEventBefore();
}

void HomeSequence::StateUnlockSpActionExit() {
    DestroyWindowGetSpActionPopupUI();
}

// Dispatch waits for the network check, so the next state is chosen only after that has finished.
Task HomeSequence::NetWorkUnlockSpAction() {
    co_await AliasOrganizer::instance().CheckSpActionWithNetwork();
    Dispatch();
}

void HomeSequence::StateNortifyBossGetEnter() {
    // Pimbo and Quenth join together, and are announced in that order.
    if (JoiningBoss() == Character::Quenth) SetJoiningBoss(Character::Pimbo);
    CreateWindowCharacterPopupUI();
}

void HomeSequence::StateNortifyBossGetUpdate() {
    if (!TakeWindowTurn(bool(m_WindowCharacterPopup))) return;
    m_WindowCharacterPopup->Initialize(false);
    m_WindowCharacterPopup->SetImage(JoiningBoss());
    OpenOkPopup(m_WindowCharacterPopup, TEXT_BOSS_JOINS_TITLE, JoinText(JoiningBoss()),
                Bind(this, &HomeSequence::OnBossGetClosed));
}

// After Pimbo the state is not left: the status becomes Quenth, and a phase of 0 lets
// StateNortifyBossGetUpdate open the window once more. After any other character the status is
// emptied, so that ChooseArrivalState stops returning here.
void HomeSequence::OnBossGetClosed() {
    m_WindowCharacterPopup->Release();
    if (JoiningBoss() == Character::Pimbo) {
        SetJoiningBoss(Character::Quenth);
        m_WindowPhase = 0;
    } else {
        SetJoiningBoss(Character::None);
        Dispatch();
    }
}

// Counts the titles whose gold medal rate has been reached and uses that number as an index into
// the message table. Three reached titles give rank 3 and text 6510. The table has ten entries, so
// twelve reached titles are capped at rank 9, text 6570.
int HomeSequence::CalcGoldMedalMessageRank() {
    // The fraction is cut off, so a rate of 49.9 does not yet reach a condition of 50.
    const int rate = static_cast<int>(Save::GetGoldMedalRate());
    const auto reached =
        std::ranges::count_if(MasterDataManager::instance().alias().records(), [rate](const auto& title) {
            return title.conditionstype() == ToInt(AliasOrganizer::ConditionsType::GoldMedalRate) &&
                   title.conditionsnum() <= rate;
        });
    return std::min<int>(reached, m_GoldMedalTextId.size() - 1);
}

void HomeSequence::StateGoldMedalMessageUpdate() {
    if (!TakeWindowTurn(bool(m_WindowGoldMedalPopup))) return;
    const int rank = CalcGoldMedalMessageRank();
    // The rank is captured when the window opens, so the one that is stored is the one whose text
    // was shown.
    const auto markShown = [this, rank] {
        Save::SetGoldMedalMessageRank(rank);
        Dispatch();
    };
    m_WindowGoldMedalPopup->Initialize();
    OpenOkPopup(m_WindowGoldMedalPopup, TEXT_GOLD_MEDAL_TITLE, GetText(m_GoldMedalTextId[rank]), Bind(this, markShown));
}

// One popup explains both badges and titles, so both guides are marked. ChooseArrivalState tests
// only BadgeExplain.
void HomeSequence::StateBadgeAndAliasExplainUpdate() {
    if (!TakeWindowTurn(bool(m_WindowButtonExplainPopup))) return;
    const auto markShown = [this] {
        Save::SetEventGuideId(EventGuideId::AliasExplain, GUIDE_SHOWN);
        Save::SetEventGuideId(EventGuideId::BadgeExplain, GUIDE_SHOWN);
        Dispatch();
    };
    m_WindowButtonExplainPopup->Initialize();
    m_WindowButtonExplainPopup->SetImageNo(PICTURE_COLLECTION_BUTTON);
    OpenOkPopup(m_WindowButtonExplainPopup, MESSAGE_BADGES_AND_TITLES.titleTextId,
                GetText(MESSAGE_BADGES_AND_TITLES.mainTextId), Bind(this, markShown));
}

void HomeSequence::StateAreaProgressWindowUpdate() {
    if (!TakeWindowTurn(bool(m_WindowAreaProgress))) return;
    // The window is the same one the footer button opens, and the player has to be able to operate
    // it, so clicks are on while it is open and off again when it closes.
    SetClicksEnabled(true);
    PlaySound(UISound::WindowOpen);
    OpenAreaProgressButton(Bind(this, [this] {
        SetClicksEnabled(false);
        Save::SetEventGuideId(EventGuideId::AreaProgressWindow, GUIDE_NONE);
        Dispatch();
    }));
}

// Shared by the messages that need nothing more than their guide updated and a new choice made
// afterwards.
void HomeSequence::UpdateGuidePopup(Message message, EventGuideId eventGuideId) {
    UpdateOkPopUpWindowWithEventGuideIdReflect(message, eventGuideId, Bind(this, &HomeSequence::Dispatch));
}

void HomeSequence::StateFirstClearUpdate() {
    UpdateGuidePopup(MESSAGE_FIRST_CLEAR, EventGuideId::FirstClear);
}

void HomeSequence::StateFirstFailUpdate() {
    UpdateGuidePopup(MESSAGE_FIRST_FAIL, EventGuideId::FirstFail);
}

void HomeSequence::StateSpActionExplainUpdate() {
    UpdateGuidePopup(MESSAGE_SP_ACTIONS, EventGuideId::SpActionExplain);
}

void HomeSequence::StateCharacterSelectExplainUpdate() {
    UpdateGuidePopup(MESSAGE_CHARACTER_SELECT, EventGuideId::CharacterSelectExplain);
}

// The sound belongs to entering the state; in the update it would be requested again on each call
// while the popup is waiting.
void HomeSequence::StateEndingEnter() {
    PlaySe(SeAlias::Id::SE_SYSTEM_MAP_ENDINGCLEAR);
}

void HomeSequence::StateEndingUpdate() {
    UpdateGuidePopup(MESSAGE_ENDING, EventGuideId::Ending);
}

void HomeSequence::StateChallengeExplainUpdate() {
    if (!TakeWindowTurn(bool(m_WindowYesNoPopup))) return;
    OpenQuestion(MESSAGE_CHALLENGE, TEXT_OK, TEXT_CANCEL);
    // Both buttons get the same callback, so either answer closes the window and leads on in the
    // same way.
    m_WindowYesNoPopup->onClickButtonYes = m_WindowYesNoPopup->onClickButtonNo = CloseYesNoPopupThen(Bind(this, [this] {
        Save::SetEventGuideId(EventGuideId::ChallengeExplain, GUIDE_DUE);
        Dispatch();
    }));
}

// No guide is updated here, so this popup leaves no mark of its own in the save data.
void HomeSequence::StateDailyChallengeExplainUpdate() {
    UpdateOkPopUpWindow(MESSAGE_DAILY_CHALLENGE, Bind(this, &HomeSequence::Dispatch));
}

// Closing this message leads to the target stage through a fade instead of a new choice by
// Dispatch.
void HomeSequence::StateTpBoost0ExplainUpdate() {
    UpdateOkPopUpWindowWithEventGuideIdReflect(MESSAGE_TP_BOOST, EventGuideId::TpBoost0Explain,
                                               Bind(this, &HomeSequence::FadeOutToTargetStage));
}

// Ends without Dispatch: the guide is set to its own highest status, the map returns to Input, and
// GotoNextStage then runs from that state.
void HomeSequence::StateNextStageExplainUpdate() {
    UpdateOkPopUpWindow(MESSAGE_NEXT_STAGE, Bind(this, [this] {
                            Save::SetEventGuideId(EventGuideId::NextStageExplain, HomeConstants::GetEventGuideStatusMax(
                                                                                      EventGuideId::NextStageExplain));
                            m_State.ChangeState(State::Input);
                            GotoNextStage();
                        }));
}

}  // namespace App::Home
