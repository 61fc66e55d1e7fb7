/*
 * Turns a failure into a window, and the pressed button into a recovery. Request errors and file
 * errors arrive through two static hooks that are set on creation. The Open overloads fill in the
 * text and the layout and end in the last one, which stores the retry and shows the window. A
 * press closes the window, then switches the connection manager on, then runs the recovery. Setup
 * must have finished before the first Open, which uses the window without waiting for it.
 */
#include "app/ui/error/error_window_organizer.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/general/app_fade.h"
#include "app/general/sequence_restart.h"
#include "app/network/base_request.h"
#include "app/network/error_code_config.h"
#include "app/network/network_config.h"
#include "app/sound/cri_file_manager.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/platform.h"
#include "engine/scene/template.h"
#include "framework/network/connection_manager.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/system.pb.h"

namespace App::UI::Error {
namespace {

using Code = Network::NetworkErrorCode::Code;
using Fwk::SequenceManager;

const AssetAddress WINDOW_PATH = AssetAddress::Of<Template>("Prefabs/UI/Error/UIWindowError");
constexpr int UNKNOWN_ERROR_ID = 99999;

std::string MessageOf(int code) {
    // A code that the table lacks takes the text of record 99999, so that record has to exist; the
    // window still shows the code itself.
    const auto& table = MasterDataManager::instance().errorCode();
    return GetText(table.GetRecord(table.Contains(code) ? code : UNKNOWN_ERROR_ID).errortextid());
}

void AfterFadeOut(const Callback<>& action) {
    // With the screen already out there is no fade to wait for, so the action runs at once.
    if (AppFade::IsOut()) return action();
    AppFade::OutWithBgmFade(action);
}

void RestartBootChain() {
    SequenceUtility::RequestChangeMainSequence(true);
}

void ReturnToPreviousScreen() {
    AfterFadeOut([] {
        SequenceManager::instance().RequestChange(SequenceManager::instance().GetOldSequenceName(), true, true);
    });
}

void GoToNameEntry() {
    SequenceManager::instance().RequestChange("UserNameInput", true, false);
}

void OpenStorePage() {
    const std::string url = Network::NetworkConfig::URL_Store();
    // The error window has closed by now, so without a store address the boot chain restarts
    // rather than leave the player with nothing.
    if (url.empty()) return RestartBootChain();
    Platform::OpenUrl(url);
}

}  // namespace

REGISTER(ErrorWindowOrganizer);

void ErrorWindowOrganizer::OnCreateSingleton() {
    Network::BaseRequest::s_OpenErrorWindow =
        Bind(this, [this](const Network::ErrorInfo& errorInfo, Callback<> apiDone) {
            // Kept until OnClose calls it; an empty `apiDone` leaves the stored one in place.
            if (apiDone) onApiDone = std::move(apiDone);
            Open(errorInfo);
        });
    Sound::CRIFileManager::s_OpenErrorWindow =
        Bind(this, [this](int code, const std::string& message) { Open(code, message, Type::Title); });
}

Task ErrorWindowOrganizer::Setup() {
    co_await Until([] { return UIOrganizer::isExistInstance() && UILayerOrganizer::isExistInstance(); });
    co_await Create();
}

Task ErrorWindowOrganizer::Create() {
    if (m_ErrorWindow) co_return;
    // A handle without a window means that creation is under way, so a second call waits for that
    // window instead of making another.
    if (!m_HandleErrorWindow) {
        const auto keep = [this](Ref<UIWindowErrorController> window) { m_ErrorWindow = window; };
        m_HandleErrorWindow = UIOrganizer::CreateUI<UIWindowErrorController>(
            WINDOW_PATH, Bind(this, keep), UIRoot::RootLayer::System, 0, UIOrganizer::Level::GLOBAL);
    }
    co_await Until([this] { return bool(m_ErrorWindow); });
    m_ErrorWindow->onClickButtonTitle = Bind(this, &ErrorWindowOrganizer::OnTitle);
    m_ErrorWindow->onClickButtonRetry = Bind(this, &ErrorWindowOrganizer::OnRetry);
    m_ErrorWindow->onClickButtonClose = Bind(this, &ErrorWindowOrganizer::OnClose);
    m_ErrorWindow->onClickButtonBack = Bind(this, &ErrorWindowOrganizer::OnBack);
    m_ErrorWindow->onClickButtonStore = Bind(this, &ErrorWindowOrganizer::OnStore);
    m_ErrorWindow->SetActive(false);
}

void ErrorWindowOrganizer::Open(const Network::ErrorInfo& errorInfo) {
    // The status stands in for a code of 0 in the text, but not in the choice of buttons: code 0
    // with status 503 looks up the text of 503 and the layout of 0.
    Open(errorInfo.code != 0 ? errorInfo.code : errorInfo.status, ChooseLayout(errorInfo.code), errorInfo.onRetry);
    // Has to follow Open, which resets `m_ErrorInfo` so that a device failure does not inherit the
    // details of an earlier request.
    m_ErrorInfo = errorInfo;
}

void ErrorWindowOrganizer::Open(int code, Type type, Callback<> onRetry) {
    Open(code, MessageOf(code), type, std::move(onRetry));
}

void ErrorWindowOrganizer::Open(int code, const std::string& message, Type type, Callback<> onRetry) {
    Open(std::to_string(code), true, message, type, std::move(onRetry));
}

void ErrorWindowOrganizer::Open(const std::string& info, bool /*isActiveErrorCode*/, const std::string& message,
                                Type type, Callback<> onRetry) {
    m_ErrorInfo.reset();
    m_OnRetry = std::move(onRetry);
    m_ErrorWindow->SetParam(info, message, type);
    m_ErrorWindow->Open();
}

ErrorWindowOrganizer::Type ErrorWindowOrganizer::ChooseLayout(int code) {
    using namespace Network::ErrorCodeConfig;
    const auto in = [code](const CodeSet& list) { return list.contains(static_cast<Code>(code)); };
    // The order decides for a code in several lists: one in both WindowCloseList and AppUpdateList
    // gets Close. A code in none gets Retry.
    if (in(WindowCloseList)) return Type::Close;
    if (in(ReturnTitleList)) return Type::Title;
    if (in(BackSequence) || in(ReturnInputNameList)) {
        // OnBack runs what was stored here last, so it is set whenever Back is chosen;
        // BackSequence wins if both lists hold the code.
        m_OnClickButtonBack = in(BackSequence) ? &ReturnToPreviousScreen : &GoToNameEntry;
        return Type::Back;
    }
    return in(AppUpdateList) ? Type::Store : Type::Retry;
}

void ErrorWindowOrganizer::CloseThen(UISound sound, Callback<> action) {
    PlaySound(sound);
    m_ErrorWindow->Close(Bind(this, [action] {
        // Comes before the action, so that a retry finds the connection manager active.
        Fwk::Network::ConnectionManager::instance().SetActive(true);
        action();
    }));
}

void ErrorWindowOrganizer::OnTitle() {
    // The member is emptied before the call, so a callback that sets a new `onBackTitle` does not
    // lose it.
    std::exchange(onBackTitle, {})();
    // `m_ErrorInfo` is empty for a device failure, so only a failed request with this code
    // replaces the save data.
    if (m_ErrorInfo && m_ErrorInfo->code == ToInt(Code::GetSessionKeyIsMigratedDevice))
        AppSaveData::CreateNewSaveData();
    CloseThen(UISound::Decide, [] { AfterFadeOut(&RestartBootChain); });
}

void ErrorWindowOrganizer::OnClose() {
    CloseThen(UISound::WindowClose, Bind(this, [this] {
                  std::exchange(onApiDone, {})();
                  std::exchange(onWindowClosed, {})();
              }));
}

void ErrorWindowOrganizer::OnStore() {
    CloseThen(UISound::Decide, &OpenStorePage);
}

}  // namespace App::UI::Error
