#pragma once

#include "app/ui/home/ui_home_symbol.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeLayout_Map);

/// The symbols of one area, in the order of their area numbers. An id of another area is at position zero.
class UIHomeLayout_MapController : public UIController<UIHomeLayout_MapModel, UIHomeLayout_MapView> {
    REFLECT(UIHomeLayout_MapController, UIBase, FIELDS(m_ObjectRoot, m_SymbolTbl, m_IconDummyTbl))

public:
    /// Both clear-event looks hide what is not cleared, and the first also the medal that has just been won.
    enum class SymbolType { Default, StageAndQuestClearEventBefore, StageAndQuestClearEvent };

    /// Both get a stage id: that of a symbol that was tapped, and that of the selected one when it is confirmed.
    Callback<int> changeNowSymbol, decideSelectWindow;

    /// Gives the symbols the slots of the current area, and draws them.
    void Initialize(Ref<App::Home::HomeWork> homeWork);
    void SetScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }
    /// The parent of the decorations.
    Ref<GameObject> objectRoot() const { return m_ObjectRoot; }
    int symbolCount() const { return std::ssize(m_SymbolTbl); }

    void ChangeNowSymbol(int id) { changeNowSymbol(id); }
    void DecideSelectWindow(int id) { decideSelectWindow(id); }

    void ReflectSymbol_Default() { ReflectSymbols(SymbolType::Default); }
    void ReflectSymbol_StageAndQuestClearEventBefore() { ReflectSymbols(SymbolType::StageAndQuestClearEventBefore); }
    void ReflectSymbol_StageAndQuestClearEvent() { ReflectSymbols(SymbolType::StageAndQuestClearEvent); }
    void ReflectSymbolCore(int symbolIndex, SymbolType symbolType);
    /// Takes the stage card and its materials off every symbol, for a walk that leaves the current stage behind.
    void HideSelectWindows();
    void ReflectSportsNameText();

    /// -1 when no symbol has the id.
    int SearchSymbolIndex(int id) const;
    int GetStageAndQuestId(int symbolIndex) const { return m_StageAndQuestIdTbl.at(symbolIndex); }
    /// Both in the layout.
    Vec3 GetSymbolPosition(int id) const;
    Vec3 GetDummyPlayerPosition(int id) const;
    /// In the world, with the offset from the symbol that was last set.
    Vec3 GetDummyPlayerMovePosition(int id) const;
    void SetDummyPlayerMovePosition(int id, Vec3 localPosition);
    /// Tells every symbol where the player's figure is drawn, so that no card goes onto it.
    void SetFigureScreenRect(const Rect& rect);
    /// Whether the last clear released it.
    static bool IsNextStageAndQuest(int id);

private:
    void ReflectSymbols(SymbolType symbolType);
    Ref<UIHomeIconDummyController> FindDummy(int id) const;

    Ref<GameObject> m_ObjectRoot;
    std::vector<Ref<UIHomeSymbolController>> m_SymbolTbl;
    std::vector<Ref<UIHomeIconDummyController>> m_IconDummyTbl;
    std::vector<int> m_StageAndQuestIdTbl;
    Ref<App::Home::HomeWork> m_HomeWork;
};

}  // namespace App::UI::Home
