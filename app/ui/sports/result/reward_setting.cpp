/*
 * Sets up and plays the single parts of the reward roll; the order and the pauses between them are
 * left to the caller. RewardSetting::Setup spreads the values over the parts and must come first,
 * as it gives the counts their ends and records the TP gain and the active materials, which decide
 * what plays later. Skip jumps the tweens ahead.
 */
#include "app/ui/sports/result/reward_setting.h"

#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_element.h"
#include "app/ui/common/ui_utilities.h"
#include "framework/core/number_format.h"

namespace App::UI::Sports::Results {
namespace {

constexpr int TEXT_PLUS = 1160;
constexpr int TEXT_TIMES = 1170;
constexpr int TEXT_TP_BOOST = 1880;
constexpr int TEXT_MATERIAL_BOOST = 6430;
// The percentage at which a gain is unchanged; only a boost above it is shown or taken back out of
// the gain.
constexpr int NO_BOOST = 100;

/// Readies a count, and shows its first number.
void SetupCount(Fwk::TweenNumber& tween, int start, int end, std::string prefix) {
    tween.SetStart(start);
    tween.SetEnd(end);
    tween.SetFormat(Common::UIUtilities::TP_FORMAT);
    tween.SetPrefix(std::move(prefix));
    tween.ReflectStart();
}

void ShowBoost(GameObject& node, Label& label, int textId, int boostValue) {
    node.SetActive(boostValue > NO_BOOST);
    // The cast keeps the fraction: 150 gives 1.5, where integer division would give 1.
    label.SetText(GetText(textId) + GetText(TEXT_TIMES) + Fwk::FormatNumber(double(boostValue) / NO_BOOST, "#.##"));
}

}  // namespace

void ProfileIconSetting::Setup(int profileIconId) const {
    m_NodeProfileIcon->SetActive(profileIconId != 0);
    if (profileIconId != 0) m_Icon->Setup(profileIconId);
}

void TpSetting::Setup(int currentTp, int nextTp, int boostValue) {
    m_AcquisitionTp = nextTp - currentTp;
    // Undoes the boost: a gain of 90 at 150 percent was 60. Multiplying first keeps the precision,
    // and the test keeps a boost of 0 from becoming the divisor. Fractions are dropped, so 50
    // gives 33.
    m_OriginalAxquisitionTp = boostValue > NO_BOOST ? m_AcquisitionTp * NO_BOOST / boostValue : m_AcquisitionTp;
    SetupCount(*m_TweenCount, currentTp, nextTp, "");
    SetupCount(*m_TweenCountUpBoost1, m_OriginalAxquisitionTp, m_AcquisitionTp, GetText(TEXT_PLUS));
    SetupCount(*m_TweenCountUpBoost2, m_OriginalAxquisitionTp, m_AcquisitionTp, GetText(TEXT_PLUS));
    m_TextAcquisitionTp->gameObject()->SetActive(m_AcquisitionTp > 0);
    m_TextAcquisitionTp2->gameObject()->SetActive(m_AcquisitionTp > 0);
}

void TpSetting::Appear() const {
    if (m_AcquisitionTp > 0) {
        // The gain beside the balance starts to rise once the appearance has ended.
        m_AppearanceTweenGroup->onFinished =
            Bind(m_TweenCountUpBoost2.get(), [count = m_TweenCountUpBoost2] { count->Begin(); });
    }
    m_AppearanceTweenGroup->Begin();
}

void TpSetting::CountUp() const {
    m_TweenCount->Begin();
    // Without a gain the balance tween still runs, but with no sound and no popup.
    if (m_AcquisitionTp <= 0) return;
    m_AcquisitionTpTweenGroup->Begin();
    PlaySe(Se::RESULT_COUNTUP);
}

void TpSetting::Skip() const {
    // The appearance goes before the counts, so that a count begun by its onFinished would be
    // skipped too.
    m_AppearanceTweenGroup->Skip();
    for (const auto& count : {m_TweenCount, m_TweenCountUpBoost1, m_TweenCountUpBoost2}) count->Skip();
    if (m_AcquisitionTp > 0) m_AcquisitionTpTweenGroup->Skip();
}

void MaterialSetting::Setup(int count) {
    // Kept for the roll, which passes over materials with nothing to show.
    active = count > 0;
    m_Node->SetActive(active);
    if (active) SetupCount(*m_TweenCount, 0, count, GetText(TEXT_TIMES));
}

void MaterialSetting::CountUp() const {
    m_TweenCount->Begin();
    PlaySe(Se::RESULT_COUNTUP);
}

void MaterialSetting::Skip() const {
    m_AppearanceTweenGroup->Skip();
    m_TweenCount->Skip();
}

void BoostSetting::Setup(int boostTpValue, int boostSpiritValue) const {
    ShowBoost(*m_NodeBoostTp, *m_TextBoostTp, TEXT_TP_BOOST, boostTpValue);
    ShowBoost(*m_NodeBoostSpirit, *m_TextBoostSpirit, TEXT_MATERIAL_BOOST, boostSpiritValue);
}

void RewardSetting::Setup(const RewardValues& values) {
    for (size_t slot = 0; slot < m_MaterialSettings.size(); ++slot) {
        m_MaterialSettings[slot].Setup(values.materials[slot]);
    }
    m_TpSetting.Setup(values.currentTp, values.nextTp, values.boostTpValue);
    m_ProfileIconSetting.Setup(values.profileIconId);
    m_BoostSetting.Setup(values.boostTpValue, values.boostSpiritValue);
}

void RewardSetting::Skip() const {
    for (const MaterialSetting& material : m_MaterialSettings) material.Skip();
    m_TpSetting.Skip();
    m_ProfileIconSetting.m_TweenGroup->Skip();
}

}  // namespace App::UI::Sports::Results
