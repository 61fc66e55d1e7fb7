/*
 * Asks for a name in a form that starts with the saved name or a random one. OnClickDecide hands
 * the typed text to Accept as it stands, while NetworkCheckNgWord goes by way of the server and
 * accepts the form that comes back. Both ways end in Accept, which saves, fades out and then asks
 * for ZorCountrySelect.
 */
#include "app/sequence/startup/user_name_input.h"

#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/network/api_clients.h"
#include "app/network/network_error_code.h"
#include "app/ui/error/error_window_organizer.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_COMMON_BACKGROUND_PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UICommonBackground");
const AssetAddress UI_USER_NAME_INPUT_PATH = AssetAddress::Of<Template>("Prefabs/UI/UserNameInput/UIUserNameInput");

constexpr int TEXT_FIRST_RANDOM_NAME = 101;
constexpr int RANDOM_NAME_COUNT = 38;
constexpr int TEXT_NAME_REFUSED = 6000170;

}  // namespace

REGISTER(UserNameInput);

Task UserNameInput::Setup() {
    co_await CreateUI();
    m_Initialized = true;
}

Task UserNameInput::CreateUI() {
    constexpr int LAYER = UILayerOrganizer::Default;
    co_await UIOrganizer::CreateInto(m_UICommonBackground, UI_COMMON_BACKGROUND_PATH, LAYER,
                                     UIRoot::RootLayer::BackGround);
    co_await UIOrganizer::CreateInto(m_UIUserNameInput, UI_USER_NAME_INPUT_PATH, LAYER);
    m_UIUserNameInput->onClickDecide = Bind(this, &UserNameInput::OnClickDecide);
    m_UIUserNameInput->onClickRandom = Bind(this, [this] { m_UIUserNameInput->SetInitialTextName(GetRandomName()); });
    const std::string saved = AppSaveDataUtility::GetUserName();
    // A saved name is offered again; a random one is drawn only when none is saved.
    m_UIUserNameInput->SetInitialTextName(saved.empty() ? GetRandomName() : saved);
}

std::string UserNameInput::GetRandomName() {
    // The suggestions are texts with consecutive ids from 101, so a draw of 5 gives text 106. The
    // ids must stay without gaps for every draw to find a name.
    return GetText(TEXT_FIRST_RANDOM_NAME + Random::logic().Range(0, RANDOM_NAME_COUNT));
}

void UserNameInput::OnClickDecide() {
    if (m_UIUserNameInput->textName().empty()) {
        // An empty name is not accepted, and the buttons have to be enabled again for another try.
        UIOrganizer::instance().ResetButtonEnable();
    } else {
        Accept(m_UIUserNameInput->textName());
    }
}

void UserNameInput::Accept(const std::string& name) {
    AppSaveDataUtility::SetUserName(name);
    // The name has to be set first, or the save would still hold the old one.
    AppSaveData::SaveAll();
    AppFade::Out(&GoNextSequence);
}

void UserNameInput::GoNextSequence() {
    sequences().RequestChange("ZorCountrySelect");
}

void UserNameInput::NetworkCheckNgWord() {
    Api::CheckNgWord::Request::Params params;
    params.set_name(m_UIUserNameInput->textName());
    Network::ApiCheckNgWord::Create()->Request(params, Bind(this, &UserNameInput::OnSuccessNetworkCheckNgWord));
}

void UserNameInput::OnSuccessNetworkCheckNgWord(const Api::CheckNgWord_Response_Returns* returns) {
    if (!Network::Require(returns).ng()) {
        // Goes on with the server's converted name, which may differ from the typed one.
        Accept(returns->convertedname());
        return;
    }
    UIOrganizer::instance().ResetButtonEnable();
    ErrorWindowOrganizer::instance().Open(ToInt(Network::NetworkErrorCode::ClientCode::ErrorUserNameInputNgWord),
                                          GetText(TEXT_NAME_REFUSED), ErrorWindowOrganizer::Type::Close);
}

}  // namespace App::Sequence
