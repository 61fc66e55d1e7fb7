#pragma once

#include "framework/prelude.h"

namespace Engine {
class Label;
}

namespace App::Sports::Athljn {

/// A block of diagnostic text over the lower right of the screen, filled each tick by the handlers of
/// `onDebugUpdateEvent`. It shows, and asks its handlers, only while the debug page's `visibleDebugView` is on.
class AthljnDebugView : public Component {
    REFLECT(AthljnDebugView, Component)

public:
    /// A handler appends its lines to the buffer.
    using OnDebugUpdate = Callback<std::string&>;

    /// The share of the screen's width and height that the text takes.
    static constexpr Vec2 m_Ratio{0.7f, 0.4f};
    /// On a screen 1334 high.
    static constexpr float FONT_SIZE = 65;

    void Initialize();

    Event<std::string&> onDebugUpdateEvent;
    const std::string& stringBuilder() const { return m_StringBuilder; }

private:
    void OnLateUpdate() override;

    Ref<GameObject> m_Canvas;
    Ref<Label> m_Label;
    std::string m_StringBuilder;
};

}  // namespace App::Sports::Athljn
