/*
 * Drives the small widgets of the quest layouts. Callers push state in, and only the heart
 * advances by itself, in OnUpdate. A banner started by Play opens, hides itself and then reports
 * back. The timer compares each new value with the last one and formats its seconds through
 * Num6DigitToCharArray, whose buffer is reused.
 */
#include "app/ui/quest/ui_quest_widgets.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"

namespace App::UI::Quest {

REGISTER_UI(UIQuestAnnounce);
REGISTER(UIQuestTimer);
REGISTER(UIQuestHeartIcon);
REGISTER(UIQuestCollect);

const std::array<char, 6>& Num6DigitToCharArray::Get(int num, int& digits) {
    m_NumArray.fill('0');
    num = std::min(num, 999999);
    // Each size reached adds a digit: 120 passes 10 and 100, stops at 1000 and gives 3. Zero and
    // below keep 1 digit, the '0' left by the fill.
    digits = 1;
    while (digits < int(sizeTable.size()) && sizeTable.at(digits - 1) <= num) ++digits;
    if (num <= 0) return m_NumArray;
    for (m_CharIndex = digits - 1; m_CharIndex >= 0 && num > 0; --m_CharIndex) {
        m_NumArray.at(m_CharIndex) = char('0' + num % 10);
        num /= 10;
    }
    return m_NumArray;
}

void UIQuestHostPoses::Show(Pose pose) const {
    // When the chosen pose is absent, the other two are still hidden.
    const Ref<GameObject>& shown = pose == Pose::Right ? m_Right : pose == Pose::Wrong ? m_Wrong : m_Idle;
    for (const Ref<GameObject>& each : {m_Idle, m_Right, m_Wrong}) {
        if (each) each->SetActive(each == shown);
    }
}

// Banners -------------------------------------------------------------------------------------------------------------

int UIQuestAnnounceController::To(SoundType soundType) {
    return soundType == SoundType::Start ? ToInt(Se::QUEST_CMN_START) : 0;
}

void UIQuestAnnounceController::Open(Callback<> onOpened) {
    if (!m_View) return;
    if (m_SoundType == SoundType::Start) PlaySe(Se::QUEST_CMN_START, true);
    UIController::Open(std::move(onOpened));
}

void UIQuestAnnounceController::Close(Callback<> onClosed) {
    if (m_View) UIController::Close(std::move(onClosed));
}

void UIQuestAnnounceController::SetText(const std::string& text) {
    for (const auto& label : m_Texts) label->SetText(text);
    for (const auto& label : m_TextPros) label->SetText(text);
}

void UIQuestAnnounceController::Play(int index, std::span<const Ref<UIQuestAnnounceController>> announces,
                                     Callback<> onFinish) {
    Play(index, nullptr, announces, std::move(onFinish));
}

void UIQuestAnnounceController::Play(int index, const std::string& text,
                                     std::span<const Ref<UIQuestAnnounceController>> announces, Callback<> onFinish) {
    Play(index, &text, announces, std::move(onFinish));
}

void UIQuestAnnounceController::Play(int index, const std::string* text,
                                     std::span<const Ref<UIQuestAnnounceController>> announces, Callback<> onFinish) {
    // An index outside the array, such as -1, leaves every banner as it is; an absent entry still
    // hides the others.
    if (index < 0 || index >= int(announces.size())) return onFinish();
    for (int i = 0; i < int(announces.size()); ++i) {
        if (announces[i]) announces[i]->SetActive(i == index);
    }
    const Ref<UIQuestAnnounceController> banner = announces[index];
    if (!banner) return onFinish();
    // A null text, from the overload without one, keeps the labels as they are.
    if (text) banner->SetText(*text);
    banner->Open(Bind(banner, [banner, onFinish] {
        // Hiding comes before onFinish, so a callback that plays this same banner again is not
        // undone.
        banner->SetActive(false);
        onFinish();
    }));
}

// The timer -----------------------------------------------------------------------------------------------------------

void UIQuestTimer::SetTime(float elapsedTime, float limitTime) {
    // Rounding up keeps the last second on show until it has run out: 30 - 12.4 = 17.6 shows 18,
    // and 0 appears only at the limit.
    const int remaining = int(std::ceil(std::max(0.0f, limitTime - elapsedTime)));
    // Both stored values start at -1, which neither result can reach, so the first call draws.
    if (remaining != m_PrevRemainingTime) {
        m_PrevRemainingTime = remaining;
        int digits = 0;
        const auto& chars = m_6DigitToCharArray.Get(remaining, digits);
        if (Promised(m_TextTimer, this)) m_TextTimer->SetText(std::string_view(chars.data(), size_t(digits)));
    }
    // With a limit of 30 and 12 elapsed the ring holds 1 - 0.4 = 0.6; a zero limit counts as used
    // up and gives 0 without dividing.
    const float fill = 1.0f - Clamp01(limitTime == 0.0f ? 1.0f : elapsedTime / limitTime);
    if (fill != m_PrevFillAmount) {
        m_PrevFillAmount = fill;
        if (Promised(m_ImageTimer, this)) m_ImageTimer->SetFillAmount(fill);
    }
}

// The heart -----------------------------------------------------------------------------------------------------------

void UIQuestHeartIcon::PlayDamageAnimation() {
    // A new hit restarts the bounce, even one still running.
    m_LifeAnimationElapsedTime = 0.0f;
    m_LifeAnimationPlaying = true;
}

void UIQuestHeartIcon::OnUpdate() {
    if (!m_LifeAnimationPlaying) return;
    m_LifeAnimationElapsedTime += Fwk::TimeManager::unscaledDelta();
    const float t = m_LifeAnimationElapsedTime;
    if (Promised(m_TransformLife, this)) {
        m_TransformLife->SetLocalPosition(Vec3(0, m_AnimationCurveLifePositionY.Evaluate(t), 0));
        m_TransformLife->SetLocalScale(Vec3(m_AnimationCurveLifeScale.Evaluate(t)));
    }
    // The longer curve sets the end. The test follows the drawing, so the last frame samples both
    // curves at or past their end times.
    const float duration = std::max(m_AnimationCurveLifePositionY.endTime(), m_AnimationCurveLifeScale.endTime());
    if (t >= duration) m_LifeAnimationPlaying = false;
}

// The sign ------------------------------------------------------------------------------------------------------------

void UIQuestCollect::OnCreate() {
    // The language is read once, at creation; a later change does not switch the signs here.
    const bool japanese = AppSaveDataUtility::GetLanguageId() == ToInt(LanguageCodeAlias::Id::JPN);
    if (m_NodeSignJapan) m_NodeSignJapan->SetActive(japanese);
    if (m_NodeSignOtherCountry) m_NodeSignOtherCountry->SetActive(!japanese);
}

}  // namespace App::UI::Quest
