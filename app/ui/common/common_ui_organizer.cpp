/*
 * Creates, shows and releases the UI pieces that are shared between screens. The Create methods go
 * through CreateOnce, which keeps a handle from the moment of the request and a controller from
 * the moment the piece exists. Code that needs the controller therefore waits for it, as
 * CreateCommonUI and SetupTipsUI do. The loading mark is driven by two separate flags, one for
 * loading and one for the network.
 */
#include "app/ui/common/common_ui_organizer.h"

#include "app/data/master_data_manager.h"
#include "app/general/app_fade.h"
#include "app/general/native_ui.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/ui_common_header.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/unavailable.h"
#include "framework/network/connection_manager.h"
#include "framework/sequence/sequence_manager.h"
#include "framework/ui_system/custom_input_module.h"

namespace App::UI::Common {
namespace {

constexpr int TEXT_NO_WAY_BACK = 4681;
constexpr int OPTION_LAYER = 2;
constexpr const char* COLLECTION_SEQUENCE = "Collection";

}  // namespace

// What CreateOnce needs to place a prefab; a piece that names no root or layer goes to layer 0 of
// the main root.
struct CommonUIOrganizer::Piece {
    const char* path = nullptr;
    UIRoot::RootLayer root = UIRoot::RootLayer::Main;
    int layerNo = 0;
};

REGISTER(CommonUIOrganizer);

void CommonUIOrganizer::OnCreateSingleton() {
    Fwk::CustomInputModule::s_OnBackKeyUnused = Bind(this, [] {
        // Until the master data is loaded, the unused back key passes without a message.
        if (MasterDataManager::instance().isLoaded()) Toast::instance().Pop(GetText(TEXT_NO_WAY_BACK));
    });
    AppFade::s_ShowLoading = Bind(this, [this](bool shown) {
        SetActiveLoading(shown);
        // Hiding the loading mark also hides the tips, but showing it does not bring them up.
        if (!shown && m_TipsController) m_TipsController->SetActive(false);
    });
}

void CommonUIOrganizer::OnStart() {
    Fwk::Network::ConnectionManager::AddListenerOfConnection(Bind(this, &CommonUIOrganizer::SetActiveNetwork));
}

Task CommonUIOrganizer::CreateCommonUI() {
    CreateHeaderUI();
    // The create call may return before the piece exists, so this waits for CreateOnce to fill the
    // controller. If the header is already there, the condition holds at once.
    co_await Until([this] { return bool(m_HeaderController); });
    CreateFooterUI();
    co_await Until([this] { return bool(m_FooterController); });
    // Comes after both waits, and so after the coin count was set to 0 on creation, which would
    // otherwise overwrite the saved values.
    m_HeaderController->UpdateParamFromSaveData();
}

Task CommonUIOrganizer::SetupTipsUI() {
    CreateTipsUI();
    co_await Until([this] { return bool(m_TipsController); });
    m_TipsController->SetEnableInput(true);
    m_TipsController->SetEnableTimer(true);
    m_TipsController->SetActive(false);
}

template <class T>
Fwk::ResourceHandlePtr CommonUIOrganizer::CreateOnce(const Piece& piece, Ref<T>& controller,
                                                     Fwk::ResourceHandlePtr& handle, Callback<> onFinish,
                                                     Callback<> thenOnce) {
    // The handle, not the controller, marks a piece as requested. A second caller during the load
    // gets its callback while the controller is still empty, and no second copy is made.
    if (handle) {
        onFinish();
        return handle;
    }
    // The controller is captured by reference because it is the member to fill later. It is set
    // first, since both callbacks may use it; `thenOnce` runs after `onFinish` and only for the
    // request that started the load.
    const auto onCreated = [&controller, onFinish, thenOnce](Ref<T> created) {
        controller = created;
        onFinish();
        thenOnce();
    };
    return handle = UIOrganizer::CreateUI<T>(piece.path, Bind(this, onCreated), piece.root, piece.layerNo,
                                             UIOrganizer::Level::GLOBAL);
}

Fwk::ResourceHandlePtr CommonUIOrganizer::CreateHeaderUI(Callback<> onFinish) {
    return CreateOnce({.path = "Prefabs/UI/Common/UICommonHeader", .layerNo = UILayerOrganizer::Common},
                      m_HeaderController, m_HeaderHandle, std::move(onFinish),
                      Bind(this, [this] { m_HeaderController->SetCoin(0); }));
}

Fwk::ResourceHandlePtr CommonUIOrganizer::CreateFooterUI(Callback<> onFinish) {
    const auto wire = [this] {
        m_FooterController->onClickButtonCollection = Bind(this, &CommonUIOrganizer::OnClickButtonCollection);
    };
    return CreateOnce({.path = "Prefabs/UI/Common/UICommonFooter", .layerNo = UILayerOrganizer::Common},
                      m_FooterController, m_FooterHandle, std::move(onFinish), Bind(this, wire));
}

Fwk::ResourceHandlePtr CommonUIOrganizer::CreateTipsUI(Callback<> onFinish) {
    return CreateOnce({.path = "Prefabs/UI/Common/UICommonTips", .root = UIRoot::RootLayer::Fade}, m_TipsController,
                      m_TipsHandle, std::move(onFinish));
}

Fwk::ResourceHandlePtr CommonUIOrganizer::CreateWindowOption(Callback<> onFinish) {
    return CreateOnce({.path = "Prefabs/UI/Common/UIWindowOption", .layerNo = OPTION_LAYER}, m_OptionController,
                      m_OptionHandle, std::move(onFinish));
}

void CommonUIOrganizer::DestroyHeaderUI() {
    UIOrganizer::ReleaseUI(m_HeaderHandle);
    // Emptied together with the release, so that HeaderUI and the wait in CreateCommonUI do not
    // take the old header for a ready one.
    m_HeaderController = nullptr;
}

void CommonUIOrganizer::Release() {
    DestroyHeaderUI();
    // Pointers let the loop release the members themselves; a list of plain handles would hold
    // copies.
    for (Fwk::ResourceHandlePtr* handle : {&m_FooterHandle, &m_TipsHandle, &m_OptionHandle})
        UIOrganizer::ReleaseUI(*handle);
    m_FooterController = nullptr;
    m_TipsController = nullptr;
    m_OptionController = nullptr;
}

// Pieces that do not exist yet are skipped and the wishes are not stored, so call this again after
// creating them.
void CommonUIOrganizer::SetActiveCommonUI(bool activeHeader, bool activeFooter, bool homeButtton) {
    if (m_HeaderController) {
        m_HeaderController->SetActive(activeHeader);
        m_HeaderController->SetActiveAreaNameText(!homeButtton);
        m_HeaderController->SetActiveUpToReward(!homeButtton);
    }
    if (m_FooterController) {
        m_FooterController->SetActive(activeFooter);
        m_FooterController->SetButtonHomeInteractable(homeButtton);
    }
}

void CommonUIOrganizer::OnClickButtonCollection() {
    if (Unavailable::Refuse(COLLECTION_SEQUENCE)) return;
    // Disabled before the fade starts, so that further taps during it do not request the sequence
    // again.
    m_FooterController->SetForceDisableButton(true);
    AppFade::OutWithBgmFade([] { Fwk::SequenceManager::instance().RequestChange(COLLECTION_SEQUENCE, true, false); });
}

// `flag` is m_IsLoading or m_IsNetwork. If both are set and loading ends, the mark stays until the
// network flag clears too. Without a mark the call is dropped and the flag keeps its value.
void CommonUIOrganizer::SetLoadingFlag(bool& flag, bool active) {
    if (!m_Loading) return;
    flag = active;
    m_Loading->SetActive(m_IsLoading || m_IsNetwork);
}

}  // namespace App::UI::Common
