#pragma once

#include "debug/kit/debug_menu.h"
#include "debug/tools/profiling/fps_graph.h"

namespace App {

inline constexpr const char* GENERAL_PAGE = "全体";
inline constexpr const char* SEQUENCE_PAGE = "シーケンス";

/// The first label of a control of the debug menu: its name.
Ref<Label> LabelOf(Ref<GameObject> control);

/// What the development menu and the release-plus menu have in common. Either lasts for the whole run.
class MenuInitializerBase : public Component {
public:
    /// Leaves the sequence page empty.
    static void ReleaseHome();

    bool isTipsDebug() const { return m_IsTipsDebug; }
    /// A text id; 0 until the slider has been moved.
    int tipsDebugIndex() const { return m_TipsDebugIndex; }

protected:
    static DebugMenu::Manager& menu() { return DebugMenu::Manager::instance(); }

    Task CreateMenu();
    /// Puts a read-out behind the menu and behind those made before it.
    Task CreateDisplay(std::string path);
    template <class T>
    Ref<T> display() const {
        return m_DebugMenuPanel->GetComponentInChildren<T>(Inactive::Include);
    }

    void AddFpsCounterToggle();
    void AddOpenButtonToggle();
    void AddTipsControls();
    static void ShowFrameButtons();

    /// Replaces the sequence page by an empty list.
    static Ref<DebugMenu::RootListGroup> CreateNoSequenceList();
    /// Replaces it by one entry, which fades out and then calls `request`.
    static void CreateSimpleSequenceList(const std::string& label, Callback<> request);

private:
    /// Without a label the slider shows and stores nothing.
    void ChangeTipsText(int index) {
        if (m_TipsText) m_TipsText->SetText(std::to_string(index));
    }

    Ref<GameObject> m_DebugMenuPanel;
    Ref<Label> m_TipsText;
    bool m_IsTipsDebug = false;
    int m_TipsDebugIndex = 0;
};

}  // namespace App
