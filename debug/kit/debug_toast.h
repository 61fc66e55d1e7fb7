#pragma once

#include "framework/prelude.h"

namespace Engine {
class Label;
}

namespace Fwk {

/// Short messages for developers, stacked over everything else for five seconds of game time.
class DebugToast : public Component {
    REFLECT(DebugToast, Component)

public:
    /// Sizes for a screen 640 high.
    static constexpr int FONT_SIZE = 20;
    static constexpr int MIN_FONT_SIZE = 12;
    static constexpr int LINE_HEIGHT = 32;
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 1.0f;
    static constexpr float TOTAL_DURATION = 5.0f;

    /// Made on first use.
    static DebugToast& SharedInstance();

    void PopupMessage(const std::string& content, Color color = COLOR_WHITE);
    void PopupMessageWithLog(const std::string& content, Color color = COLOR_WHITE);
    void ClearMessages();

private:
    struct Message {
        Color m_Color;
        float m_Time = 0.0f;
        Ref<Label> label;
        Ref<Label> shadow;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    /// Sizes the text for a screen of that many logical pixels, which the game never changes.
    void SetupStyle(float screenHeight);
    Ref<Label> AddLabel(const std::string& content);
    void RemoveOldest();
    void LayOut();

    Ref<GameObject> m_Canvas;
    /// The font sizes of a short and of a long message, and the height of a line, in the canvas's pixels.
    int m_FontSizeMax = FONT_SIZE;
    int m_FontSizeMin = MIN_FONT_SIZE;
    int m_LineHeight = LINE_HEIGHT;
    /// Oldest first.
    std::deque<Message> m_Messages;
};

}  // namespace Fwk
