/*
 * Shows a stack of fading text messages, newest at the bottom, on a canvas of its own. Each
 * message is a coloured label and a black shadow label, stamped with the time it was added. Adding
 * one activates the object and lays the stack out at once; after that the late update drops
 * expired messages, recomputes positions and opacities from their ages, and switches the object
 * off when nothing is left.
 */
#include "debug/kit/debug_toast.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/encoding.h"
#include "framework/core/log.h"
#include "framework/core/singleton.h"

namespace Fwk {
namespace {

constexpr size_t MAXIMUM_MESSAGES_COUNT = 100;
constexpr int ABOVE_ALL_LAYERS = 30000;
const Vec2 SHADOW_OFFSET{2, -2};

float Square(float value) {
    return value * value;
}

/// From 1 for a new message to 0 once it has arrived.
float Arriving(float age) {
    // Eases out: age 0 gives 1, 0.25 seconds gives 0.25, and 0.5 or more gives 0.
    return Square(1 - Clamp01(age / DebugToast::FADE_IN_DURATION));
}

float Opacity(float age) {
    const float leaving =
        InverseLerp(DebugToast::TOTAL_DURATION - DebugToast::FADE_OUT_DURATION, DebugToast::TOTAL_DURATION, age);
    // The two fades do not overlap, as one ends at 0.5 seconds and the other starts at 4. At 4.5
    // seconds `leaving` is 0.5, so the opacity is 0.75.
    return 1 - Arriving(age) - Square(leaving);
}

}  // namespace

REGISTER(DebugToast);

DebugToast& DebugToast::SharedInstance() {
    return SharedComponent<DebugToast>("DebugToast");
}

void DebugToast::PopupMessage(const std::string& content, Color color) {
    // Made before the main label, so that it comes earlier among the canvas's children and stays
    // behind the text.
    const Ref<Label> shadow = AddLabel(content);
    m_Messages.push_back({color, Time::time(), AddLabel(content), shadow});
    if (m_Messages.size() > MAXIMUM_MESSAGES_COUNT) RemoveOldest();
    gameObject()->SetActive(true);
    LayOut();
}

void DebugToast::PopupMessageWithLog(const std::string& content, Color color) {
    Log::Info(content);
    PopupMessage(content, color);
}

// The object itself stays active until the next late update finds the list empty.
void DebugToast::ClearMessages() {
    while (!m_Messages.empty()) RemoveOldest();
}

void DebugToast::OnCreate() {
    m_Canvas = GameObject::Create<RectTransform>("Canvas", transform());
    const Ref<Canvas> canvas = m_Canvas->AddComponent<Canvas>();
    canvas->SetSortingOrder(ABOVE_ALL_LAYERS);
    // Sets the sizes that `AddLabel` reads, so it has to happen before the first message.
    SetupStyle(canvas->size().y);
    gameObject()->SetActive(false);
}

void DebugToast::OnLateUpdate() {
    if (m_Messages.empty()) return gameObject()->SetActive(false);
    while (!m_Messages.empty() && Time::time() - m_Messages.front().m_Time >= TOTAL_DURATION) RemoveOldest();
    LayOut();
}

// The results are truncated: a height of 700 gives a scale of 1.09375, so fonts of 21 and 13 and
// lines of 35.
void DebugToast::SetupStyle(float screenHeight) {
    const float scale = screenHeight / 640;
    m_FontSizeMax = static_cast<int>(scale * FONT_SIZE);
    m_FontSizeMin = static_cast<int>(scale * MIN_FONT_SIZE);
    m_LineHeight = static_cast<int>(scale * LINE_HEIGHT);
}

Ref<Label> DebugToast::AddLabel(const std::string& content) {
    const Ref<Label> label = GameObject::Create<RectTransform>("Message", m_Canvas->transform())->AddComponent<Label>();
    // Length is counted in UTF-16 units. At 40 units, halfway from 30 to 50, the font at scale 1
    // is 16, midway between 20 and 12.
    const float shrink = InverseLerp(30, 50, static_cast<float>(ToUtf16(content).size()));
    label->SetRichText(false);
    label->SetText(content);
    label->SetWrap(false);
    label->SetFontSize(std::floor(Lerp(static_cast<float>(m_FontSizeMax), static_cast<float>(m_FontSizeMin), shrink)));
    label->rectTransform().SetAnchors({0, 1.0f / 3}, {1, 1.0f / 3});
    label->rectTransform().SetSizeDelta({0, static_cast<float>(m_LineHeight)});
    return label;
}

// The list must not be empty.
void DebugToast::RemoveOldest() {
    Destroy(m_Messages.front().label->gameObject());
    Destroy(m_Messages.front().shadow->gameObject());
    m_Messages.pop_front();
}

void DebugToast::LayOut() {
    if (m_Messages.empty()) return;
    const auto lineHeight = static_cast<float>(m_LineHeight);
    // A new message starts one line low, so the older ones do not jump when it is added. With
    // 32-pixel lines the newest two sit at -32 and 0 at first, at -8 and 24 after 0.25 seconds,
    // and at 0 and 32 once it has arrived.
    Vec2 position{0, -Arriving(Time::time() - m_Messages.back().m_Time) * lineHeight};
    for (auto message = m_Messages.rbegin(); message != m_Messages.rend(); ++message) {
        const float alpha = message->m_Color.a * Opacity(Time::time() - message->m_Time);
        message->label->SetColor(message->m_Color.WithAlpha(alpha));
        message->label->rectTransform().SetAnchoredPosition(position);
        message->shadow->SetColor(COLOR_BLACK.WithAlpha(alpha));
        message->shadow->rectTransform().SetAnchoredPosition(position + SHADOW_OFFSET);
        position.y += lineHeight;
    }
}

}  // namespace Fwk
