#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Image;
}

namespace Fwk {

/// The image that covers the screen between two screens. It runs in real time. A new fade replaces a running one,
/// whose callback is then never called.
class Fade : public SingletonBehaviour<Fade> {
    REFLECT(Fade, Component, FIELDS(m_Image, m_FadeColor, m_FadeInStart))

public:
    /// To opaque, and back to clear. A fade of no time shows its end at once and calls back in the next update.
    void Out(float fadeTime, Callback<> onFinish = {}) { Start(fadeTime, std::move(onFinish), 1); }
    void In(float fadeTime, Callback<> onFinish = {}) { Start(fadeTime, std::move(onFinish), -1); }

    bool IsIn() const;
    bool IsOut() const;
    bool isPlaying() const { return m_IsPlaying; }
    float fadeTime() const { return m_FadeTime; }
    Color fadeColor() const { return m_FadeColor; }
    /// Shows from the next change of alpha on.
    void SetFadeColor(Color color) { m_FadeColor = color; }
    bool isRaycastTarget() const;
    void SetIsRaycastTarget(bool catchesTouches);

private:
    void OnCreateSingleton() override { SetAlpha(m_FadeInStart ? 0 : 1); }
    void OnUpdate() override;

    void Start(float fadeTime, Callback<> onFinish, float sign);
    float endAlpha() const { return m_Sign > 0 ? 1 : 0; }
    void SetAlpha(float alpha);

    Ref<Image> m_Image;
    Color m_FadeColor = COLOR_WHITE;
    /// Whether the game starts with the screen visible.
    bool m_FadeInStart = false;
    float m_FadeTime = 0;
    Callback<> m_FinishAction;
    /// From 0 when clear to `m_FadeTime` when opaque.
    float m_CurrentTime = 0;
    float m_Sign = 1;
    bool m_IsPlaying = false;
};

}  // namespace Fwk
