#pragma once

#include "framework/prelude.h"

namespace Engine {
class Label;
}

namespace App::Sports {

/// A block of diagnostic text over the lower right of the screen, filled each frame by the handlers of
/// `onDebugUpdateEvent`. An event's view says through `IsVisible` when it shows, which its debug page decides; while it
/// is hidden it asks no handler.
class SportsDebugView : public Component {
    REFLECT(SportsDebugView, Component)

public:
    /// A handler appends its lines to the buffer.
    using OnDebugUpdate = Callback<std::string&>;

    /// The share of the screen's width and height that the text takes.
    static constexpr Vec2 m_Ratio{0.7f, 0.4f};
    /// On a screen 1334 high.
    static constexpr float FONT_SIZE = 65;

    /// Builds the canvas of that name, hidden. Once only.
    void Initialize(const std::string& name);

    Event<std::string&> onDebugUpdateEvent;
    const std::string& stringBuilder() const { return m_StringBuilder; }
    /// What the view shows now: the lines of the last frame in which it was visible.
    const std::string& shownText() const;
    bool isShown() const;

protected:
    virtual bool IsVisible() const = 0;

private:
    void OnLateUpdate() override;

    Ref<GameObject> m_Canvas;
    Ref<Label> m_Label;
    std::string m_StringBuilder;
};

}  // namespace App::Sports
