/*
 * Fills a window that offers a friend request, and handles its creation and release. A change of
 * the model's parameter runs OnUpdateParameter, which redraws the whole view from the model's
 * accessors. Create returns a resource handle that the caller keeps and later passes to Destory
 * along with the controller.
 */
#include "app/ui/common/windows/ui_window_friend_request.h"

#include "app/data/master_data_manager.h"
#include "app/ui/common/ui_utilities.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Common {

namespace {

const AssetAddress UI_WINDOW_FRIEND_REQUEST_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowFriendRequest");

}  // namespace

REGISTER_UI(UIWindowFriendRequest);

std::string UIWindowFriendRequestModel::stageName() const {
    const auto* stage = MasterDataManager::instance().stageAndQuest()[parameter().stageId];
    // A stage id with no entry gives a null pointer, and NO_DATA is shown in place of a name.
    return stage ? GetText(stage->nametextid()) : UIUtilities::NO_DATA;
}

std::string UIWindowFriendRequestModel::strStartData() const {
    return UIUtilities::TimeToString(parameter().startDate);
}

void UIWindowFriendRequestView::OnUpdateParameter() {
    m_Icon->Setup(m_Model->profileIconId());
    // The image is enabled by what SetSprite returns: on false no flag shows, though the code's
    // text is still set below.
    m_ImageNationalFlag->SetEnabled(m_NationalFlagsSetting->SetSprite(*m_ImageNationalFlag, m_Model->zorCode()));
    m_TextZor->SetText(m_Model->zorCode());
    m_TextUserName->SetText(m_Model->userName());
    m_TextUserTitle->SetText(m_Model->userTitle());
    m_TextStartDate->SetText(m_Model->strStartData());
    m_TextStageName->SetText(m_Model->stageName());
}

Fwk::ResourceHandlePtr UIWindowFriendRequestController::Create(
    Callback<Ref<UIWindowFriendRequestController>> onFinish) {
    return UIOrganizer::CreateUI<UIWindowFriendRequestController>(UI_WINDOW_FRIEND_REQUEST_PATH, std::move(onFinish),
                                                                  UILayerOrganizer::Story);
}

void UIWindowFriendRequestController::Destory(Ref<UIWindowFriendRequestController>& controller,
                                              Fwk::ResourceHandlePtr& handle) {
    // The window goes first, then the handle it was created with.
    DestroyWindow(controller);
    UIOrganizer::ReleaseUI(handle);
}

void UIWindowFriendRequestController::Decide(const Callback<>& action) {
    // The flag is set before the action runs, so a press made from within the action does nothing.
    // Both buttons share it: a cancel after a request is ignored.
    if (!std::exchange(m_IsDecided, true)) action();
}

}  // namespace App::UI::Common
