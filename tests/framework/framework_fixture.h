/*
 * Sets up the services that the framework tests share and gives them helpers to add further
 * services and to register assets by address. Being a base class, it has its services running
 * before the member initialisers of a derived fixture add their own.
 */
#pragma once

#include "framework/core/game_object_organizer.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_loader.h"
#include "framework/resource/resource_organizer.h"
#include "tests/support/engine_fixture.h"

namespace Fwk {

/// A world with the basic services.
class FrameworkTest : public Testing::EngineTest {
protected:
    FrameworkTest() {
        Add<TimeManager>();
        Add<ResourceLoader>();
        Add<GameObjectOrganizer>();
    }

    template <class T>
    static T& Add() {
        return *GameObject::Create("Service")->AddComponent<T>();
    }

    /// A template of one object, named after its address.
    static void ProvideTemplate(const std::string& address, const std::string& component = "Transform") {
        const auto asset = std::make_shared<Template>();
        // Both strings go into the JSON unescaped, so a quote or backslash in them would break it.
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
