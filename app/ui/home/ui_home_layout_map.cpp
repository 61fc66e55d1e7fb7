/*
 * Shows the symbols of the current area and answers where they stand. Initialize fills
 * m_StageAndQuestIdTbl in step with m_SymbolTbl, so one index leads to a slot's id, symbol and
 * dummy; the lookups by id search that table first. What a symbol shows is worked out anew from
 * the save on each redraw, so the save has to change before a redraw is asked for. Taps travel
 * from the symbol through this class to its own two callbacks.
 */
#include "app/ui/home/ui_home_layout_map.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/home/home_parameter.h"

namespace App::UI::Home {

namespace Save = AppSaveDataUtility;

REGISTER_UI(UIHomeLayout_Map);

void UIHomeLayout_MapController::Initialize(Ref<App::Home::HomeWork> homeWork) {
    m_HomeWork = homeWork;
    m_StageAndQuestIdTbl.clear();
    for (int i = 0; i < symbolCount(); ++i) {
        // Area numbers start at 1: symbol 0 gets the id of number 1, symbol 1 that of number 2.
        m_StageAndQuestIdTbl.push_back(StageAndQuestDataUtility::ConvertStageAndQuestId(i + 1, Save::GetNowAreaId()));
        UIHomeSymbolController& symbol = *m_SymbolTbl[i];
        symbol.Initialize(homeWork, m_StageAndQuestIdTbl.back());
        symbol.changeNowSymbol = Bind(this, &UIHomeLayout_MapController::ChangeNowSymbol);
        symbol.decideSelectWindow = Bind(this, &UIHomeLayout_MapController::DecideSelectWindow);
    }
    // Drawing waits until the loop is done, because ReflectSymbolCore reads its ids from the
    // finished table.
    ReflectSymbol_Default();
}

void UIHomeLayout_MapController::ReflectSymbols(SymbolType symbolType) {
    for (int i = 0; i < symbolCount(); ++i) ReflectSymbolCore(i, symbolType);
}

void UIHomeLayout_MapController::ReflectSymbolCore(int symbolIndex, SymbolType symbolType) {
    const int id = GetStageAndQuestId(symbolIndex);
    const bool isCurrent = id == Save::GetNowStageAndQuestId();
    const bool clear = Save::IsStageAndQuestClear(id);
    const bool beforeEvent = symbolType == SymbolType::StageAndQuestClearEventBefore;
    // An open slot that is not cleared shows in the Default look but in neither clear-event look;
    // a closed one shows in none.
    const bool visible = Save::IsStageAndQuestOpen(id) && (symbolType == SymbolType::Default || clear);
    const bool selected = visible && isCurrent;
    const bool guided =
        visible && Save::GetEventGuideId(EventGuideId::Introduction) == 1 && Save::IsTouchNaviStageAndQuestId(id);

    // The dummy only marks a place. m_IconDummyTbl needs an entry for each symbol, or at() throws.
    m_IconDummyTbl.at(symbolIndex)->SetActive(false);
    UIHomeSymbolController& symbol = *m_SymbolTbl[symbolIndex];
    symbol.SetActive_NewStageMarkSelect(isCurrent && !clear);
    symbol.SetActive_NewStageMarkNoSelect(!isCurrent && !clear);
    symbol.SetActive_ScaleRoot(visible);
    symbol.SetActive_PosMarker(visible);
    symbol.SetActive_Medal(visible && !(beforeEvent && isCurrent));
    symbol.SetActive_Boss(visible);
    symbol.SetActive_Pictgram(visible);
    symbol.SetActive_Material(selected);
    symbol.SetActive_LockIcon(visible);
    symbol.SetActive_StageTypeIcon(visible, isCurrent);
    symbol.SetActive_SelectCollider(visible, isCurrent);
    symbol.SetActive_SelectWindow(selected);
    symbol.SetActive_SportsNameTextWindow(selected);
    symbol.SetActive_LandMarkNameTextWindow(selected);
    symbol.SetActive_TouchNaviSelect(guided && isCurrent);
    symbol.SetActive_TouchNaviNoSelect(guided && !isCurrent);
    // The symbol narrows this further, to quests and area bosses. Before the event, a hidden slot
    // that the clear has just released stays bare, without symbol or silhouette.
    symbol.SetActive_BossSilhouette(!visible && !(beforeEvent && IsNextStageAndQuest(id)));
    // A hidden symbol keeps its old scale and its place among its siblings.
    if (!visible) return;

    const auto& tuning = m_HomeWork->parameter()->sequence;
    symbol.SetNoSelectScaleRoot(selected ? tuning.SelectSymbolScaleRate : tuning.NoSelectSymbolScaleRate);
    // Its window must cover the neighbours.
    if (selected) symbol.transform()->parent()->SetAsLastSibling();
}

// Only these four parts go; the next redraw can bring them back for the selected symbol.
void UIHomeLayout_MapController::HideSelectWindows() {
    for (const auto& symbol : m_SymbolTbl) {
        symbol->SetActive_Material(false);
        symbol->SetActive_SelectWindow(false);
        symbol->SetActive_SportsNameTextWindow(false);
        symbol->SetActive_LandMarkNameTextWindow(false);
    }
}

void UIHomeLayout_MapController::ReflectSportsNameText() {
    for (const auto& symbol : m_SymbolTbl) symbol->ReflectSportsNameText();
}

int UIHomeLayout_MapController::SearchSymbolIndex(int id) const {
    const auto found = std::ranges::find(m_StageAndQuestIdTbl, id);
    return found != m_StageAndQuestIdTbl.end() ? int(found - m_StageAndQuestIdTbl.begin()) : -1;
}

Ref<UIHomeIconDummyController> UIHomeLayout_MapController::FindDummy(int id) const {
    const int index = SearchSymbolIndex(id);
    return index >= 0 ? m_IconDummyTbl.at(index) : nullptr;
}

// Zero stands for an unknown id here and in the two getters below, so a caller that must tell it
// from a real place asks SearchSymbolIndex.
Vec3 UIHomeLayout_MapController::GetSymbolPosition(int id) const {
    const int index = SearchSymbolIndex(id);
    return index >= 0 ? m_SymbolTbl[index]->GetSymbolPosition() : Vec3(0);
}

Vec3 UIHomeLayout_MapController::GetDummyPlayerPosition(int id) const {
    const auto dummy = FindDummy(id);
    return dummy ? dummy->GetNowPosition() : Vec3(0);
}

Vec3 UIHomeLayout_MapController::GetDummyPlayerMovePosition(int id) const {
    const auto dummy = FindDummy(id);
    return dummy ? dummy->GetMovePosition() : Vec3(0);
}

void UIHomeLayout_MapController::SetDummyPlayerMovePosition(int id, Vec3 localPosition) {
    if (const auto dummy = FindDummy(id)) dummy->SetMovePosition(localPosition.x, localPosition.y, localPosition.z);
}

void UIHomeLayout_MapController::SetFigureScreenRect(const Rect& rect) {
    for (const auto& symbol : m_SymbolTbl) symbol->SetFigureScreenRect(rect);
}

// Looks through all ReleaseStageMax entries, as one clear can release several slots.
bool UIHomeLayout_MapController::IsNextStageAndQuest(int id) {
    for (int i = 0; i < HomeConstants::ReleaseStageMax; ++i) {
        if (Save::GetNextStageAndQuestId(i) == id) return true;
    }
    return false;
}

}  // namespace App::UI::Home
