/*
 * Finds out which sound packs and master data have to be fetched, asks the player, downloads them
 * and moves on to the next sequence. The states lead from Setup through Check, Confirm, Download
 * and Completed to Finish, and Check goes directly to Finish when there is nothing to fetch. The
 * work is done by tasks and button callbacks, which set m_IsNextState; the Update functions poll
 * it and change the state. The back button of the confirm window leaves the sequence without
 * passing through Finish.
 */
#include "app/sequence/asset_download/asset_download.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/option/ui_asset_download.h"
#include "engine/core/awaited.h"
#include "engine/platform/screen.h"
#include "framework/sequence/sequence_manager.h"
#include "framework/ui_system/ui_organizer.h"

namespace App {
namespace {

using Fwk::SequenceManager;
using Fwk::UILayerOrganizer;

constexpr int BGM_DOWNLOAD = 1060;
constexpr const char* NEXT_SEQUENCE = "CheckResumableMatch";

// An empty whole gives 0 instead of a division by zero. The casts come before the division, as 1 /
// 4 in integers would be 0 and not 0.25.
float Share(int64_t part, int64_t whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

REGISTER(AssetDownload);

// The sizes add up to the total shown for confirmation, 98'000'000 with all three packs missing,
// and also weight the progress bar. Installing a pack uses only its name and load setting.
const std::array<AssetDownload::SoundSetting, 3> AssetDownload::soundSettings{{
    {"bgm_download", 46'200'000, {"bgm_download"}},
    {"se_download", 41'500'000, {}},
    {"voice_download", 10'300'000, {}},
}};

void AssetDownload::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    // The parameter is optional, so the result is not tested here; TryChangeNextSequene looks at
    // what was given when the sequence ends.
    BootStrapUtl::TryGetParameter(AssetDownloadBootParameter::KEY, parameters, m_BootParameter);
}

void AssetDownload::OnStart() {
    ADD_STATES(m_State, (Setup, Enter, Update), (Check, Enter, Update), (Confirm, Enter, Update, Exit),
               (Download, Enter, Update, Exit), (Completed, Enter), (Finish, Enter));
    // Clears the signal at each change of state. Otherwise the mark left by Setup would carry
    // Check onward before its task had finished.
    m_State.SetEnterAction(Bind(this, [this] { m_IsNextState = false; }));
    m_State.ChangeState(m_FirstState);
    m_Initialized = true;
}

void AssetDownload::OnDestroy() {
    for (Fwk::ResourceHandlePtr& handle : m_HandleList) Fwk::UIOrganizer::ReleaseUI(handle);
    // DownloadData switches this off at its own end, which is not reached if the sequence is
    // destroyed during a download.
    Screen::SetKeepAwake(false);
}

void AssetDownload::StateSetupEnter() {
    StartTask(CreateUI());
}

void AssetDownload::StateSetupUpdate() {
    if (m_IsNextState) m_State.ChangeState(State::Check);
}

void AssetDownload::StateCheckEnter() {
    StartTask(CheckAddressable());
}

void AssetDownload::StateCheckUpdate() {
    if (m_IsNextState) m_State.ChangeState(totalSize() > 0 ? State::Confirm : State::Finish);
}

void AssetDownload::StateConfirmEnter() {
    CRISoundManager::instance().PlayBGM(BGM_DOWNLOAD, false);
    m_Confirm->SetDataSize(static_cast<float>(totalSize()));
    m_Confirm->SetActive(true);
    m_Confirm->onClickButtonDownload = Bind(this, [this] { m_IsNextState = true; });
    AppFade::In(Bind(this, [this] { m_IsFade = true; }));
}

void AssetDownload::StateConfirmUpdate() {
    // A tap during the fade-in is remembered in m_IsNextState and takes effect once the fade is
    // over.
    if (m_IsFade && m_IsNextState) m_State.ChangeState(State::Download);
}

void AssetDownload::StateConfirmExit() {
    m_Confirm->SetActive(false);
}

void AssetDownload::StateDownloadEnter() {
    m_AssetDownload->SetActive(true);
    m_AssetDownload->tips()->SetActive(true);
    m_AssetDownload->tips()->SetEnableInput(false);
    StartTask(DownloadData());
}

void AssetDownload::StateDownloadUpdate() {
    // Shows exactly 1 at the end, since the added float shares may fall slightly short of it.
    m_AssetDownload->SetPercent(m_IsNextState ? 1.0f : m_PercentSound + m_PercentMasterdata);
    if (m_IsNextState) m_State.ChangeState(State::Completed);
}

void AssetDownload::StateDownloadExit() {
    m_AssetDownload->SetActive(false);
}

void AssetDownload::StateCompletedEnter() {
    m_CompleteWindowController->Open();
}

void AssetDownload::StateFinishEnter() {
    if (const auto tips = CommonUIOrganizer::instance().tips()) tips->SetupMasterdata();
    // m_IsFade is set only by Confirm's fade-in. When Check skipped Confirm there is nothing to
    // fade out, and the change is requested at once.
    if (m_IsFade) {
        AppFade::OutWithBgmFade(Bind(this, [this] {
            if (!TryChangeNextSequene()) SequenceManager::instance().RequestChange(NEXT_SEQUENCE);
        }));
    } else if (!TryChangeNextSequene()) {
        const bool isFromDebugTitle = SequenceManager::instance().GetOldSequenceName() == "DebugTitle";
        SequenceManager::instance().RequestChange(isFromDebugTitle ? "DebugTitle" : NEXT_SEQUENCE);
    }
}

template <class Controller>
void AssetDownload::CreateWindow(const char* name, int layerNo, Ref<Controller>& window) {
    // The window is captured by reference and may be filled after this function has returned, so
    // pass a member and not a local variable.
    const auto onCreated = [this, &window](Ref<Controller> created) {
        window = created;
        window->SetActive(false);
        ++m_UICreateCount;
    };
    m_HandleList.push_back(Fwk::UIOrganizer::CreateUI<Controller>(
        std::string("Prefabs/UI/Option/AssetDownload/") + name, Bind(this, onCreated), layerNo));
}

Task AssetDownload::CreateUI() {
    CreateWindow("UIConfirmAssetDownload", UILayerOrganizer::Common, m_Confirm);
    CreateWindow("UIAssetDownload", UILayerOrganizer::Common, m_AssetDownload);
    CreateWindow("UIWindowComplete", UILayerOrganizer::Window, m_CompleteWindowController);
    // The windows arrive through callbacks, so handlers can be attached only after this wait.
    // Comparing with the handle list means that a further CreateWindow call above is waited for as
    // well.
    co_await Until([this] { return m_UICreateCount == m_HandleList.size(); });
    m_Confirm->onClickBackButton = Bind(this, &AssetDownload::SequennceBack);
    m_CompleteWindowController->onClickButton = Bind(this, &AssetDownload::WindowCompleteOK);
    m_IsNextState = true;
}

Task AssetDownload::CheckAddressable() {
    if (CRISoundManager::AvailableDownloadSound()) {
        // Has to come before the loop: an outdated pack still in place would count as present and
        // not be downloaded again.
        co_await DeleteDiffVersionSound();
        for (const SoundSetting& pack : soundSettings) {
            // A pack that is already there is bound right away and adds nothing to the download
            // size.
            if (CRISoundManager::instance().ExistSoundData(pack.name)) {
                co_await BindSound(pack);
            } else {
                m_SoundSize += pack.size;
                m_DownloadSoundFiles.push_back(pack);
            }
        }
    }
    if (MasterDataManager::instance().IsUpServerVersion()) m_MasterdataSize = MasterdataSize;
    // Both sizes must be final here. With sound 30 and master data 10 the ratios are 0.75 and
    // 0.25, so together the two parts fill the bar.
    m_SoundSizeRatio = Share(m_SoundSize, totalSize());
    m_MasterdataSizeRatio = Share(m_MasterdataSize, totalSize());
    m_IsNextState = true;
}

Task AssetDownload::DeleteDiffVersionSound() {
    Awaited<> done;
    CRISoundManager::instance().DeleteDiffVersionSound(done.callback());
    co_await done;
}

// The pack is taken by value so that the coroutine keeps its own copy while it is suspended.
Task AssetDownload::BindSound(SoundSetting pack, Callback<float> onProgress) {
    Awaited<> done;
    CRISoundManager::instance().InstallSoundData(pack.name, {pack.autoLoadSetting}, done.callback(), onProgress);
    co_await done;
}

Task AssetDownload::DownloadData() {
    Screen::SetKeepAwake(true);
    if (m_MasterdataSize > 0) co_await UpdateMasterData();
    co_await InstallSound();
    Screen::SetKeepAwake(false);
    m_IsNextState = true;
}

Task AssetDownload::UpdateMasterData() {
    MasterDataManager& masterData = MasterDataManager::instance();
    // The manager outlives this download, so the handler is removed again once the data is set up.
    masterData.onProgressDownload =
        Bind(this, [this](float done) { m_PercentMasterdata = m_MasterdataSizeRatio * done; });
    co_await masterData.LoadAllServer();
    co_await masterData.DataSetup();
    masterData.onProgressDownload = nullptr;
    // Stored last, so a download broken off earlier leaves the local version as it was.
    AppSaveDataUtility::SetMasterDataVersionLocal(AppSaveDataUtility::GetMasterDataVersionServer());
}

Task AssetDownload::InstallSound() {
    for (const SoundSetting& pack : m_DownloadSoundFiles) {
        // Each pack continues where the one before ended. With a sound ratio of 0.8 and packs of
        // 30 and 10 the shares are 0.6 and 0.2, so halfway through the second the value is 0.6 +
        // 0.1 = 0.7.
        const float installed = m_PercentSound;
        const float share = m_SoundSizeRatio * Share(pack.size, m_SoundSize);
        co_await BindSound(pack, Bind(this, [=, this](float done) { m_PercentSound = installed + share * done; }));
        // Sets the exact end value, whatever the last progress report was.
        m_PercentSound = installed + share;
    }
}

// The waits move the change of state out of the window's close callback and into a later tick.
Task AssetDownload::FinishAfterFrame() {
    co_await EndOfFrame();
    co_await NextTick();
    m_State.ChangeState(State::Finish);
}

void AssetDownload::SequennceBack() {
    // Both handlers are dropped first, so another tap during the fade-out can start neither a
    // second exit nor the download.
    m_Confirm->onClickBackButton = m_Confirm->onClickButtonDownload = nullptr;
    AppFade::OutWithBgmFade(Bind(this, [this] {
        if (TryChangeNextSequene()) return;
        if (SequenceManager::instance().GetOldSequenceName() == "HomeSequence") {
            SequenceManager::instance().Back();
        } else {
            SequenceUtility::RequestChangeMainSequence(false);
        }
    }));
}

void AssetDownload::WindowCompleteOK() {
    m_CompleteWindowController->Close(Bind(this, [this] { StartTask(FinishAfterFrame()); }));
}

// True means that the next step is settled and the caller must request no sequence of its own. A
// sequence name wins over bootInfo, which is then not called.
bool AssetDownload::TryChangeNextSequene() {
    if (!m_BootParameter.nextSequenceName.empty()) {
        SequenceManager::instance().RequestChange(m_BootParameter.nextSequenceName, m_BootParameter.nextBootstrap,
                                                  false);
        return true;
    }
    m_BootParameter.bootInfo();
    return static_cast<bool>(m_BootParameter.bootInfo);
}

}  // namespace App
