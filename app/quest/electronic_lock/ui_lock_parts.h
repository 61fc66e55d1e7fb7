#pragma once

// The pieces of the lock device: a keypad panel, a lock mark, a point of a pattern lock and a line between two points.

#include "app/ui/common/ui_element.h"

namespace Fwk::Graphics::UI {
class Touchable;
}

namespace App::UI::QuestElectronicLock {

UI_PLAIN_PARTS(UIPanel);

/// One numbered panel of the keypad, with three highlights: the example, the player's touch and the expected panel.
class UIPanelController : public UIController<UIPanelModel, UIPanelView> {
    REFLECT(UIPanelController, UIBase,
            FIELDS(m_TweenPanelTime, m_FlashDuration, m_Touchable, m_TextNumber, m_CanvasGroupPanel, m_NodeExamplePanel,
                   m_NodeTouchedPanel, m_NodeCorrectPanel))

public:
    enum class PanelType { None, Example, Touched, Correct };

    /// A touch going down on the panel.
    Callback<> onTouch;

    void Setup(int index);
    void SetActivePanel(PanelType panelType);
    /// Selects the highlight and fades it in or out.
    void SetActivePanel(PanelType panelType, bool active);
    void FlashPanel(PanelType panelType);
    void ResetPanel();
    void StopTween() { m_Tween.Stop(); }
    bool isTouchDown() const;
    /// The highlight that shows, and how strongly.
    PanelType shownPanel() const { return m_Shown; }
    float alpha() const;

private:
    void OnCreate() override;
    void SetTweenActivePanel(float startAlpha, float endAlpha);
    void SetTweenFlash();
    Task TweenActivePanel(float startAlpha, float endAlpha);
    Task TweenFlash();
    void SetAlpha(float alpha);

    TaskHandle m_Tween;
    PanelType m_Shown = PanelType::None;
    float m_TweenPanelTime = 0.1f;
    float m_FlashDuration = 0.2f;
    Ref<Fwk::Graphics::UI::Touchable> m_Touchable;
    Ref<Label> m_TextNumber;
    Ref<CanvasGroup> m_CanvasGroupPanel;
    Ref<GameObject> m_NodeExamplePanel, m_NodeTouchedPanel, m_NodeCorrectPanel;
};

UI_PLAIN_PARTS(UILockMark);

/// One lock of the device, shut or open.
class UILockMarkController : public UIController<UILockMarkModel, UILockMarkView> {
    REFLECT(UILockMarkController, UIBase, FIELDS(m_NodeLocked, m_NodeUnlocked))

public:
    void SetLock(bool locked);
    bool isLocked() const;

private:
    Ref<GameObject> m_NodeLocked, m_NodeUnlocked;
};

UI_PLAIN_PARTS(UIPatternMark);

/// One point of a pattern lock.
class UIPatternMarkController : public UIController<UIPatternMarkModel, UIPatternMarkView> {
    REFLECT(UIPatternMarkController, UIBase, FIELDS(m_Touchable, m_NodeExample, m_NodeTouched, m_NodeCorrect))

public:
    enum class MarkType { None, Example, Touched, Correct };

    Callback<> onTouch;

    void SetMark(MarkType markType);
    void ResetPattern() { SetMark(MarkType::None); }

private:
    void OnCreate() override;

    Ref<Fwk::Graphics::UI::Touchable> m_Touchable;
    Ref<GameObject> m_NodeExample, m_NodeTouched, m_NodeCorrect;
};

/// A straight line from one point of the layout to another.
class UILine : public Component {
    REFLECT(UILine, Component, FIELDS(m_AlwaysUpdate, m_NodeLine, m_NodeStart, m_NodeEnd))

public:
    void UpdateLine();
    bool alwaysUpdate() const { return m_AlwaysUpdate; }
    void SetAlwaysUpdate(bool value) { m_AlwaysUpdate = value; }
    Vec3 startPosition() const;
    Vec3 endPosition() const;
    void SetStartPosition(Vec3 position);
    void SetEndPosition(Vec3 position);

private:
    void OnStart() override { UpdateLine(); }
    void OnUpdate() override {
        if (m_AlwaysUpdate) UpdateLine();
    }

    bool m_AlwaysUpdate = true;
    Ref<RectTransform> m_NodeLine, m_NodeStart, m_NodeEnd;
};

}  // namespace App::UI::QuestElectronicLock
