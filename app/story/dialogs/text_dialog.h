#pragma once

#include "app/story/dialogs/base_dialog.h"
#include "app/ui/common/icons/icon_settings.h"
#include "engine/canvas/label.h"

namespace App::TalkEvent {

/// A character's line: a face, a name and a bubble that fits its text.
class TextDialog : public TweenedDialog {
    REFLECT(TextDialog, TweenedDialog,
            FIELDS(m_RectTransformTextBg, m_TextName, m_TextLine, m_ImageIcon, m_NodeWait, m_TalkEventIconSetting))

public:
    void SetupFont();
    Vec2 GetTextSize(std::string_view text, const TalkEventSetting& setting) const;
    /// With the room that the name and the bubble's edge take.
    Vec2 GetRectSize(std::string_view text, const TalkEventSetting& setting) const;

private:
    void OnCreate() override { m_NodeWait->SetActive(m_IsWaiting); }
    void OnSetup() override;

    Ref<RectTransform> m_RectTransformTextBg;
    Ref<Label> m_TextName;
    Ref<Label> m_TextLine;
    Ref<Image> m_ImageIcon;
    Ref<GameObject> m_NodeWait;
    std::shared_ptr<UI::Settings::TalkEventIconSetting> m_TalkEventIconSetting;
    bool m_IsWaiting = false;
};

}  // namespace App::TalkEvent
