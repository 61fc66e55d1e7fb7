#pragma once

#include "engine/canvas/label.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::UI::Debug {

/// A button for an event's debug overlay. It is silent and ignores the click gate, so it works while the UI is locked.
class UIButtonDebug : public Fwk::UIBase {
    REFLECT(UIButtonDebug, UIBase, FIELDS(m_text, m_rt), METHODS(OnClickButtonDebug))

public:
    const std::string& Text() const { return m_text->text(); }
    void SetText(std::string_view text) { m_text->SetText(text); }
    void SetSize(float w, float h) { m_rt->SetSizeDelta({w, h}); }
    /// From the middle of the screen.
    void SetPos(float x, float y) { m_rt->SetLocalPosition({x, y, 0}); }
    void SetOnClickButton(Callback<> onClick) { m_OnClickButton = std::move(onClick); }

private:
    void OnClickButtonDebug() { m_OnClickButton(); }

    Ref<Label> m_text;
    Ref<RectTransform> m_rt;
    Callback<> m_OnClickButton;
};

namespace DebugUIOrganizer {

/// The button goes with the screen.
Fwk::ResourceHandlePtr Create(Callback<Ref<UIButtonDebug>> onCreated,
                              Fwk::UIRoot::RootLayer rootLayer = Fwk::UIRoot::RootLayer::Debug);
/// The room in which debug buttons are laid out.
Vec2 GetDebugScreenSize();

}  // namespace DebugUIOrganizer
}  // namespace App::UI::Debug
