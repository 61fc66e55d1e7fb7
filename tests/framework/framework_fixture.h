#pragma once

#include <gmock/gmock.h>

#include "framework/core/game_object_organizer.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_loader.h"
#include "framework/resource/resource_organizer.h"

namespace Fwk {

/// A world with the basic services, emptied after each test. A fault that the test has not taken fails it.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        Add<TimeManager>();
        Add<ResourceLoader>();
        Add<GameObjectOrganizer>();
    }

    ~FrameworkTest() override {
        Tick::Reset();
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }

    template <class T>
    static T& Add() {
        return *GameObject::Create("Service")->AddComponent<T>();
    }

    static void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) Tick::Run();
    }

    /// A template of one object, named after its address.
    static void ProvideTemplate(const std::string& address, const std::string& component = "Transform") {
        const auto asset = std::make_shared<Template>();
        asset->root =
            Value::ParseJson(fmt::format(R"({{"name": "{}", "components": [{{"type": "{}"}}]}})", address, component));
        Assets::Provide(address, asset);
    }

    static void ProvideText(const std::string& address, const std::string& text) {
        const auto asset = std::make_shared<TextAsset>();
        asset->text = text;
        Assets::Provide(address, asset);
    }
};

}  // namespace Fwk
