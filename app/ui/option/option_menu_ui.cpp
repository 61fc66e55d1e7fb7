/*
 * Builds the option window in a home and a title variant and holds the actions of its buttons.
 * `Create` requests the window, fills it in a callback and waits for it; the other member
 * functions then work on the stored reference. The button actions are static and need no
 * `OptionMenuUI` object: they fade out and request another sequence, or open a web page.
 */
#include "app/ui/option/option_menu_ui.h"

#include "app/general/app_fade.h"
#include "app/network/network_config.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/option/ui_window_option.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/platform.h"
#include "engine/scene/template.h"
#include "framework/sequence/sequence_manager.h"

namespace App::UI::Option {
namespace {

const AssetAddress UI_WINDOW_OPTION_PATH = AssetAddress::Of<Template>("Prefabs/UI/Option/UIWindowOption");

// These go with the number of buttons that `Buttons` returns, seven for the home map and four for
// the title. Check them when adding or removing an entry.
constexpr float s_WindowHeightOption = 800;
constexpr float s_WindowHeightSupport = 600;
constexpr int LAYER_OPTION = 49;
constexpr int LAYER_SUPPORT = 20;

constexpr int TEXT_OPTIONS = 2090;
constexpr int TEXT_SUPPORT = 2220;
constexpr int TEXT_USER_INFO = 2470;
constexpr int TEXT_GAME_SETTINGS = 2160;
constexpr int TEXT_TEAM = 2800;
constexpr int TEXT_LANGUAGE = 2700;
constexpr int TEXT_LICENSES = 2490;
constexpr int TEXT_OFFICIAL_SITE = 2720;
constexpr int TEXT_INQUIRY = 2980;

std::vector<ButtonData> Buttons(bool isTitleOption) {
    std::vector<ButtonData> buttons;
    // User info, game settings and team are left out on the title; the four entries after this
    // block are in both variants.
    if (!isTitleOption) {
        buttons.push_back({GetText(TEXT_USER_INFO), "player", &OptionMenuUI::GoUserInfoSequence});
        buttons.push_back({GetText(TEXT_GAME_SETTINGS), "options", &OptionMenuUI::GoGameSettingsSequence});
        buttons.push_back({GetText(TEXT_TEAM), "flag", &OptionMenuUI::GoZorCountrySelectSequence});
    }
    buttons.push_back({GetText(TEXT_LANGUAGE), "speech", &OptionMenuUI::GoLanguageSequence});
    buttons.push_back({GetText(TEXT_LICENSES), "document", &OptionMenuUI::GoLicenseSequence});
    // Fields are named here because `playSeOK` has to be set; the other entries leave it at its
    // default.
    buttons.push_back({.text = GetText(TEXT_OFFICIAL_SITE),
                       .icon = "globe",
                       .onClick = &OptionMenuUI::OpenOfficialURL,
                       .playSeOK = false});
    buttons.push_back({GetText(TEXT_INQUIRY), "letter", &OptionMenuUI::OpenInquiry});
    return buttons;
}

}  // namespace

Task OptionMenuUI::Create(bool isTitleOption) {
    const auto prepare = [this, isTitleOption](Ref<UIWindowOptionController> window) {
        // Storing the reference is what ends the wait in `Create`.
        m_UIOption = window;
        // Hidden while it is being filled; it stays so until `Open`.
        window->SetActive(false);
        window->SetWindowHeight(isTitleOption ? s_WindowHeightSupport : s_WindowHeightOption);
        window->Initialize(Buttons(isTitleOption));
        window->SetTextTitle(GetText(isTitleOption ? TEXT_SUPPORT : TEXT_OPTIONS));
    };
    UIOrganizer::CreateUI<UIWindowOptionController>(UI_WINDOW_OPTION_PATH, Bind(this, prepare),
                                                    isTitleOption ? LAYER_SUPPORT : LAYER_OPTION);
    co_await Until([this] { return bool(m_UIOption); });
    co_await NextTick();
}

void OptionMenuUI::Open() {
    if (m_UIOption) m_UIOption->Open();
}

void OptionMenuUI::SetOnClickButtonClose(Callback<> onClickButtonClose) {
    // The callback is not kept for later: given before the window exists, it is lost. The same
    // holds for `SetOnClosed`.
    if (m_UIOption) m_UIOption->onClickButtonClose = std::move(onClickButtonClose);
}

void OptionMenuUI::SetOnClosed(Callback<> onClosed) {
    if (m_UIOption) m_UIOption->onClosed = std::move(onClosed);
}

void OptionMenuUI::Destroy() {
    if (m_UIOption) Engine::Destroy(m_UIOption->gameObject());
}

void OptionMenuUI::Go(std::string sequenceName) {
    // A tap during a fade is dropped, so it cannot request a second sequence on top of the first.
    if (AppFade::IsFade()) return;
    // The name is captured by copy because the fade ends after this function has returned. There
    // is no object to bind to, since the function is static.
    AppFade::OutWithBgmFade(Unowned([sequenceName] { Fwk::SequenceManager::instance().RequestChange(sequenceName); }));
}

void OptionMenuUI::GoAccountTakeoverSequence() {
    // When `Refuse` returns true, neither the fade nor the change of sequence starts.
    if (!Unavailable::Refuse("AccountTakeover")) Go("OptionAccountTakeover");
}

void OptionMenuUI::OpenOfficialURL() {
    Platform::OpenUrl(Network::NetworkConfig::URL_Official());
}
void OptionMenuUI::OpenInquiry() {
    Platform::OpenUrl(Network::NetworkConfig::URL_Inquiry());
}

}  // namespace App::UI::Option
