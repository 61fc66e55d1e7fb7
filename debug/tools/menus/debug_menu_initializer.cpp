/*
 * Builds two debug menus on a shared base: the full one of a development run and the reduced one
 * of a release-plus run. Both Setup tasks create the menu first, then the read-outs on its panel,
 * and only then the controls that look those read-outs up. Buttons of the full sequence page go
 * through GoTo, which checks that a change is possible, fades out and then runs the entry's own
 * request.
 */
#include "debug/tools/menus/debug_menu_initializer.h"

#include "app/data/alias/zor_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/alias_organizer.h"
#include "app/general/app_fade.h"
#include "app/general/app_info.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/sequence/asset_download/asset_download.h"
#include "app/sequence/sequence_utility.h"
#include "app/sports/global/sports_debug_menu.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/text/font_organizer.h"
#include "app/ui/text/text_setting.h"
#include "debug/kit/debug_toast.h"
#include "debug/kit/input_debug_menu.h"
#include "debug/tools/debug_cameras.h"
#include "debug/tools/menus/sub_menu_actions.h"
#include "debug/tools/profiling/profiling_ui.h"
#include "debug/tools/ui_console.h"
#include "framework/camera/world_root.h"
#include "framework/sequence/sequence_manager.h"
#include "framework/ui_system/ui_root.h"

