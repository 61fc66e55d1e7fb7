/*
 * Adds a page to the debug menu that changes the player's progress and resources, and in
 * development builds also the pinch setting. The page's controls write into one shared Implement
 * object, which exists from AddDebugMenu to RemoveDebugMenu. Two sliders, a page and a stage
 * within it, are combined into one count of slots to clear, and a label shows where that count
 * ends. Changes to the save data go through ChangeSaveData, which makes them behind a fade. The
 * pinch values are read through static getters that have a default for when the page does not
 * exist.
 */
#include "app/sequence/home/map_debug_menu.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/data/text.h"
#include "app/general/alias_organizer.h"
#include "app/general/app_fade.h"
#include "app/general/constants.h"
#include "app/sequence/sequence_utility.h"
#include "debug/kit/debug_menu.h"
#include "engine/canvas/label.h"
#include "engine/platform/platform.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/stage.pb.h"

namespace App::Home {
namespace {

namespace Stages = StageAndQuestDataUtility;

constexpr const char* PAGE = "マップ";
constexpr float SPACE = 30;
constexpr float DEFAULT_PINCH_PARAMETER = 0.008f;
constexpr int STAGES_IN_PAGE = 51;

/// Changes the save data behind a fade, and has the map built anew from it.
void ChangeSaveData(Callback<> change) {
    // A press during a fade is dropped, so a change can't be started twice.
    if (AppFade::IsFade()) return;
    AppFade::Out(Unowned([change] {
        change();
        DebugMenu::Manager::instance().OnClickClose();
        // Only the map has to be left after the change; on other screens the new data is just
        // stored.
        if (Fwk::SequenceManager::instance().sequenceName() == "HomeSequence")
            SequenceUtility::RequestChangeDebugTitle(false);
    }));
}

void ClearAll() {
    AppSaveDataUtility::DebugStageAndQuestClearAll();
    AliasOrganizer::instance().DebugCheckResult();
}

void AddTokenAndMaterials() {
    AppSaveDataUtility::AddToken(100000);
    for (int material = 1; material <= Constants::MaterialTypeMax; ++material) {
        AppSaveDataUtility::AddMaterialCount(material, 1000);
    }
}

/// The slot that clearing `count` slots of the main route leaves the first uncleared, by its name ("2-6"), read as the
/// end of "指定ステージの前までクリア".
std::string FirstUnclearedName(int count) {
    const std::vector<int> route = Stages::GetMainRouteStageAndQuestIds();
    // The count doubles as the index of the next slot: 0 names the first slot of the route, and in
    // a route of 100, 99 names the last. A count of 100 has no next slot and gives "-".
    if (count < 0 || size_t(count) >= route.size()) return "-";
    return fmt::format("{}の前まで",
                       GetText(MasterDataManager::instance().stageAndQuest()[route[size_t(count)]]->nametextid()));
}

}  // namespace

class MapDebugMenu::Implement : public Trackable {
public:
    void AddDebugMenu(bool isDebugMenu) {
        DebugMenu::Manager& menu = DebugMenu::Manager::instance();
        // Needed before the sliders are made, since the number of pages and the limit of the count
        // come from it.
        stageAndQuestCountMax = Stages::GetStageAndQuestCount(true);
        menu.AddSpace(PAGE, SPACE);
        menu.AddButton(PAGE, "全マップクリア", [] { ChangeSaveData(&ClearAll); });
        menu.AddSpace(PAGE, SPACE);
        menu.AddButton(PAGE, "指定ステージの前までクリア",
                       Bind(this, [this] { ChangeSaveData(Bind(this, &Implement::ClearUpToStage)); }));
        AddStageSlider("ページ", debugClearStageNumber0, GetClearStagePageCountMax());
        // The label is looked up only after both sliders exist. Until then ChangeMapStageCountText
        // returns early, so it is called once by hand below to fill in the first name.
        mapNumberText = AddStageSlider("ステージ番号", debugClearStageNumber1, STAGES_IN_PAGE)
                            ->GetComponentInChildren<Label>(Inactive::Include);
        ChangeMapStageCountText();
        if (isDebugMenu) {
            menu.AddSpace(PAGE, SPACE);
            menu.AddToggle(PAGE, "ピンチパラメータ有効", Bind(this, [this](bool on) { isPinchParameterEnable = on; }),
                           isPinchParameterEnable);
            menu.AddSlider(PAGE, "ピンチパラメータ", Bind(this, [this](float gain) { pinchParameter = gain; }),
                           pinchParameter, 0.001f, 0.5f);
        }
        menu.AddSpace(PAGE, SPACE);
        menu.AddButton(PAGE, "TP・スピリット加算", [] { ChangeSaveData(&AddTokenAndMaterials); });
    }

