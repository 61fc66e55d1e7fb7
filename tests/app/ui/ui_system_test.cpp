#include "app/ui/common/windows/ui_window_confirmation.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/back_key.h"
#include "framework/ui_system/custom_input_module.h"
#include "framework/ui_system/fade.h"
#include "tests/app/ui/ui_fixture.h"

namespace App {
namespace {

using Fwk::BackKeyRegister;
using testing::ElementsAre;
using Window = UI::Common::UIWindowConfirmationController;

TEST_F(UITest, UIsThatAskForOneNewLayerShareItInTheirOrder) {
    for (const char* name : {"first", "second"}) {
        UIOrganizer::CreateUI(Window::PATH, Unowned([note = Note(name)](Ref<UIBase> ui) {
                                  EXPECT_EQ(ui->transform()->parent()->parent()->name(), "Layer_77");
                                  note();
                              }),
                              77);
    }
    ASSERT_TRUE(StepUntil([this] { return m_Calls.size() == 2; }));
    EXPECT_THAT(m_Calls, ElementsAre("first", "second"));
    EXPECT_EQ(UILayerOrganizer::instance().GetLayerCanvasRecttransform(77)->childCount(), 2);
    EXPECT_EQ(UILayerOrganizer::instance().GetLayerCanvas(77)->sortingOrder(), 277);
}

TEST_F(UITest, AUIWithoutItsControllerEndsTheScreenInsteadOfLeavingItsCallerWaiting) {
    const auto bare = std::make_shared<Template>();
    bare->root = Value::ParseJson(R"({"name": "UI", "components": [{"type": "RectTransform"}]})");
    Assets::Provide("Prefabs/UI/Bare", bare);
    std::vector<std::string> failed;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    Fwk::ResourceOrganizer::onEssentialLoadFailed() +=
        Bind(listener.get(), [&failed](const std::string& address) { failed.push_back(address); });
    UIOrganizer::CreateUI<UIBase>("Prefabs/UI/Bare", Unowned([note = Note("bare")](Ref<UIBase>) { note(); }), 77);
    constexpr char DIALOG[] = "Prefabs/UI/Common/UIWindowDialog";
    UIOrganizer::CreateUI<Window>(DIALOG, Unowned([note = Note("another")](Ref<Window>) { note(); }), 77);
    Step(5);
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_THAT(failed, ElementsAre("Prefabs/UI/Bare", DIALOG));
    EXPECT_THAT(Faults::Take(),
                ElementsAre(testing::HasSubstr("the UI has no controller on its root"),
                            testing::HasSubstr("the UI's controller is not a UIWindowConfirmationController")));
}

TEST_F(UITest, TheGateIsShutWhileAWindowMovesAndThenPassesOneClick) {
    Fwk::TimeManager::instance().Pause();
    const auto window = Create<Window>(Window::PATH);
    window->onClickButtonYes = Note("yes");
    window->Open(Note("opened"));
    Step(4);
    TapOn("Yes");
    Settle();
    TapOn("Yes");
    TapOn("Yes");
    EXPECT_THAT(m_Calls, ElementsAre("opened", "yes"));
}

TEST_F(UITest, OpeningDuringOrAtTheEndOfACloseLeavesTheWindowOpen) {
    const auto window = Create<Window>(Window::PATH);
    window->Close(Note("closed"));
    Step(2);
    window->Open(Note("opened"));
    Settle();
    window->Close(Unowned([&] { window->Open(Note("reopened")); }));
    Settle();
    EXPECT_THAT(m_Calls, ElementsAre("closed", "opened", "reopened"));
    EXPECT_TRUE(window->isActive() && UIOrganizer::instance().IsButtonEnable());
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(window->transform()->Find("Window")->localScale(), VEC3_ONE);
}

TEST_F(UITest, APanelKeepsToTheSafeAreaAndADimmerDoesNot) {
    Screen::SetSafeArea({0, 100, 750, 1134});
    const auto window = Create<Window>(Window::PATH);
    Step(2);
    EXPECT_NEAR(window->GetComponent<RectTransform>()->screenRect().y, 100, 1);
    EXPECT_NEAR(GameObject::Find("Dim")->GetComponent<RectTransform>()->screenRect().height, Screen::HEIGHT, 1);
}

TEST_F(UITest, TheBackKeyPrefersAnUncoveredButtonToTheScreensAction) {
    Fwk::CustomInputModule::s_OnBackKeyUnused = Note("unused");
    BackKeyRegister::AddSequenceEntry(Note("screen"));
    const auto window = Create<Window>(Window::PATH);
    window->onClickButtonNo = Note("no");
    Step();
    PressBack();

    UIOrganizer::instance().ResetButtonEnable();
    Fwk::Fade::instance().Out(0);
    PressBack();
    Fwk::Fade::instance().In(0);

    window->SetActive(false);
    PressBack();
    BackKeyRegister::instance().SetIsInvalid(true);
    PressBack();
    BackKeyRegister::instance().SetIsInvalid(false);
    BackKeyRegister::instance().ClearList();
    PressBack();
    EXPECT_THAT(m_Calls, ElementsAre("no", "screen", "unused", "unused"));
}

TEST_F(UITest, AFadeCallsBackOnceEvenWithoutTimeUnlessItIsReplaced) {
    Fwk::Fade& fade = Fwk::Fade::instance();
    Fwk::TimeManager::instance().Pause();
    fade.Out(0, Note("covered at once"));
    EXPECT_TRUE(fade.IsOut());
    Step(2);
    fade.Out(0.5f, Note("replaced"));
    Step(10);
    fade.In(0.2f, Note("clear"));
    Settle();
    EXPECT_THAT(m_Calls, ElementsAre("covered at once", "clear"));
    EXPECT_TRUE(fade.IsIn() && !fade.isPlaying());
}

}  // namespace
}  // namespace App
