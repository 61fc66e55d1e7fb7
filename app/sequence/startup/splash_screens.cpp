/*
 * Drives three start-up screens by timers, and the last of them by touch as well. Setup builds the
 * prefab and sets the timers, and OnUpdate turns each expiry into a fade or a step towards the
 * next screen. ZorNotation leads to DravikLogo, while DravikLogo and CautionForMinors both ask for
 * CheckAppVersion. The shared base class keeps the touch effects switched off while such a screen
 * exists.
 */
#include "app/sequence/startup/splash_screens.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/alias/zor_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/legal/consent_control.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/global/touch_effect_organizer.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_ZOR_NOTATION_PATH = AssetAddress::Of<Template>("Prefabs/UI/ZorNotation/UIZorNotation");
const AssetAddress UI_DRAVIK_LOGO_PATH = AssetAddress::Of<Template>("Prefabs/UI/DravikLogo/UIDravikLogo");
const AssetAddress UI_CAUTION_FOR_MINORS_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CautionForMinors/UICautionForMinors");

/// Whether the timer ran out in its last step; it is stopped then.
bool Expires(Timer& timer) {
    if (!timer.IsTimeOutMoment()) return false;
    timer.Stop();
    return true;
}

// Looks at the first touch in the list alone, so a second finger put down beside a resting one
// does not count.
bool HasTouchBegun() {
    return !Input::touches().empty() && Input::touches().front().phase == TouchPhase::Began;
}

}  // namespace

REGISTER(SplashScreen);
REGISTER(ZorNotation);
REGISTER(DravikLogo);
REGISTER(CautionForMinors);

void SplashScreen::SetTouchEffects(bool enable) {
    // OnDestroy comes through here too, perhaps after the organizer is gone, and then there is
    // nothing to switch.
    if (TouchEffectOrganizer::isExistInstance()) TouchEffectOrganizer::instance().SetIsEnable(enable);
}

Task ZorNotation::Setup() {
    co_await UIOrganizer::CreateInto(m_ZorController, UI_ZOR_NOTATION_PATH, UILayerOrganizer::Default,
                                     UIRoot::RootLayer::BackGround);
    m_ZorController->SetIsFrench(AppSaveDataUtility::GetLanguageId() == ToInt(LanguageCodeAlias::Id::FRA));
    // All three timers run from the same start, so each later one holds the sum of the steps
    // before it: 1.0, 3.0 and 3.5 seconds. The request thus falls where the half-second fade-out
    // ends.
    m_FadeInWaitTimer.SetStartTime(m_FadeInWaitTime);
    m_FadeOutTimer.SetStartTime(m_FadeInWaitTime + m_ShowDispTime);
    m_RequestChangeTimer.SetStartTime(m_FadeInWaitTime + m_ShowDispTime + m_FadeOutTime);
    m_Initialized = true;
}

void ZorNotation::OnUpdate() {
    if (Expires(m_FadeInWaitTimer)) AppFade::In(0.0f);
    if (Expires(m_FadeOutTimer)) AppFade::NoLoadingOut(m_FadeOutTime);
    if (Expires(m_RequestChangeTimer)) sequences().RequestChange("DravikLogo");
    for (Timer* timer : {&m_FadeInWaitTimer, &m_FadeOutTimer, &m_RequestChangeTimer}) timer->Update();
}

Task DravikLogo::Setup() {
    // The times add up to 1.0, 3.0 and 4.5 seconds. The fade-out ends at 3.5, which leaves one
    // more second before the change.
    m_InTimer.SetStartTime(InWaitingTime);
    m_FadeOutTimer.SetStartTime(InWaitingTime + ShowDravikLogoTime);
    m_RequestChangeTimer.SetStartTime(InWaitingTime + ShowDravikLogoTime + FadeOutTime + OutWaitingTime);
    co_await UIOrganizer::CreateInto(m_UIDravikLogo, UI_DRAVIK_LOGO_PATH, UILayerOrganizer::Default);
    m_Initialized = true;
}

void DravikLogo::OnUpdate() {
    for (Timer* timer : {&m_InTimer, &m_FadeOutTimer, &m_RequestChangeTimer}) timer->Update();
    if (Expires(m_InTimer)) {
        PlaySe(SeAlias::Id::SE_SYSTEM_DRAVIK_LOGO);
        AppFade::In(0.0f);
    }
    if (Expires(m_FadeOutTimer)) AppFade::NoLoadingOut(FadeOutTime);
    if (Expires(m_RequestChangeTimer)) {
        // The change of screen waits for the version check, since it is requested only from the
        // callback at the end of that check.
        StartTask(CheckLegalVesions(&GoToNextSequence));
        m_Decided = true;
    }
}

Task DravikLogo::CheckLegalVesions(Callback<> onFinish) {
    co_await Legal::ConsentControl::instance().UpdateVersions(Legal::LegalUtilities::currentConsentType());
    onFinish();
}

void DravikLogo::GoToNextSequence() {
    sequences().RequestChange("CheckAppVersion");
}

Task CautionForMinors::Setup() {
    m_IsThroughSequence = AppSaveDataUtility::GetCountryId() != ToInt(ZorCodeAlias::Id::JPN);
    if (m_IsThroughSequence) {
        sequences().RequestChange("CheckAppVersion");
    } else {
        m_FadeInTimer.SetStartTime(s_FadeInWaitingTime);
        co_await UIOrganizer::CreateInto(m_UICautionForMinors, UI_CAUTION_FOR_MINORS_PATH, UILayerOrganizer::Default);
    }
    m_Initialized = true;
}

void CautionForMinors::OnUpdate() {
    // A screen that passes straight on has already made its request in Setup, and a touch must not
    // make a second one.
    if (!m_Initialized || m_IsThroughSequence) return;
    if (Expires(m_FadeInTimer)) AppFade::In();
    m_FadeInTimer.Update();
    if (AppFade::IsIn() && HasTouchBegun()) AppFade::NoLoadingOut([] { sequences().RequestChange("CheckAppVersion"); });
}

}  // namespace App::Sequence
