/*
 * Runs the challenge letter inbox from loading to leaving. The letters arrive through
 * ConnectFinish while Setup builds the windows, and Setup waits for both before it fills the list.
 * MakeChallengeLetterParameter joins letters with their senders' details, at the start and again
 * after a letter is deleted. The click handlers share m_IsDecided as a lock: the first click takes
 * it, and it is released when the work ends with the player still on this screen. It stays taken
 * when the screen is being left.
 */
#include "app/sequence/challenge_letter_box/challenge_letter_box.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/sports/common/sports_boot.h"
#include "app/ui/challenge_letter_box/ui_challenge_letter_box.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "app/ui/common/windows/ui_window_how_to_play.h"
#include "app/ui/sports_before/ui_window_chara_select.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence {
namespace {

// Ids run from 1 up to and including this number, so a character with a higher id gets no voice
// loaded here until it is raised.
constexpr int CHARACTER_COUNT = 24;
constexpr int DETAILS_LAYER = 21;
constexpr int WINDOW_LAYER = 50;
constexpr int TEXT_NOT_AVAILABLE = 901090;

}  // namespace

REGISTER(ChallengeLetterBox);

// The sender dictionary is created once and shared by pointer with each parameter made later, so
// details fetched for one list are still known for the next.
ChallengeLetterBox::ChallengeLetterBox()
    : m_Service(ChallengeLetterService::CreateServer()),
      m_AccountDictionary(std::make_shared<std::map<std::string, SenderDetails>>()) {}

ChallengeLetterBox::~ChallengeLetterBox() = default;

void ChallengeLetterBox::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    ChallengeLetterBoxBootParameter standIn;
    // Has to happen before ConnectFinish, which asks m_Service for its letters. Without the
    // parameter the server's service stays in place.
    if (BootStrapUtl::TryGetParameter(ChallengeLetterBoxBootParameter::KEY, parameters, standIn))
        m_Service = ChallengeLetterService::CreateStandIn(standIn.letters, standIn.details);
}

void ChallengeLetterBox::ConnectFinish(const std::any& response, bool success) {
    // A failed answer opens an empty inbox rather than leaving the screen waiting.
    ChallengeLetterList list = success ? ChallengeLetterService::FromAnswer(response) : ChallengeLetterList{};
    // Letters held by the service win over the answer, even over a failed one.
    if (auto standIn = m_Service->GetLetters()) list = std::move(*standIn);
    m_PlayedCount = list.playCount;
    MakeChallengeLetterParameter(std::move(list.letters));
}

void ChallengeLetterBox::MakeChallengeLetterParameter(std::vector<ChallengeLetter> letters, Callback<> onMade) {
    // Collects each missing sender once. With B already known, letters from A, B and A ask for A
    // alone.
    std::vector<std::string> unknown;
    for (const auto& letter : letters)
        if (!m_AccountDictionary->contains(letter.senderAccountId) &&
            std::ranges::count(unknown, letter.senderAccountId) == 0)
            unknown.push_back(letter.senderAccountId);
    // Holds copies of the letters and the callback, because it may run long after this function
    // has returned.
    const auto make = [this, letters, onMade] {
        m_ChallengeLetterParameter = ChallengeLetterParameter{letters, m_AccountDictionary};
        onMade();
    };
    // With every sender known no request is made, and onMade runs before this function returns.
    if (unknown.empty()) return make();
    m_Service->GetDetails(unknown, Bind(this, [this, make](std::vector<SenderDetails> details) {
                              // The move itself happens inside the assignment, after the key has
                              // been read, so accountId is still intact as the key. A sender left
                              // out of the answer stays unknown and is asked for again next time.
                              for (auto& sender : details) (*m_AccountDictionary)[sender.accountId] = std::move(sender);
                              make();
                          }));
}

void ChallengeLetterBox::OnCreate() {
    ScreenBase::OnCreate();
    for (int id = 1; id <= CHARACTER_COUNT; ++id) {
        const auto character = CharacterAlias::Id(id);
        if (!Sports::CharacterUtility::IsUseCharacterVoice(character)) continue;
        // The name is kept so that OnDestroy unloads exactly the sheets loaded here.
        m_VoiceSheets.push_back(Sound::SoundVoice::GetSheetName(character));
        CRISoundManager::instance().LoadCueSheet(m_VoiceSheets.back());
    }
}

