/*
 * Runs the details window of one challenge letter. Initialize copies the letter into the model,
 * starts loading the sport's picture and fills the view, while the picture follows when its load
 * is done. The buttons then either end the window through submitted, disposed or canceled, or open
 * a helper window on top of it. The character shown is worked out from the fixed character, the
 * stage's clear state and the saved index, so a change in the save data appears only after another
 * Refresh.
 */
#include "app/data/alias/se_alias.h"
#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/challenge_letter_box/ui_challenge_letter_box.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "app/ui/common/windows/ui_window_how_to_play.h"
#include "app/ui/sports_before/ui_sports_before.h"
#include "app/ui/sports_before/ui_window_chara_select.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sports.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::ChallengeLetterBox {
namespace {

constexpr int TEXT_STAGE = 3450;
constexpr int TEXT_DISPOSE = 3590;
constexpr int TEXT_CORRUPTED = 3600;
// Number of character slots offered when the letter fixes no character; slot indices therefore run
// from 0 to 4.
constexpr int SLOT_COUNT = 5;
constexpr int RULE_NORMAL = 1;
constexpr Color WHITE = Color::Hex(0xFFFFFF);

const masterData::stageRecord* StageOf(const ListViewItemData& data) {
    return MasterDataManager::instance().stage()[data.stageId];
}

bool IsExtra(const ListViewItemData& data) {
    const auto* stage = StageOf(data);
    // A missing stage record counts as not extra, so the lookup needs no check at the call site.
    return stage && stage->rule() != RULE_NORMAL;
}

int CurrentIndex(const ListViewItemData& data) {
    // The saved index counts only once the stage is cleared. With a saved index of 3, a cleared
    // stage gives 3 and an uncleared one gives 0, the sport's first character.
    return AppSaveDataUtility::IsStageAndQuestClear(data.stageId)
               ? AppSaveDataUtility::GetSelectedCharacterIndex(SportsAlias::Id(data.sportsId))
               : 0;
}

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER_UI(UIChallengeLetterBoxWindowDetailsWindow);

CharacterAlias::Id UIChallengeLetterBoxWindowDetailsWindowModel::GetCharacterId() const {
    // The fixed character wins before any save data is read.
    if (fixedCharacterId != CharacterAlias::Id::None) return fixedCharacterId;
    return SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(SportsAlias::Id(data.sportsId), CurrentIndex(data));
}

void UIChallengeLetterBoxWindowDetailsWindowView::Refresh() {
    const ListViewItemData& data = m_Model->data;
    m_ImageFlag->SetZorCode(data.zorCode);
    m_TextZorCode->SetText(data.zorCode);
    m_TextPlayerName->SetText(data.playerName);
    m_TextRecord->SetText(data.record);
    m_TextSportsName->SetText(data.sportsName);
    m_TextTitleName->SetText(data.titleName);
    m_TextSportsGrade->SetText(BeforeMatch::GradeStars(data.stageGrade));
    m_TextStageName->SetText(GetText(TEXT_STAGE) + " " + data.stageName);
    m_CharacterIcon->SetCharacterId(m_Model->GetCharacterId(), WHITE);
    m_PictgramIcon->SetSportsId(data.sportsId);
    m_ProfileIcon->Setup(data.profileIconId);
    m_NodeCorrupted->SetActive(data.isCorrupted);
}

void UIChallengeLetterBoxWindowDetailsWindowView::ShowPicture(std::shared_ptr<Texture> texture) {
    m_RawImageSports->SetTexture(std::move(texture));
}

void UIChallengeLetterBoxWindowDetailsWindowController::Initialize(const ListViewItemData& data,
                                                                   CharacterAlias::Id fixedCharacterId) {
    m_Model->data = data;
    m_Model->fixedCharacterId = fixedCharacterId;
    const std::string sport = SportsDataUtility::GetSportsIdName(SportsAlias::Id(data.sportsId));
    // The bool is formatted with {:d} and becomes the last digit: a normal stage of sport X asks
    // for gui_ss_X00, an extra stage for gui_ss_X01.
    StartTask(LoadPicture(fmt::format("Prefabs/UI/SportsBefore/gui_ss_{}0{:d}", sport, IsExtra(data))));
    m_View->closeButton()->onClickButton = Bind(this, [this] {
        // The callback comes before Close so that listeners get the letter while the window is
        // still up.
        canceled(m_Model->data);
        Close();
    });
    // Has to follow both model assignments, since GetCharacterId reads the letter as well as the
    // fixed character.
    m_View->Refresh();
}

Task UIChallengeLetterBoxWindowDetailsWindowController::LoadPicture(std::string address) {
    // Releases the previous letter's picture first; once the member is overwritten, its handle
    // could no longer be unloaded from here.
    Fwk::ResourceOrganizer::Unload(m_ResourceHandle);
    m_ResourceHandle = Fwk::ResourceOrganizer::Load<Texture>(address);
    // The local copy remembers which load this coroutine belongs to, because the member may be
    // replaced during the wait.
    const Fwk::ResourceHandlePtr handle = m_ResourceHandle;
    co_await Until([handle] { return handle->isDone(); });
    // If Initialize ran again meanwhile, the handles differ and the old picture is dropped. A load
    // that ends without a texture leaves the view as it was.
    if (handle == m_ResourceHandle && handle->asset<Texture>()) m_View->ShowPicture(handle->asset<Texture>());
}

void UIChallengeLetterBoxWindowDetailsWindowController::OnDestroy() {
    Fwk::ResourceOrganizer::Unload(m_ResourceHandle);
    UIController::OnDestroy();
}

void UIChallengeLetterBoxWindowDetailsWindowController::Open(Callback<> onOpened) {
    // Without a view nothing opens, and neither `opened` nor `onOpened` is called.
    if (!m_View) return;
    PlaySe(SeAlias::Id::SE_SYSTEM_WINDOW_OPEN);
    UIController::Open(Bind(this, [this, onOpened] {
        opened();
        onOpened();
    }));
}

void UIChallengeLetterBoxWindowDetailsWindowController::Close(Callback<> onClosed) {
    // As in Open, a missing view means that no callback runs, so callers must not rely on
    // `onClosed` in that case.
    if (!m_View) return;
    UIController::Close(Bind(this, [this, onClosed] {
        closed();
        onClosed();
    }));
}

void UIChallengeLetterBoxWindowDetailsWindowController::AskConfirmation(int textId, Callback<> onYes) {
    // The confirmation window is shared by several questions, so its text and both handlers are
    // set anew each time; otherwise an earlier question's action would run.
    auto& window = *m_ConfirmationWindow;
    window.SetText(Common::ConfirmationTextType::Confirmation, GetText(textId));
    window.onClickButtonNo = Bind(this, [this] { m_ConfirmationWindow->Close(); });
    window.onClickButtonYes = Bind(this, [this, onYes] {
        onYes();
        // The details window closes from the confirmation's own close callback, which keeps the
        // two closings in sequence.
        m_ConfirmationWindow->Close(Bind(this, [this] { Close(); }));
    });
    window.SetActive(true);
    window.Open();
}

void UIChallengeLetterBoxWindowDetailsWindowController::OnClickDecide() {
    // AcceptClick gets no sound here because the OK sound is played by hand at the end.
    if (!AcceptClick(UISound::None)) return;
    if (m_Model->data.isCorrupted) {
        // The yes action is empty: a corrupted letter is not submitted, and a yes just closes both
        // windows.
        AskConfirmation(TEXT_CORRUPTED, {});
    } else {
        submitted(m_Model->data);
        Close();
    }
    PlaySe(SeAlias::Id::SE_SYSTEM_OK);
}

void UIChallengeLetterBoxWindowDetailsWindowController::OnClickDispose() {
    if (!AcceptClick(UISound::Decide)) return;
    // The letter is disposed of only after a yes; `disposed` reads the model then, not at the
    // click.
    AskConfirmation(TEXT_DISPOSE, Bind(this, [this] { disposed(m_Model->data); }));
}

void UIChallengeLetterBoxWindowDetailsWindowController::OnClickCharacterSelect() {
    if (!AcceptClick(UISound::Decide)) return;
    const ListViewItemData& data = m_Model->data;
    const auto sport = SportsAlias::Id(data.sportsId);
    // A fixed character leaves one slot, so the loop below and the highest selectable index both
    // shrink with it.
    const int count = m_Model->fixedCharacterId != CharacterAlias::Id::None ? 1 : SLOT_COUNT;
    std::map<int, const masterData::characterParameterRecord*> records;
    // Indexes this sport's parameter rows by character. emplace keeps the first row if a character
    // has several, and the pointers are used only within this call.
    for (const auto& row : MasterDataManager::instance().characterParameter().records())
        if (row.sportsid() == data.sportsId) records.emplace(row.characterid(), &row);
    auto& window = *m_CharacterSelectWindow;
    window.SetMaxCharacterCount(count);
    window.SetSportsId(data.sportsId);
    window.SetTextSportsName(data.sportsName);
    std::vector<BeforeMatch::CharacterData> characters;
    for (int k = 0; k < count; ++k) {
        const CharacterAlias::Id id =
            count == 1 ? m_Model->fixedCharacterId : SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(sport, k);
        window.SetIconSilhouette(k, false);
        window.SetIconCharacter(k, id);
        window.SetTextCharaSelect(k, CharacterDataUtility::GetJapanName(id));
        // A character without a parameter row still gets its icon and name but adds no entry, so
        // `characters` can be shorter than `count`.
        if (const auto found = records.find(ToInt(id)); found != records.end()) characters.emplace_back(*found->second);
    }
    // Keeps the preselected slot in range: a saved index of 3 stays 3 with five slots but becomes
    // 0 with one.
    window.Setup(std::move(characters), std::min(CurrentIndex(data), count - 1));
    window.onClickButtonDecide = Bind(this, [this, sport](int index) {
        AppSaveDataUtility::SetSelectedCharacterIndex(sport, index);
        // The index must be saved first, because Refresh finds the character through the save
        // data.
        m_View->Refresh();
    });
    window.SetActive(true);
    window.Open();
}

void UIChallengeLetterBoxWindowDetailsWindowController::OnClickHelp() {
    if (!AcceptClick(UISound::Decide)) return;
    const ListViewItemData& data = m_Model->data;
    const auto sport = SportsAlias::Id(data.sportsId);
    auto& window = *m_HowToPlayWindow;
    window.SetSportsId(data.sportsId);
    window.SetTextSportsTitle(data.sportsName);
    if (const auto* row = MasterDataManager::instance().sports()[data.sportsId]) {
        // The character that would be played decides which of the sport's two rule texts is shown.
        const bool unlocked = AppSaveDataUtility::IsUnlockSpAction(sport, m_Model->GetCharacterId(), false);
        window.SetTextDescription(GetText(unlocked ? row->rulenametextid2() : row->rulenametextid1()));
    }
    window.SetActive(true);
    window.Open();
}

}  // namespace App::UI::ChallengeLetterBox
