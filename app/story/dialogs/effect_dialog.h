#pragma once

#include "app/story/dialogs/base_dialog.h"
#include "engine/canvas/label.h"

namespace App::TalkEvent {

/// Shows one of its frames by number, or none.
class FrameController : public Component {
    REFLECT(FrameController, Component, FIELDS(m_Settings))

public:
    struct Setting {
        REFLECT_RECORD(FIELDS(id, frame))

        int id = 0;
        Ref<GameObject> frame;
    };

    void Activate(int id);

private:
    std::vector<Setting> m_Settings;
};

/// A caption in a frame. It has no show animation.
class EffectDialog : public BaseDialog {
    REFLECT(EffectDialog, BaseDialog, FIELDS(m_Frame, m_TextLine))

public:
    /// Tints a label's outline and shadow, which its own colour does not reach.
    class TextMeshGraphic {
    public:
        explicit TextMeshGraphic(Ref<Label> text) : m_Text(text), m_OriginalOutlineColor(text->outlineColor()) {}

        void SetMultiplyColor(Color color) { m_Text->SetOutlineColor(m_OriginalOutlineColor * color); }
        void ResetMultiplyColor() { SetMultiplyColor(COLOR_WHITE); }

    private:
        Ref<Label> m_Text;
        Color m_OriginalOutlineColor;
    };

    void Show(Callback<> onFinish) override { StartTask(FinishNextTick(std::move(onFinish))); }

private:
    void OnSetup() override;
    void SetMultiplyColor(Color color) override;
    Task FinishNextTick(Callback<> onFinish);

    Ref<FrameController> m_Frame;
    Ref<Label> m_TextLine;
    std::optional<TextMeshGraphic> m_TextMeshGraphic;
};

}  // namespace App::TalkEvent
