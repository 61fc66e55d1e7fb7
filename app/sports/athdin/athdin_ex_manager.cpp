/*
 * Loads the data and the panel layout of an Extra match, shows the panels, and turns the panels
 * hit by a throw into bonus points. LoadExDataAsync fills the three data models, loads the layout
 * that the stage names and paints it. During play, hits are recorded per throw with
 * SetHitPanelList, CalcBonusPoint adds them up, and SetupPanelDisp hides them for the next throw.
 * A panel number is an index into both the layout's elements and the stage's panelList, whose
 * value is in turn an index into the panel kinds.
 */
#include "app/sports/athdin/athdin_ex_manager.h"

#include "app/data/text.h"
#include "app/sports/common/sports_information.h"
#include "engine/canvas/world_graphics.h"
#include "framework/effect/game_object_geometry.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Athdin {
namespace {

/// The unit after a panel's points.
constexpr int TEXT_PANEL_POINT_UNIT = 1570;
// Scales points to distance records: 5 points become 500'000.
constexpr int DISTANCE_PER_POINT = 100'000;

}  // namespace

REGISTER(AthdinExHammerDataModel);
REGISTER(AthdinExPanelDataModel);
REGISTER(AthdinExStageDataModel);
REGISTER(AthdinPanelSetting);

std::string AthdinExHammerDataModel::DebugLog() const {
    std::string text = "HammerList\n";
    for (size_t index = 0; index < hammerDataList.size(); ++index) {
        const HammerParam& hammer = hammerDataList[index];
        // The rate is held in hundredths, so 150 is printed as 1.5.
        text += fmt::format("[{0}] P:{1} , R:{2} , A{3}\n", index, hammer.ponds, hammer.pointRate / 100.0f,
                            hammer.addTapCount);
    }
    return text;
}

std::string AthdinExStageDataModel::DebugLog() const {
    std::string text = fmt::format("投擲回数:{0}\nHammerIndexList\n", throwMax);
    for (size_t index = 0; index < hammerIndexList.size(); ++index)
        text += fmt::format("[{0}] Hammer:{1}\n", index, hammerIndexList[index]);
    text += "PanelList\n";
    for (size_t index = 0; index < panelList.size(); ++index)
        text += fmt::format("[{0}] Point:{1}\n", index, panelList[index]);
    return text;
}

// The layout ---------------------------------------------------------------------------------------------------