namespace App {
namespace {

using Fwk::SequenceManager;
using Fwk::FPSGraph::Memory;

constexpr float GAP = 15;
constexpr int NO_COUNTRY = -1;
constexpr int LANGUAGE_JAPANESE = 1;

enum CameraChoice { GAME_CAMERA, FREE_CAMERA, GAZE_CAMERA };
constexpr std::array CAMERA_NAMES{"通常カメラ", "フリーカメラ", "注視カメラ"};

void Request(const std::string& sequenceName) {
    SequenceManager::instance().RequestChange(sequenceName);
}

// The name is taken by value, since the task can be suspended while fonts and texts load, and the
// caller's string may be gone by then.
Task CompleteProfileAndRequest(std::string sequenceName) {
    co_await DebugMenuInitializer::CheckSaveDataInitialize();
    Request(sequenceName);
}

void RequestHome(const std::string& sequenceName) {
    Fwk::SharedComponent<DebugMenuInitializer>("DebugMenuInitializer")
        .StartTask(CompleteProfileAndRequest(sequenceName));
}

// Opens AssetDownload with the wanted sequence as its boot parameter, so the name given here is
// not the screen that opens next.
void RequestAfterDownload(const std::string& sequenceName) {
    SequenceManager::instance().RequestChange(
        "AssetDownload", {{AssetDownloadBootParameter::KEY, AssetDownloadBootParameter{sequenceName}}});
}

struct SequenceEntry {
    const char* label;
    const char* sequenceName;
    // Entries that name no request go straight to their sequence, as "Comic" does.
    void (*request)(const std::string& sequenceName) = &Request;
};

// The first two requests ignore the name they are given, yet it still counts, because GoTo looks
// it up in Unavailable before it fades.
constexpr SequenceEntry SEQUENCE_ENTRIES[] = {
    {"製品版シーケンス", "Title", [](const std::string&) { SequenceUtility::RequestChangeMainSequence(false); }},
    {"デバッグタイトル", "DebugTitle", [](const std::string&) { SequenceUtility::RequestChangeDebugTitle(false); }},
    {"ステージ選択", "DebugStageSelect"},
    {"ホーム", "HomeSequence", &RequestHome},
    {"パフォーマンス切替", "PerformanceSettingTest"},
    {"競技自動テスト", "TestAutoSports", &RequestAfterDownload},
    {"ストーリーリスト", "TestLua"},
    {"コミック演出", "Comic"},
    {"チラシ", "TestAdvertising"},
    {"称号デバッグ", "TestAlias"},
    {"開発テスト1", "DeveloperTest1"},
    {"開発テスト2", "DeveloperTest2"},
    {"開発テスト3", "DeveloperTest3"},
    {"開発テスト4", "DeveloperTest4"},
    {"開発テスト5", "DeveloperTest5"},
};

/// Until these two screens are over there are no tables and no save data.
bool IsStartingUp() {
    const std::string current = SequenceManager::instance().sequenceName();
    return current == "Boot" || current == "Reset";
}

// Does nothing during start-up or a running fade, so a second press cannot ask for a second
// change. An unavailable sequence only gets a message, and the menu stays open.
void GoTo(const SequenceEntry& entry) {
    if (IsStartingUp() || AppFade::IsPlaying()) return;
    if (Unavailable::Contains(entry.sequenceName)) {
        return Fwk::DebugToast::SharedInstance().PopupMessage(fmt::format("{} はありません", entry.sequenceName));
    }
    // The callback keeps its own copy of the entry, as it can run after this call has returned.
    // The copied pointers lead to string literals and stay valid.
    AppFade::OutWithBgmFade(Unowned([entry] {
        entry.request(entry.sequenceName);
        DebugMenu::Manager::instance().OnClickClose();
    }));
}

void ResetSaveData() {
    if (IsStartingUp() || AppFade::IsFade()) return;
    // All of this waits for the fade. The new save exists and AliasOrganizer's initialized mark is
    // cleared before the debug title is requested.
    AppFade::OutWithBgmFade([] {
        AppSaveDataUtility::CreateNewSaveData_WithMasterDataSetup();
        AliasOrganizer::instance().ResetInitialized();
        DebugMenu::Manager::instance().OnClickClose();
        SequenceUtility::RequestChangeDebugTitle(false);
    });
}

}  // namespace

Task DebugMenuInitializer::Setup() {
    co_await CreateMenu();
    co_await CreateDisplay(Fwk::UIConsole::Manager::TEMPLATE_PATH);
    co_await CreateDisplay(Fwk::FPSGraph::Manager::TEMPLATE_PATH);
    co_await CreateDisplay(Fwk::ProfilingUI::TEMPLATE_PATH);
    // The toggles on this page bind to the console, the graph and the profiling view, so all three
    // must have been created above.
    AddGeneralPage();
    Sports::SportsDebugMenu::AddDebugMenu();
    Quest::QuestDebugMenu::AddBootDebugMenu();
    AddSequencePage();
    SubDebugMenu::AddDebugMenu(MakeSubMenuActions());
    InputDebugMenu::AddDebugMenu();
    ShowFrameButtons();
}

void DebugMenuInitializer::InitializeHome() {
    CreateSimpleSequenceList("デバッグタイトル", [] { SequenceUtility::RequestChangeDebugTitle(false); });
}

// A language of 0, a country of -1 or an empty name counts as missing, and one missing part makes
// the whole profile be overwritten. With language 1 and no name, the task ends once the values are
// written; with language 0 it goes on to load fonts and texts. A complete profile in another
// language is left as it is.
Task DebugMenuInitializer::CheckSaveDataInitialize() {
    using namespace AppSaveDataUtility;
    const bool hasCountries = GetZorCountryId() != NO_COUNTRY && GetCountryId() != NO_COUNTRY;
    // Read before SetLanguageId replaces it, so that the later check can tell whether the language
    // really changes.
    const int language = GetLanguageId();
    if (language != 0 && hasCountries && !GetUserName().empty()) co_return;
    SetLanguageId(LANGUAGE_JAPANESE);
    SetZorCountryId(ToInt(ZorCodeAlias::Id::JPN));
    SetCountryId(ToInt(ZorCodeAlias::Id::JPN));
    SetUserName("Dravik");
    if (language == LANGUAGE_JAPANESE) co_return;
    // The text table holds the chosen language alone, so a new one needs its texts and its fonts.
    co_await FontOrganizer::instance().SetupLocalizeFont(LANGUAGE_JAPANESE);
    co_await MasterDataManager::instance().SetupText();
    TextSetting::LocalizeAll();
}

void DebugMenuInitializer::OnUpdate() {
    InputDebugMenu::DebugCheckInputUpdate();
}

void DebugMenuInitializer::AddDisplayToggles() {
    using Console = Fwk::UIConsole::Manager;
    using Graph = Fwk::FPSGraph::Manager;
    const auto add = [](const char* label, Callback<bool> show) {
        menu().AddToggle(GENERAL_PAGE, label, show, false, true);
    };
    add("Console", Bind(display<Console>(), &Console::SetDisplay));
    AddFpsCounterToggle();
    add("FPS Graph", Bind(display<Graph>(), &Graph::SetDisplayFPSGraph));
    add("Main Loop Profiling", Bind(display<Fwk::ProfilingUI>()->gameObject(), &GameObject::SetActive));
    add("Memory", Bind(display<Memory>(), &Memory::SetDisplay));
}

void DebugMenuInitializer::AddGeneralPage() {
    AddDisplayToggles();
    AddOpenButtonToggle();
    menu().AddToggle(GENERAL_PAGE, "UI非表示", [](bool isHidden) { Fwk::UIRoot::instance().SetActiveAll(!isHidden); });
    for (const char* unwired : {"エフェクト非表示", "首振り無効", "ログ出力無効", "ステータスバー非表示"}) {
        menu().AddToggle(GENERAL_PAGE, unwired, {});
    }
    // The result's ranking step, which the game's server would offer, and a recording too large to send.
    menu().AddToggle(
        GENERAL_PAGE, "リザルトランキング", [](bool on) { Sports::SportsDebugMenu::SetResultRanking(on); },
        Sports::SportsDebugMenu::resultRanking());
    menu().AddToggle(
        GENERAL_PAGE, "ゴーストサイズ超過", [](bool on) { Sports::SportsDebugMenu::SetIsDataSizeLimit(on); },
        Sports::SportsDebugMenu::isDataSizeLimit());
    menu().AddSpace(GENERAL_PAGE, GAP);
    menu().AddButton(GENERAL_PAGE, "セーブデータ削除", &ResetSaveData);
    menu().AddSpace(GENERAL_PAGE, GAP);
    // Moves in whole steps from 0 to 2, the values of CameraChoice. The label is kept so that the
    // chosen camera's name can replace the slider's.
    m_CameraNameText = LabelOf(menu().AddSlider(GENERAL_PAGE, "カメラ", Bind(this, &DebugMenuInitializer::ChangeCamera),
                                                GAME_CAMERA, GAME_CAMERA, GAZE_CAMERA, true));
    ChangeCameraText(GAME_CAMERA);
    menu().AddSpace(GENERAL_PAGE, GAP);
    AddTipsControls();
    menu().AddSpace(GENERAL_PAGE, GAP);
}

void DebugMenuInitializer::AddSequencePage() {
    const Ref<DebugMenu::RootListGroup> list = CreateNoSequenceList();
    for (const SequenceEntry& entry : SEQUENCE_ENTRIES) {
        list->AddButton(entry.label, Bind(this, [entry](const std::string&) { GoTo(entry); }));
    }
}

// The slider's float is rounded to a choice: 0 removes the debug camera, 1 sets the flying one,
// and any other value sets the gazing one.
void DebugMenuInitializer::ChangeCamera(float value) {
    const int choice = RoundToInt(value);
    Fwk::MainCamera& camera = *Fwk::WorldRoot::instance().mainCamera();
    switch (choice) {
        case GAME_CAMERA: camera.DeleteDebugCamera(); break;
        case FREE_CAMERA: camera.SetDebugCamera<Fwk::DebugFreeCameraController>(); break;
        default: camera.SetDebugCamera<Fwk::DebugGazeCameraController>();
    }
    ChangeCameraText(choice);
}

void DebugMenuInitializer::ChangeCameraText(int choice) {
    // A choice above 2 shows the last name, so 5 reads entry 2. A negative one would make at()
    // throw, but the slider's range starts at 0.
    if (m_CameraNameText) m_CameraNameText->SetText(CAMERA_NAMES.at(std::min(choice, static_cast<int>(GAZE_CAMERA))));
}

Task ReleasePlusMenuInitializer::Setup() {
    co_await CreateMenu();
    co_await CreateDisplay(Fwk::FPSGraph::Manager::TEMPLATE_PATH);
    display<Memory>()->SetDisplay(false);
    AddFpsCounterToggle();
    AddOpenButtonToggle();
    menu().AddSpace(GENERAL_PAGE, 25);
    AddTipsControls();
    menu().AddSpace(GENERAL_PAGE, 550);
    AddNotice("接続先", GetServerText());
    // The version is in the save data, which is read only after this.
    m_MasterText = AddNotice("マスター", "Master:");
    // The label is filled in when a screen opens, which first takes effect once start-up is over.
    SequenceManager::instance().AddOpenEvent(Bind(this, &ReleasePlusMenuInitializer::ShowMasterVersion));
    AddNotice("マスター", fmt::format("Ver:{}", AppInfo::fullVersion));
    Sports::SportsDebugMenu::AddDebugMenu();
    SubDebugMenu::AddReleasePlusMenu();
    ShowFrameButtons();
}

void ReleasePlusMenuInitializer::InitializeHome() {
    CreateSimpleSequenceList("称号デバッグ", [] { Request("TestAlias"); });
}

// A notice is a button without an action. Its label is at once given the text in place of the
// name.
Ref<Label> ReleasePlusMenuInitializer::AddNotice(const std::string& name, const std::string& text) {
    const Ref<Label> label = LabelOf(menu().AddButton(GENERAL_PAGE, name, {}));
    label->SetText(text);
    label->SetColor(COLOR_BLUE);
    return label;
}

// The argument is unused, as the current sequence decides. During Boot and Reset the label keeps
// its text; later openings write the version afresh.
void ReleasePlusMenuInitializer::ShowMasterVersion(const std::string&) {
    if (!IsStartingUp()) m_MasterText->SetText("Master:" + AppSaveDataUtility::GetMasterDataVersionLocal());
}

}  // namespace App