void ChallengeLetterBox::OnDestroy() {
    for (auto& handle : m_ResourceHandles) UIOrganizer::ReleaseUI(handle);
    m_ResourceHandles.clear();
    // The sound manager may already be gone when the game shuts down.
    if (CRISoundManager::isExistInstance())
        for (const auto& sheet : m_VoiceSheets) CRISoundManager::instance().UnloadCueSheet(sheet);
    ScreenBase::OnDestroy();
}

Task ChallengeLetterBox::CreateUI() {
    // The callback may run after create has returned, so it holds the window by reference; that
    // works because each one passed in is a member, not a local.
    const auto create = [this]<class T>(Ref<T>& ui, const AssetAddress& path, int layer) {
        const auto keep = [this, &ui, layer](Ref<T> created) {
            ui = created;
            // Only the inbox itself is on the default layer; the other windows start hidden until
            // they are opened.
            ui->SetActive(layer == UILayerOrganizer::Default);
            ++m_CreatedCount;
        };
        m_ResourceHandles.push_back(UIOrganizer::CreateUI<T>(path, Bind(this, keep), layer));
    };
    create(m_ChallengeLetterBox, UI::ChallengeLetterBox::UIChallengeLetterBoxController::PATH,
           UILayerOrganizer::Default);
    create(m_DetailsWindow, UI::ChallengeLetterBox::UIChallengeLetterBoxWindowDetailsWindowController::PATH,
           DETAILS_LAYER);
    create(m_CharacterSelectWindow, UI::BeforeMatch::UIWindowCharaSelectController::PATH, WINDOW_LAYER);
    create(m_ConfirmationWindow, UI::Common::UIWindowConfirmationController::PATH, WINDOW_LAYER);
    create(m_HowToPlayWindow, UI::Common::UIWindowHowToPlayController::PATH, WINDOW_LAYER);
    // Each create call adds one handle and each finished window adds one to the count, so five of
    // both ends the wait. The comparison comes after the last create call, so it does not matter
    // whether a callback ran early or late.
    co_await Until([this] { return m_CreatedCount == std::ssize(m_ResourceHandles); });
}

// Needs CreateUI to have finished, since it uses all five windows.
void ChallengeLetterBox::WireWindows() {
    m_DetailsWindow->SetCharacterSelectWindow(m_CharacterSelectWindow);
    m_DetailsWindow->SetConfirmationWindow(m_ConfirmationWindow);
    m_DetailsWindow->SetHowToPlayWindow(m_HowToPlayWindow);
    m_ChallengeLetterBox->SetConfirmationWindow(m_ConfirmationWindow);
    m_ChallengeLetterBox->SetDetailsWindow(m_DetailsWindow);
    m_ChallengeLetterBox->canceled = Bind(this, &ChallengeLetterBox::OnClickCanceled);
    m_ChallengeLetterBox->closed = Bind(this, &ChallengeLetterBox::GoToHome);
    m_ChallengeLetterBox->disposed = Bind(this, &ChallengeLetterBox::OnClickDisposed);
    m_ChallengeLetterBox->submitted = Bind(this, &ChallengeLetterBox::OnClickSubmitted);
}

Task ChallengeLetterBox::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    auto& common = UI::Common::CommonUIOrganizer::instance();
    co_await common.CreateCommonUI();
    const auto tips = common.tips();
    if (tips) tips->SetActive(true);
    co_await CreateUI();
    WireWindows();
    // ConnectFinish can come before or after this point, and it may itself wait for sender
    // details. Initialize below reads the parameter, so it must exist by then.
    co_await Until([this] { return m_ChallengeLetterParameter.has_value(); });
    // Loading that ends early still waits for the tips' timer; without tips this passes at once.
    co_await Until([tips] { return !tips || tips->IsTimeoutLimitTimer(); });
    const auto* grade = MasterDataManager::instance().accountGrade()[AppSaveDataUtility::GetAccountGrade()];
    // A grade with no record allows no plays.
    m_PlayableCount = grade ? grade->letternum() : 0;
    m_ChallengeLetterBox->Initialize(*m_ChallengeLetterParameter, m_PlayedCount, m_PlayableCount);
    // Set last, when the windows are wired and the list is filled.
    m_Initialized = true;
}