AthdinExPanelType::AthdinExPanelType() {
    for (int type = 0; type < ToInt(Type::Max); ++type) m_PrefabPath.at(type) = PrefabPath(static_cast<Type>(type));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Type::Max is out of range and makes at() throw.
const std::string& AthdinExPanelType::PrefabPath(Type type) {
    static const std::array<std::string, ToInt(Type::Max)> PATHS{"Prefabs/Objects/o_athdin_expanel_a",
                                                                 "Prefabs/Objects/o_athdin_expanel_b",
                                                                 "Prefabs/Objects/o_athdin_expanel_c"};
    return PATHS.at(ToInt(type));
}

// Call Release before loading another layout: the wait ends as soon as m_PanelSetting is set, so
// one left from an earlier load would end it at once.
Task AthdinExPanelType::LoadPanelObject(Type type) {
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    m_HandlePanel = Fwk::ResourceOrganizer::Load<GameObject>(
        m_PrefabPath.at(ToInt(type)), root ? root->transform() : nullptr,
        Bind(this,
             [this](Ref<GameObject> object) {
                 if (object) m_PanelSetting = object->GetComponent<AthdinPanelSetting>();
             }),
        Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE);
    co_await Until([this] { return bool(m_PanelSetting); });
    m_PanelSetting->SetupMaterialPropertyBlock();
}

void AthdinExPanelType::Release() {
    if (m_HandlePanel) Fwk::ResourceOrganizer::Unload(m_HandlePanel);
    m_PanelSetting = nullptr;
}

// Caches one renderer for each element, with null for a missing panel, so that the cache has the
// same indexes as the panel numbers. A repeated call finds the cache filled and does not append to
// it.
void AthdinPanelSetting::SetupMaterialPropertyBlock() {
    m_IsPropertyBlockReady = true;
    if (!m_MeshRenderers.empty()) return;
    for (const PanelElement& element : m_PanelElements)
        m_MeshRenderers.push_back(element.panel ? element.panel->GetComponent<Renderer>() : nullptr);
}

void AthdinPanelSetting::SetColor(int index, Color color) {
    // Lets a colour be set before anyone has called the setup; without the cache, at() below would
    // throw.
    if (!m_IsPropertyBlockReady) SetupMaterialPropertyBlock();
    const Ref<Renderer>& renderer = m_MeshRenderers.at(index);
    if (renderer) renderer->overrides().SetColor("_MaterialColor", color);
}

void AthdinPanelSetting::SetInfo(int index, Color color, int point) {
    SetColor(index, color);
    const Ref<TextMesh>& info = m_PanelElements.at(index).info;
    if (info) info->SetText(fmt::format("{}{}", point, GetText(TEXT_PANEL_POINT_UNIT)));
}

// The label is a reference of its own beside the panel, so both are switched.
void AthdinPanelSetting::SetActive(int index, bool active) {
    const PanelElement& element = m_PanelElements.at(index);
    if (element.panel) element.panel->SetActive(active);
    if (element.info) element.info->gameObject()->SetActive(active);
}

void AthdinPanelSetting::SetActiveInfoAll(bool active) {
    for (const PanelElement& element : m_PanelElements) {
        // Labels of inactive panels are skipped; otherwise showing the labels would bring back
        // those of panels already hit and hidden.
        if (element.panel && element.panel->activeSelf() && element.info) element.info->gameObject()->SetActive(active);
    }
}

void AthdinPanelSetting::SetEnableBillboardInfoAll(bool enable) {
    for (const PanelElement& element : m_PanelElements) {
        if (!element.panel || !element.panel->activeSelf() || !element.billboard) continue;
        enable ? element.billboard->PlayLookAt() : element.billboard->StopLookAt();
    }
}

// The manager --------------------------------------------------------------------------------------------------

std::string AthdinExManager::StageDataPath(int variation) {
    // The number is padded to two digits: variation 3 ends in "AthdinExStageData03".
    return fmt::format("{}AthdinExStageData{:02d}", DATA_PATH, variation);
}

// Starts a load, waits until its handle is done, and throws DataError if no asset of type T
// arrived. The path is taken by value so that the coroutine owns it across the wait; `handle` and
// `target` are written later and must outlive the load.
template <class T>
Task AthdinExManager::LoadData(std::string path, Fwk::ResourceHandlePtr* handle, std::shared_ptr<T>* target) {
    *handle =
        Fwk::ResourceOrganizer::Load<T>(path, Bind(this, [target](std::shared_ptr<T> asset) { *target = asset; }));
    co_await Until([handle] { return (*handle)->isDone(); });
    if (!*target) throw DataError(fmt::format("\"{}\" is not the Extra data that the hammer throw needs", path));
}

Task AthdinExManager::LoadExDataAsync(int variation) {
    co_await LoadData(std::string(DATA_PATH) + "AthdinExHammerData", &m_HandleHammerData, &m_ExHammerData);
    // The use flags are part of the loaded data, so they are cleared here to begin with no hammer
    // marked as used.
    for (AthdinHammerParam& hammer : m_ExHammerData->hammerDataList) hammer.SetIsUse(false);
    co_await LoadData(std::string(DATA_PATH) + "AthdinExPanelData", &m_HandlePanelData, &m_ExPanelData);
    co_await LoadData(StageDataPath(variation), &m_HandleStageData, &m_ExStageData);
    if (!m_ExPanelType) m_ExPanelType = std::make_unique<AthdinExPanelType>();
    // The stage data must be in by now, as it names the layout and the kind of each panel.
    co_await m_ExPanelType->LoadPanelObject(m_ExStageData->panelPattern);
    const Ref<AthdinPanelSetting> setting = m_ExPanelType->panelSetting();
    for (size_t index = 0; index < m_ExStageData->panelList.size(); ++index) {
        // With a panelList of {2, 0}, panel 0 takes the colour and points of kind 2 and panel 1
        // those of kind 0. A kind outside the data makes at() throw.
        const AthdinExPanelDataModel::PanelParam& kind =
            m_ExPanelData->panelDataList.at(m_ExStageData->panelList[index]);
        setting->SetInfo(static_cast<int>(index), kind.color, kind.point);
    }
    ResetHits();
}

// Loads no layout, so panelSetting() stays null unless an earlier load made one, and the display
// calls then do nothing.
void AthdinExManager::SetData(std::shared_ptr<AthdinExHammerDataModel> hammers,
                              std::shared_ptr<AthdinExPanelDataModel> panels,
                              std::shared_ptr<AthdinExStageDataModel> stage) {
    m_ExHammerData = std::move(hammers);
    m_ExPanelData = std::move(panels);
    m_ExStageData = std::move(stage);
    ResetHits();
}

// Makes one empty list per throw of the stage. Without a stage, or with a negative throwMax, there
// are none, and recording a hit throws.
void AthdinExManager::ResetHits() {
    m_HitPanelList.assign(m_ExStageData ? std::max(m_ExStageData->throwMax, 0) : 0, {});
}

void AthdinExManager::Release() {
    if (m_ExPanelType) m_ExPanelType->Release();
    for (Fwk::ResourceHandlePtr* handle : {&m_HandleStageData, &m_HandlePanelData, &m_HandleHammerData}) {
        if (*handle) Fwk::ResourceOrganizer::Unload(*handle);
    }
    // The manager does not own the chosen hammer, so the pointer is dropped together with the
    // hammer data's handle.
    m_SelectHammer = nullptr;
}

// throwCount starts at 0: before throw 1 the hits of list 0 are hidden, and before the first throw
// nothing is. Nothing here shows a panel again, so hidden panels add up over the match.
void AthdinExManager::SetupPanelDisp(int throwCount) {
    const Ref<AthdinPanelSetting> setting = panelSetting();
    if (throwCount < 1 || !setting) return;
    for (const int panel : m_HitPanelList.at(throwCount - 1)) setting->SetActive(panel, false);
}

void AthdinExManager::SetHitPanelList(int throwCount, int panelNo) {
    // Appends to the throw's list without looking for duplicates; a panel recorded twice counts
    // twice in the bonus.
    m_HitPanelList.at(throwCount).push_back(panelNo);
}

void AthdinExManager::SetHitPanelList(int throwCount, std::span<const int> panelNos) {
    for (const int panel : panelNos) SetHitPanelList(throwCount, panel);
}

// Starts again from zero, so it may be repeated after more hits. With hits {0, 2}, a panelList of
// {1, 0, 3}, and kinds 1 and 3 worth 5 and 10, the bonus is 15 and its distance 1'500'000.
void AthdinExManager::CalcBonusPoint(int throwCount) {
    m_BonusPoint = 0;
    for (const int panel : m_HitPanelList.at(throwCount))
        m_BonusPoint += m_ExPanelData->panelDataList.at(m_ExStageData->panelList.at(panel)).point;
    m_DistanceBonusPoint = m_BonusPoint * DISTANCE_PER_POINT;
}

void AthdinExManager::SetActiveInfo(bool active) {
    if (const Ref<AthdinPanelSetting> setting = panelSetting()) setting->SetActiveInfoAll(active);
}

void AthdinExManager::SetEnableBillboardInfo(bool enable) {
    if (const Ref<AthdinPanelSetting> setting = panelSetting()) setting->SetEnableBillboardInfoAll(enable);
}

}  // namespace App::Sports::Athdin
