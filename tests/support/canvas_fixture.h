#pragma once

#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "tests/support/engine_fixture.h"

namespace Testing {

/// A canvas whose units are logical pixels, with its origin at the middle of the screen.
class CanvasTest : public EngineTest {
protected:
    static constexpr Engine::Vec2 MIDDLE{375, 667};

    /// A node as JSON. `rect` holds members of its RectTransform; the other two are lists without their brackets.
    static std::string Node(std::string_view name, std::string_view rect, std::string_view components = {},
                            std::string_view children = {});
    /// The members of a RectTransform of that size and anchored position.
    static std::string Box(float width, float height, float x = 0, float y = 0);

    /// Builds a node on the canvas.
    Engine::Ref<Engine::GameObject> Show(std::string_view node) const { return Build(node, m_Canvas->transform()); }

    template <class T = Engine::RectTransform>
    static T& Find(std::string_view path) {
        return *Engine::GameObject::Find(path, Engine::Inactive::Include)->GetComponent<T>();
    }

    /// These take canvas positions, and one tick each.
    static void Hold(Engine::Vec2 position, int finger = 0);
    static void Lift(int finger = 0);
    static void Click(Engine::Vec2 position) { Tap(MIDDLE + position); }

private:
    Engine::Ref<Engine::GameObject> m_Canvas =
        Build(Node("Canvas", "", R"({"type": "Canvas", "m_ReferenceResolution": [750, 1334]})"));
};

}  // namespace Testing
