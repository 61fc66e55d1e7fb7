#pragma once

#include "app/data/alias/language_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/button.h"
#include "engine/platform/input.h"
#include "tests/support/engine_fixture.h"

namespace App {

/// For tests that work the UI as a player does.
class TouchTest : public Testing::EngineTest {
protected:
    static void Run(Task task) {
        const TaskHandle handle = UIOrganizer::instance().StartTask(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return !handle.running(); }));
    }

    /// Touches the middle of a visible node.
    static void TapOn(std::string_view path) { Tap(CenterOf(path)); }
    static Vec2 CenterOf(std::string_view path) {
        return GameObject::Find(path)->GetComponent<RectTransform>()->screenRect().center();
    }
    static void PressBack() {
        InputFeed::PressBack();
        Step();
    }
    static std::string TextOf(std::string_view path) { return GameObject::Find(path)->GetComponent<Label>()->text(); }
    /// Long enough for any window to open or close.
    static void Settle() { StepSeconds(0.5f); }

    /// A callback that adds to `m_Calls`.
    Callback<> Note(std::string call) {
        return Unowned([this, call] { m_Calls.push_back(call); });
    }

    std::vector<std::string> m_Calls;
};

/// The long-lived services of the UI, with a new save and the tables loaded.
class UITest : public TouchTest {
protected:
    UITest() {
        Instantiate("Gallery/Services");
        Run(AppSaveData::LoadAll());
        AppSaveDataUtility::SetLanguageId(ToInt(LanguageCodeAlias::Id::ENG));
        MasterDataManager::instance().LoadImmediately();
        AppSaveData::SetupByMasterData();
        Run(UIOrganizer::Initialize());
    }

    template <class T>
    static Ref<T> Create(const std::string& path, int layerNo = UILayerOrganizer::Window) {
        Ref<T> ui;
        Run(UIOrganizer::CreateInto(ui, path, layerNo));
        return ui;
    }
};

}  // namespace App
