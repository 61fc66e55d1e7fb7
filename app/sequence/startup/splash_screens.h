#pragma once

#include "app/data/timer.h"
#include "app/general/screen_base.h"
#include "app/ui/startup/ui_splash.h"

namespace App::Sequence {

/// A screen that is only looked at: touches leave no sparkle while it exists.
class SplashScreen : public ScreenBase {
    REFLECT(SplashScreen, ScreenBase)

public:
    static constexpr bool IsDebugSkip() { return false; }

private:
    void OnCreate() override { SetTouchEffects(false); }
    void OnDestroy() override { SetTouchEffects(true); }
    static void SetTouchEffects(bool enable);
};

/// Shows the games' notice for a few seconds.
class ZorNotation : public SplashScreen {
    REFLECT(ZorNotation, SplashScreen)

private:
    static constexpr float m_FadeInWaitTime = 1.0f;
    static constexpr float m_ShowDispTime = 2.0f;
    static constexpr float m_FadeOutTime = 0.5f;

    Task Setup() override;
    void OnUpdate() override;

    Ref<UI::Startup::UIZorNotationController> m_ZorController;
    Timer m_FadeInWaitTimer, m_FadeOutTimer, m_RequestChangeTimer;
};

/// Shows the maker's logo with its jingle, then reads the versions of the legal documents.
class DravikLogo : public SplashScreen {
    REFLECT(DravikLogo, SplashScreen)

private:
    static constexpr float InWaitingTime = 1.0f;
    static constexpr float ShowDravikLogoTime = 2.0f;
    static constexpr float FadeOutTime = 0.5f;
    static constexpr float OutWaitingTime = 1.0f;

    Task Setup() override;
    void OnUpdate() override;
    static Task CheckLegalVesions(Callback<> onFinish);
    static void GoToNextSequence();

    Ref<UI::Startup::UIDravikLogoController> m_UIDravikLogo;
    Timer m_InTimer, m_FadeOutTimer, m_RequestChangeTimer;
};

/// Shows a caution to players in Japan until they touch it. Anywhere else it passes straight on.
class CautionForMinors : public SplashScreen {
    REFLECT(CautionForMinors, SplashScreen)

private:
    static constexpr float s_FadeInWaitingTime = 1.0f;

    Task Setup() override;
    void OnUpdate() override;

    bool m_IsThroughSequence = false;
    Ref<UI::Startup::UICautionForMinorsController> m_UICautionForMinors;
    Timer m_FadeInTimer;
};

}  // namespace App::Sequence
