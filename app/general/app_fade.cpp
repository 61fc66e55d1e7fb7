/*
 * Drives the framework's screen fade and keeps the loading indicator and the music in step with
 * it. The covering calls build on each other: OutWithBgmFade stops the music and calls Out, which
 * shows the indicator and calls NoLoadingOut, which sets the colour and starts the fade.
 */
#include "app/general/app_fade.h"

#include "app/sound/cri_sound_manager.h"
#include "framework/ui_system/fade.h"

namespace App {
namespace {

// Converts seconds to whole milliseconds: 0.1 becomes 100.
void FadeOutBgm(float seconds) {
    CRISoundManager::instance().StopBGM(static_cast<int>(seconds * 1000.0f));
}

}  // namespace

void AppFade::In(float fadeTime, Callback<> onFinish) {
    // The indicator goes away as the fade begins, not when it finishes.
    s_ShowLoading(false);
    Fwk::Fade::instance().In(fadeTime, std::move(onFinish));
}

void AppFade::Out(FadeType type, float fadeTime, Callback<> onFinish) {
    s_ShowLoading(true);
    NoLoadingOut(type, fadeTime, std::move(onFinish));
}

void AppFade::OutWithBgmFade(FadeType type, float fadeTime, Callback<> onFinish) {
    FadeOutBgm(fadeTime);
    Out(type, fadeTime, std::move(onFinish));
}

void AppFade::NoLoadingOut(FadeType type, float fadeTime, Callback<> onFinish) {
    // The colour must be set before the fade starts. It also stays for later calls that name no
    // type.
    ChangeFadeColor(type);
    NoLoadingOut(fadeTime, std::move(onFinish));
}

void AppFade::NoLoadingOut(float fadeTime, Callback<> onFinish) {
    Fwk::Fade::instance().Out(fadeTime, std::move(onFinish));
}

void AppFade::NoLoadingOutWithBgmFade(float fadeTime, Callback<> onFinish) {
    FadeOutBgm(fadeTime);
    NoLoadingOut(fadeTime, std::move(onFinish));
}

bool AppFade::IsPlaying() {
    return Fwk::Fade::instance().isPlaying();
}

bool AppFade::IsIn() {
    return Fwk::Fade::instance().IsIn();
}

bool AppFade::IsOut() {
    return Fwk::Fade::instance().IsOut();
}

bool AppFade::IsFade() {
    return IsPlaying() || IsOut();
}

float AppFade::GetFadeTime() {
    return Fwk::Fade::instance().fadeTime();
}

void AppFade::ChangeFadeColor(FadeType type) {
    Fwk::Fade::instance().SetFadeColor(type == FadeType::White ? COLOR_WHITE : COLOR_BLACK);
}

}  // namespace App
