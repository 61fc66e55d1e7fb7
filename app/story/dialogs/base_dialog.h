#pragma once

#include "app/story/dialog_data.h"
#include "app/story/talk_event.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {
class Texture;
}

namespace Fwk {
class TweenGroup;
}

namespace Fwk::Graphics::UI {
class GraphicsGroup;
}

namespace App::TalkEvent {

/// The object of one entry in the log. Every entry but the newest is darkened.
class BaseDialog : public UIComponent {
    REFLECT(BaseDialog, UIComponent, FIELDS(m_GraphicsGroup))

public:
    /// What a dialog asks of its owner.
    class IWork {
    public:
        virtual ~IWork() = default;
        virtual bool IsLatest(const BaseDialogData& dialogData) const = 0;
        virtual std::shared_ptr<Texture> GetStampImage(int stampId) const = 0;
    };

    /// The entry must be of the dialog's own kind.
    void Setup(DialogDataPtr dialogData, SettingPtr setting, Ref<IWork> work);

    virtual void InitializeShowing() {}
    virtual void Show(Callback<> onFinish) { onFinish(); }
    /// For an entry that comes back into view.
    virtual void ShowImmediately() {}
    /// Ends a running `Show`, with its callback.
    virtual void SkipShow() {}

protected:
    virtual void OnSetup() {}
    virtual void SetMultiplyColor(Color color);
    void OnUpdate() override { CheckLatest(); }

    template <class Kind>
    const Kind& dialogData() const {
        return dynamic_cast<const Kind&>(*m_DialogData);
    }

    Ref<IWork> m_Work;
    SettingPtr m_TalkEventSetting;
    DialogDataPtr m_DialogData;
    bool m_IsLatest = true;

private:
    void CheckLatest();

    Ref<Fwk::Graphics::UI::GraphicsGroup> m_GraphicsGroup;
};

/// A dialog that a tween group brings in.
class TweenedDialog : public BaseDialog {
    REFLECT(TweenedDialog, BaseDialog, FIELDS(m_ShowTween))

public:
    void InitializeShowing() override;
    void Show(Callback<> onFinish) override;
    void ShowImmediately() override;
    void SkipShow() override;

protected:
    /// Forgets a show that the object's last entry had running.
    void Initialize();

private:
    void FinishShow();

    Ref<Fwk::TweenGroup> m_ShowTween;
    bool m_IsShowing = false;
    Callback<> m_OnFinishShow;
};

}  // namespace App::TalkEvent