    float pinchParameter = DEFAULT_PINCH_PARAMETER;
    bool isPinchParameterEnable = false;

private:
    // Rounds up, so that a last page that is only partly filled still counts: 120 slots give (120
    // + 50) / 51 = 3 pages, and 102 give exactly 2.
    int GetClearStagePageCountMax() const { return (stageAndQuestCountMax + STAGES_IN_PAGE - 1) / STAGES_IN_PAGE; }

    // The handler keeps a reference to the number, so this has to be a member that lives as long
    // as the slider, not a local variable. The slider runs from 0 to count - 1.
    Ref<GameObject> AddStageSlider(const char* name, int& number, int count) {
        const auto choose = [this, &number](float value) {
            number = static_cast<int>(value);
            ChangeMapStageCountText();
        };
        return DebugMenu::Manager::instance().AddSlider(PAGE, name, Bind(this, choose), 0, 0, count - 1.0f, true, true);
    }

    void ChangeMapStageCountText() {
        if (!mapNumberText) return;
        // Page 1 and stage 5 give 5 + 51 = 56. The last page can point past the end: with 120
        // slots, page 2 and stage 50 give 152, which is cut to 119.
        debugClearStageCount =
            Clamp(debugClearStageNumber1 + debugClearStageNumber0 * STAGES_IN_PAGE, 0, stageAndQuestCountMax - 1);
        mapNumberText->SetText(FirstUnclearedName(debugClearStageCount));
    }

    // Uses the count that the sliders last produced, so what is cleared agrees with the name on
    // the label.
    void ClearUpToStage() {
        AppSaveDataUtility::DebugStageAndQuestClearByStageAndQuestId(debugClearStageCount);
        AliasOrganizer::instance().DebugCheckResult();
    }

    /// The page, and the stage within it.
    int debugClearStageNumber0 = 0;
    int debugClearStageNumber1 = 0;
    // Derived from the two numbers above by ChangeMapStageCountText; it is not set on its own.
    int debugClearStageCount = 0;
    int stageAndQuestCountMax = 0;
    Ref<Label> mapNumberText;
};

std::shared_ptr<MapDebugMenu::Implement> MapDebugMenu::m_Implement;

void MapDebugMenu::AddDebugMenu() {
    // A repeated call keeps the existing page and its values, so the page is not added twice.
    if (m_Implement || !DebugMenu::Manager::isExistInstance()) return;
    m_Implement = std::make_shared<Implement>();
    m_Implement->AddDebugMenu(Platform::isDevelopment());
}

void MapDebugMenu::RemoveDebugMenu() {
    // The page goes before the object, because its controls are bound to that object. The object
    // is dropped even if the menu itself is already gone.
    if (m_Implement && DebugMenu::Manager::isExistInstance()) DebugMenu::Manager::instance().Remove(PAGE);
    m_Implement.reset();
}

float MapDebugMenu::pinchParameter() {
    // Without the page the default applies, so callers need not know whether the menu was built.
    return m_Implement ? m_Implement->pinchParameter : DEFAULT_PINCH_PARAMETER;
}

bool MapDebugMenu::isPinchParameterEnable() {
    return m_Implement && m_Implement->isPinchParameterEnable;
}

}  // namespace App::Home
