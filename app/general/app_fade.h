#pragma once

#include "framework/prelude.h"

namespace App {

/// The game's screen fades, with the loading indicator and the music. Times are seconds.
class AppFade {
public:
    enum class FadeType { White, Black };

    static constexpr float DefaultFadeTime = 0.1f;

    /// Shows the loading indicator, or hides it and the tips. The common UI, which draws them, sets this.
    static inline Callback<bool> s_ShowLoading;

    /// Hides the loading indicator and the tips, and uncovers the screen.
    static void In(float fadeTime, Callback<> onFinish = {});
    static void In(Callback<> onFinish = {}) { In(DefaultFadeTime, onFinish); }

    /// Shows the loading indicator and covers the screen, in white unless told otherwise.
    static void Out(FadeType type, float fadeTime, Callback<> onFinish = {});
    static void Out(float fadeTime, Callback<> onFinish = {}) { Out(FadeType::White, fadeTime, onFinish); }
    static void Out(Callback<> onFinish = {}) { Out(DefaultFadeTime, onFinish); }

    /// The same, while the music fades out.
    static void OutWithBgmFade(FadeType type, float fadeTime, Callback<> onFinish = {});
    static void OutWithBgmFade(float fadeTime, Callback<> onFinish = {}) {
        OutWithBgmFade(FadeType::White, fadeTime, onFinish);
    }
    static void OutWithBgmFade(Callback<> onFinish = {}) { OutWithBgmFade(DefaultFadeTime, onFinish); }

    /// Covers the screen without the indicator, in the last colour unless told otherwise.
    static void NoLoadingOut(FadeType type, float fadeTime, Callback<> onFinish = {});
    static void NoLoadingOut(float fadeTime, Callback<> onFinish = {});
    static void NoLoadingOut(Callback<> onFinish = {}) { NoLoadingOut(DefaultFadeTime, onFinish); }
    static void NoLoadingOutWithBgmFade(float fadeTime, Callback<> onFinish = {});
    static void NoLoadingOutWithBgmFade(Callback<> onFinish = {}) {
        NoLoadingOutWithBgmFade(DefaultFadeTime, onFinish);
    }

    static bool IsPlaying();
    static bool IsIn();
    static bool IsOut();
    /// A fade runs, or the screen is covered.
    static bool IsFade();
    static float GetFadeTime();
    static void ChangeFadeColor(FadeType type);
};

}  // namespace App
