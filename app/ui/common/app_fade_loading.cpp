// Defined beside the loading indicator and the tips that they show and hide, which sit a floor above the fades.
#include "app/general/app_fade.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "framework/ui_system/fade.h"

namespace App {

void AppFade::In(float fadeTime, Callback<> onFinish) {
    auto& common = CommonUIOrganizer::instance();
    common.SetActiveLoading(false);
    if (common.tips()) {
        common.tips()->SetActive(false);
    }
    Fwk::Fade::instance().In(fadeTime, std::move(onFinish));
}

void AppFade::Out(FadeType type, float fadeTime, Callback<> onFinish) {
    CommonUIOrganizer::instance().SetActiveLoading(true);
    NoLoadingOut(type, fadeTime, std::move(onFinish));
}

}  // namespace App
