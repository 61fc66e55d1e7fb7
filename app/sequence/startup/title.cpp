/*
 * Builds the title from a background, a main panel, a help window and the option menu, then waits
 * for a tap. Setup creates these parts before it attaches the listeners and starts the music. A
 * press and its release are judged together, and an accepted tap starts a fade of picture and
 * music that leads to the next screen.
 */
#include "app/sequence/startup/title.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/platform.h"
#include "engine/scene/template.h"
#include "framework/input/input_organizer.h"
#include "framework/ui_system/back_key.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_TITLE_BACKGROUND_PATH = AssetAddress::Of<Template>("Prefabs/UI/Title/UITitleBackground");
const AssetAddress UI_TITLE_MAIN_PATH = AssetAddress::Of<Template>("Prefabs/UI/Title/UITitleMain");
const AssetAddress UI_TITLE_WINDOW_HELP_PATH = AssetAddress::Of<Template>("Prefabs/UI/Title/UITitleWindowHelp");

constexpr int TEXT_ASK_TO_QUIT = 4682;
constexpr float MAX_TAP_PIXELS = 10;

}  // namespace

REGISTER(Title);

Task Title::Setup() {
    co_await CreateUI();
    SetBackKey();
    m_TitleController->AddPointerDownListener(Bind(this, &Title::OnPointerDown));
    m_TitleController->AddPointerEventListener(Bind(this, &Title::OnPointerUp));
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_TITLE, true);
    // The help window opens by itself as long as it is not recorded as opened.
    if (!AppSaveDataUtility::IsTitleWIndowHelpOpened()) OnClickButtonHelp();
    m_Initialized = true;
}

void Title::OnDestroy() {
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().StopBGM(0);
}

Task Title::CreateUI() {
    constexpr int LAYER = UILayerOrganizer::Default;
    co_await UIOrganizer::CreateInto(m_Background, UI_TITLE_BACKGROUND_PATH, LAYER, UIRoot::RootLayer::BackGround);
    co_await UIOrganizer::CreateInto(m_TitleController, UI_TITLE_MAIN_PATH, LAYER);
    co_await UIOrganizer::CreateInto(m_TitleWindowHelpController, UI_TITLE_WINDOW_HELP_PATH, LAYER);
    m_TitleWindowHelpController->SetActive(false);
    m_TitleController->onClickButtonHelp = Bind(this, &Title::OnClickButtonHelp);
    co_await m_OptionMenu.Create(true);
    // Bound only after the menu has been created, so the button cannot open one that is half
    // built.
    m_TitleController->onClickButtonSupport = Bind(&m_OptionMenu, &OptionMenuUI::Open);
}

void Title::SetBackKey() {
    Fwk::BackKeyRegister::AddSequenceEntry([] {
        // During a fade the key does nothing, so no question appears over a screen that is coming
        // or going.
        if (AppFade::IsPlaying()) return;
        UI::Common::UIWindowDialogYesNoController::Show(
            {.textMessage = GetText(TEXT_ASK_TO_QUIT), .onClickYes = &Platform::Quit});
    });
}

void Title::OnClickButtonHelp() {
    if (m_TitleWindowHelpController && AcceptClick(UISound::WindowOpen)) m_TitleWindowHelpController->Open();
}

void Title::OnPointerDown(const Pointer&) {
    m_IsPressOnShownTitle = m_IsShown;
}

void Title::OnPointerUp(const Pointer&) {
    // A movement of exactly 10 pixels is still a tap; anything above that is a drag.
    const bool isDrag = Fwk::InputOrganizer::instance().GetDistanceFromTouchStartPosition() > MAX_TAP_PIXELS;
    // The exchange uses the press up, so one press cannot count for two releases, and m_Decided
    // turns away further taps during the fade.
    if (isDrag || !std::exchange(m_IsPressOnShownTitle, false) || m_Decided) return;
    m_Decided = true;
    PlaySe(Se::SYSTEM_RING);
    AppFade::NoLoadingOutWithBgmFade(&SequenceUtility::RequestChangeTitleToNext);
}

}  // namespace App::Sequence