// Reports false at once when no row is new, and true once the service has answered, so the caller
// knows whether its rows need redrawing.
void ChallengeLetterBox::DropIsNew(std::vector<ListViewItemData> dataList, Callback<bool> finished) {
    std::vector<std::string> matchIds;
    for (const auto& data : dataList)
        if (data.isNew) matchIds.push_back(data.matchId);
    if (matchIds.empty()) return finished(false);
    m_Service->DropIsNew(matchIds, Bind(this, [finished] { finished(true); }));
}

void ChallengeLetterBox::OnClickCanceled(const ListViewItemData& data) {
    // exchange sets the lock and returns its old value in one step, so a second tap during the
    // work is ignored.
    if (std::exchange(m_IsDecided, true)) return;
    // Copied because the callback may run after the row that data refers to has gone.
    const std::string matchId = data.matchId;
    DropIsNew({data}, Bind(this, [this, matchId](bool dropped) {
                  if (dropped) {
                      // Changes the rows already on screen, which saves fetching the list again.
                      for (auto& row : m_ChallengeLetterBox->dataList())
                          if (row.matchId == matchId) row.isNew = false;
                      m_ChallengeLetterBox->RefreshList();
                  }
                  // Released whether or not anything was dropped; otherwise the inbox would ignore
                  // further clicks.
                  m_IsDecided = false;
              }));
}

void ChallengeLetterBox::OnClickDisposed(const ListViewItemData& data) {
    if (std::exchange(m_IsDecided, true)) return;
    // The lock is released by DeleteChallengeLetter, after the new list is drawn.
    DeleteChallengeLetter(data);
}

void ChallengeLetterBox::DeleteChallengeLetter(const ListViewItemData& data) {
    m_Service->Reject(data.matchId, Bind(this, [this](ChallengeLetterList list) {
                          // Redrawn once the senders of the new list are known, not from the old letters.
                          MakeChallengeLetterParameter(
                              std::move(list.letters), Bind(this, [this] {
                                  m_ChallengeLetterBox->UpdateWindow(*m_ChallengeLetterParameter);
                                  m_IsDecided = false;
                              }));
                      }));
}

void ChallengeLetterBox::OnClickSubmitted(const ListViewItemData& data) {
    if (std::exchange(m_IsDecided, true)) return;
    NextSequence(data);
}

void ChallengeLetterBox::NextSequence(const ListViewItemData& data) {
    const auto sport = SportsAlias::Id(data.sportsId);
    if (!Sports::SportsConstants::IsOpen(sport)) {
        // The player stays in the inbox here, so closing the dialog gives the lock back. The path
        // below keeps it, because the screen is being left.
        UI::Common::UIWindowDialogController::Show(
            {.textMessage = GetText(TEXT_NOT_AVAILABLE), .onClosed = Bind(this, [this] { m_IsDecided = false; })});
        return;
    }
    // Gathered before the fade, since data may no longer be valid when the fade ends.
    Sports::ChallengeLetterBootParameter letter{.stageId = data.stageId,
                                                .accountId = data.accountId,
                                                .matchId = data.matchId,
                                                .createdAt = data.accountCreateDate,
                                                .playerData = {.profileIconId = data.profileIconId,
                                                               .zorCodeId = data.zorCodeId,
                                                               .zorCode = data.zorCode,
                                                               .playerName = data.playerName,
                                                               .titleName = data.titleName}};
    AppFade::OutWithBgmFade(
        Bind(this, [stageId = data.stageId, letter] { Sports::SportsBoot::ChallengeLetterBoot(stageId, letter); }));
}

void ChallengeLetterBox::GoToHome() {
    if (std::exchange(m_IsDecided, true)) return;
    // Not waited for: the fade starts straight away, and no callback is needed as the rows will
    // not be shown again.
    DropIsNew(m_ChallengeLetterBox->dataList(), {});
    AppFade::OutWithBgmFade([] { sequences().RequestChange("HomeSequence", true, false); });
}

}  // namespace App::Sequence
