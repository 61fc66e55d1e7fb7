/*
 * Supplies the steps from which both menu initializers build their menus. CreateMenu must finish
 * first, because it stores the panel under which CreateDisplay puts the read-outs and display()
 * finds them. Toggles and sliders then go on the general page, while the sequence page is changed
 * by removing it and adding a new one.
 */
#include "debug/tools/menus/menu_initializer_base.h"

#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "debug/tools/debug_utilities.h"
#include "engine/canvas/canvas.h"
#include "framework/core/game_object_organizer.h"
#include "framework/ui_system/ui_organizer.h"

namespace App {
namespace {

using Fwk::GameObjectOrganizer;

constexpr int FIRST_TIP = 6000;
constexpr int LAST_TIP = 6140;

Fwk::GameObjectHandlePtr CreateLasting(const std::string& path, Ref<GameObject> parent) {
    return GameObjectOrganizer::CreateGameObject(path, parent, {}, GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
}

}  // namespace

Ref<Label> LabelOf(Ref<GameObject> control) {
    return control->GetComponentInChildren<Label>(Inactive::Include);
}

void MenuInitializerBase::ReleaseHome() {
    if (DebugMenu::Manager::isExistInstance()) CreateNoSequenceList();
}

Task MenuInitializerBase::CreateMenu() {
    const auto handle = CreateLasting(DebugMenu::Manager::TEMPLATE_PATH, Fwk::UIRoot::instance().gameObject());
    co_await handle->CreateWait();
    handle->gameObject()->GetComponent<Canvas>()->SetCamera(Fwk::UIOrganizer::instance().uiCamera());
    m_DebugMenuPanel = Fwk::DebugOrganizer::instance().panel();
}

Task MenuInitializerBase::CreateDisplay(std::string path) {
    const auto handle = CreateLasting(path, m_DebugMenuPanel);
    co_await handle->CreateWait();
    // The first sibling lies furthest back. In the development menu the console, made first,
    // therefore ends up in front of the graph and the profiling view.
    handle->gameObject()->transform()->SetAsFirstSibling();
}

void MenuInitializerBase::AddFpsCounterToggle() {
    using Graph = Fwk::FPSGraph::Manager;
    menu().AddToggle(GENERAL_PAGE, "FPS Counter", Bind(display<Graph>(), &Graph::SetDisplayFPSCounter), false, true);
}

void MenuInitializerBase::AddOpenButtonToggle() {
    menu().AddToggle(GENERAL_PAGE, "ナタデココ表示", Bind(&menu(), &DebugMenu::Manager::SetDisplayNataDeCoco), true,
                     true);
}

void MenuInitializerBase::AddTipsControls() {
    menu().AddToggle(GENERAL_PAGE, "Tips Debug", Bind(this, [this](bool isOn) { m_IsTipsDebug = isOn; }));
    const auto choose = [this](float value) {
        // Until the label is stored below, a call leaves the index at 0. After that, a value of
        // 6012 is both stored and shown.
        if (!m_TipsText) return;
        m_TipsDebugIndex = RoundToInt(value);
        ChangeTipsText(m_TipsDebugIndex);
    };
    m_TipsText =
        LabelOf(menu().AddSlider(GENERAL_PAGE, "Tips", Bind(this, choose), FIRST_TIP, FIRST_TIP, LAST_TIP, true));
    // Shows 6000 from the start, while the stored index stays 0 until the slider reports a value.
    ChangeTipsText(FIRST_TIP);
}

void MenuInitializerBase::ShowFrameButtons() {
    if (SequenceUtility::IsBootToDebugTitle()) return;
    menu().SetOpenButtonActive(true);
    menu().SetCloseButtonActive(true);
}

Ref<DebugMenu::RootListGroup> MenuInitializerBase::CreateNoSequenceList() {
    // The old page goes first, since the new list is added under the same name.
    menu().Remove(SEQUENCE_PAGE);
    return menu().AddListGroup(SEQUENCE_PAGE, "Scene List", 512, 1000, 96);
}

void MenuInitializerBase::CreateSimpleSequenceList(const std::string& label, Callback<> request) {
    if (!DebugMenu::Manager::isExistInstance()) return;
    // Runs after the first fade: it passes the request on to NoLoadingOut and then closes the
    // menu.
    const Callback<> leave = Unowned([request] {
        AppFade::NoLoadingOut(request);
        menu().OnClickClose();
    });
    // A click during a running fade is ignored, so the request is not started twice.
    CreateNoSequenceList()->AddButton(label, Unowned([leave](const std::string&) {
                                          if (!AppFade::IsPlaying()) AppFade::OutWithBgmFade(leave);
                                      }));
}

}  // namespace App
