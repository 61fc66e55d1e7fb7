#pragma once

#include "framework/ui_system/tween/tween_group.h"

namespace Fwk {

/// The base of every UI controller: it opens and closes through the tween group on its object. While an element with
/// buttons does either, the click gate is shut.
class UIBase : public Component {
    REFLECT(UIBase, Component, FIELDS(m_OpenLayer, m_CloseLayer))

public:
    /// An open or close that is running is ended first, with its callback.
    virtual void Open(Callback<> onOpened = {});
    /// The object is hidden once it has closed.
    virtual void Close(Callback<> onClosed = {});
    /// Tweens on other objects that join the opening or the closing.
    virtual TweenGroup::CustomTweenProperties GetOpenCustomTweenProperties() { return {}; }
    virtual TweenGroup::CustomTweenProperties GetCloseCustomTweenProperties() { return {}; }

    /// Puts the running open or close back to its start, without its callback.
    void Stop();
    /// Ends the running open or close, with its callback.
    void Skip();
    bool isPlaying() const { return m_TweenGroup && m_TweenGroup->isPlay(); }
    Ref<TweenGroup> tweenGroup() const { return m_TweenGroup; }

    void SetActive(bool active) { gameObject()->SetActive(active); }
    bool isActive() const { return gameObject()->activeSelf(); }
    /// The local position.
    void SetPos(Vec3 position) { transform()->SetLocalPosition(position); }
    void SetPos(float x, float y, float z) { SetPos(Vec3(x, y, z)); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Prepare(bool opening);
    void Play(TweenGroupLayer layer, TweenGroup::Direction direction);
    void OnOpend();
    void OnClosed();

    Ref<TweenGroup> m_TweenGroup;
    Callback<> m_OnOpened;
    Callback<> m_OnClosed;
    bool m_IsExistButton = false;
    /// With the same mask for both, closing plays the opening backwards.
    TweenGroupLayer m_OpenLayer = TweenGroupLayer::Layer_0;
    TweenGroupLayer m_CloseLayer = TweenGroupLayer::Layer_0;
};

/// The least that a window is.
class TemplateWindowUI : public UIBase {
    REFLECT(TemplateWindowUI, UIBase)
};

}  // namespace Fwk
