#pragma once

#include "app/general/app_fade.h"

namespace App {

/// A fade before or after a story. Times are seconds, and a negative one leaves that half out.
struct FadeSetting {
    static constexpr float NO_FADE = -1;

    FadeSetting(AppFade::FadeType type, float in, float out) : inTime(in), outTime(out), fadeType(type) {}
    FadeSetting(AppFade::FadeType type, float time) : FadeSetting(type, time / 2, time / 2) {}

    static FadeSetting WhiteFade() { return {AppFade::FadeType::White, AppFade::DefaultFadeTime}; }
    static FadeSetting BlackFade() { return {AppFade::FadeType::Black, AppFade::DefaultFadeTime}; }

    float inTime = 0;
    float outTime = 0;
    AppFade::FadeType fadeType = AppFade::FadeType::White;
};

namespace TalkEvent {

struct Parameter {
    /// Called behind the fade, just before the story's UI is built and just before it is released.
    Callback<> onFinishedStartFadeOut;
    Callback<> onFinishedEndFadeOut;
    std::optional<FadeSetting> startFadeSetting;
    std::optional<FadeSetting> endFadeSetting;
    bool isAuto = false;
    bool background = true;
    /// Leaves the music that is playing alone.
    bool reuseBgm = false;
};

struct Result {
    bool isAuto = false;
};

/// A story that was aborted or refused has no result.
using OnFinish = Callback<std::optional<Result>>;

struct Options {
    bool isAuto = false;
    bool background = true;
};

/// What feeds the story's UI with entries.
class ITalkEventLogic {
public:
    virtual ~ITalkEventLogic() = default;

    virtual void Initialize(int storyId, Options options, Callback<bool> onInitialized) = 0;
    virtual void Release() = 0;
    virtual void Update() = 0;
    /// `onFinish` may destroy the logic.
    virtual void Play(OnFinish onFinish) = 0;
    virtual void Abort() = 0;
};

/// The story player's tuning, in seconds and canvas units.
class TalkEventSetting : public Asset {
    REFLECT(TalkEventSetting, Asset,
            FIELDS(m_BeginMarginTime, m_EndMarginTime, m_ScrollAnimationTime, m_LineEscapementSpeed,
                   m_DeactiveDialogColor, m_AutoSetting, m_TextDialogSetting))

public:
    struct AutoSetting {
        REFLECT_RECORD(FIELDS(m_ScrollAnimationTime, m_FinishReadingTime))

        float m_ScrollAnimationTime = 1;
        float m_FinishReadingTime = 0.5f;
    };

    struct TextDialogSetting {
        REFLECT_RECORD(FIELDS(m_MinWidth, m_MaxWidth, m_MinHeight, m_MarginHeight))

        float m_MinWidth = 0;
        float m_MaxWidth = 100;
        float m_MinHeight = 25;
        /// What an entry needs beyond the height of its text.
        float m_MarginHeight = 85;
    };

    float m_BeginMarginTime = 1;
    float m_EndMarginTime = 1;
    float m_ScrollAnimationTime = 1;
    float m_LineEscapementSpeed = 0.05f;
    /// Multiplies every entry but the newest.
    Color m_DeactiveDialogColor{0.8f, 0.8f, 0.8f, 1.0f};
    AutoSetting m_AutoSetting;
    TextDialogSetting m_TextDialogSetting;

private:
    void OnLoaded() override;
};

using SettingPtr = std::shared_ptr<TalkEventSetting>;

}  // namespace TalkEvent
}  // namespace App
