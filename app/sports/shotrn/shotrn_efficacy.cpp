/*
 * Runs the power-ups of a match, from the random choice of one to its wearing off.
 * ShotrnEfficacyOrganizer owns the power-up objects and finds them by type. UseEfficacy only
 * switches one on; EffectTrigger then lets the running ones with the given timing act, and
 * DecreaseTrigger takes a count off them and ends those that run out. The caller therefore has to
 * send the matching triggers after each use. The power-ups work on one shared
 * ShotrnGameMetaDataManager, which the organizer holds by plain pointer and does not own.
 */
#include "app/sports/shotrn/shotrn_efficacy.h"

#include "app/sports/shotrn/shotrn_ui_organizer.h"

namespace App::Sports::Shotrn {

using Trigger = EfficacyTriggerTiming;
using Decrease = EfficacyDecreaseTiming;

// Refills the count from the setting, so using a power-up that still runs starts it over and does
// not add up: with a setting of 3 and 1 left, the count is 3 again, not 4.
void BaseEfficacy::OnEfficacyEnter(ShotrnGameMetaDataManager& /*gameMetaData*/) {
    m_Effectiveness = true;
    m_EffectiveCount = m_GeneralSetting.m_EffectiveCount;
}

SlowNextClaySetEfficacy::SlowNextClaySetEfficacy(const SlowNextClaySetSetting& setting)
    : BaseEfficacy(setting.efficacyGeneralSetting, Trigger::BeforeShootClayEvery, Decrease::AfterShootClay),
      m_Setting(setting) {}

// The limit itself still passes: with a threshold of 50, a gauge of 50 is accepted and 51 is not.
// This counts at the choice; UseEfficacy does not ask again.
bool SlowNextClaySetEfficacy::IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const {
    return gameMetaData.spGaugeAmount() <= m_Setting.spawnThresouldSpecialGauge;
}

// The speed goes to the shared game data, but the extra scale goes to the clay held there at this
// moment, so the clay must be set before the trigger for it to grow.
void SlowNextClaySetEfficacy::OnEffect(ShotrnGameMetaDataManager& gameMetaData) {
    gameMetaData.SetClaySpeed(m_Setting.claySpeed);
    if (const Ref<ShotrnClay> clay = gameMetaData.shootClay()) clay->AddScale(m_Setting.additionalScale);
}

LifeUpEfficacy::LifeUpEfficacy(const LifeUpSetting& setting)
    : BaseEfficacy(setting.efficacyGeneralSetting, Trigger::Immediate, Decrease::Immediate), m_Setting(setting) {}

bool LifeUpEfficacy::IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const {
    return gameMetaData.currentLifeAmount() <= m_Setting.spawnThresouldLife;
}

void LifeUpEfficacy::OnEffect(ShotrnGameMetaDataManager& gameMetaData) {
    gameMetaData.SetCurrentLifeAmount(gameMetaData.currentLifeAmount() + 1);
}

MaxSpecialGaugeEfficacy::MaxSpecialGaugeEfficacy(const MaxSpecialGaugeSetting& setting)
    : BaseEfficacy(setting.efficacyGeneralSetting, Trigger::Immediate, Decrease::Immediate), m_Setting(setting) {}

bool MaxSpecialGaugeEfficacy::IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const {
    return gameMetaData.spGaugeAmount() <= m_Setting.spawnThresouldSpecialGauge;
}

void MaxSpecialGaugeEfficacy::OnEffect(ShotrnGameMetaDataManager& gameMetaData) {
    gameMetaData.SetIncrementSpecialGaugeValue(m_Setting.CalcAdditionalSpecialGauge(gameMetaData.spGaugeAmount()));
}

AddMaxRateScoreEfficacy::AddMaxRateScoreEfficacy(const AddMaxRateScoreSetting& setting)
    : BaseEfficacy(setting.efficacyGeneralSetting, Trigger::Immediate, Decrease::Immediate), m_Setting(setting) {}

void AddMaxRateScoreEfficacy::OnEffect(ShotrnGameMetaDataManager& gameMetaData) {
    gameMetaData.SetCurrentScore(m_Setting.CalcAdditionalScore(gameMetaData.currentScore()));
}

// This one works through enter and exit, and its OnEffect stays the empty one of the base. A count
// of 3 keeps the reticle large until the third PlayerShoot trigger.
IncreaseAimAreaEfficacy::IncreaseAimAreaEfficacy(const IncreaseAimAreaSetting& setting)
    : BaseEfficacy(setting.efficacyGeneralSetting, Trigger::Immediate, Decrease::PlayerShoot), m_Setting(setting) {}

bool IncreaseAimAreaEfficacy::IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const {
    return gameMetaData.spGaugeAmount() <= m_Setting.spawnThresouldSpecialGauge;
}

void IncreaseAimAreaEfficacy::OnEfficacyEnter(ShotrnGameMetaDataManager& gameMetaData) {
    BaseEfficacy::OnEfficacyEnter(gameMetaData);
    if (ShotrnUIOrganizer* ui = gameMetaData.uiOrganizer(); ui && ui->aim)
        ui->aim->AddScaleAndPosition(m_Setting.additionalScale());
}

void IncreaseAimAreaEfficacy::OnEfficacyExit(ShotrnGameMetaDataManager& gameMetaData) {
    BaseEfficacy::OnEfficacyExit(gameMetaData);
    if (ShotrnUIOrganizer* ui = gameMetaData.uiOrganizer(); ui && ui->aim) ui->aim->ResetScaleAndPosition();
}

ShotrnEfficacyOrganizer::ShotrnEfficacyOrganizer(const ShotrnUFOParameter& ufoParameter,
                                                 ShotrnGameMetaDataManager& gameMetaData)
    : m_GameMetaData(&gameMetaData) {
    m_EfficacyArray.push_back(std::make_unique<SlowNextClaySetEfficacy>(ufoParameter.slowNextClaySetEfficacySetting));
    m_EfficacyArray.push_back(std::make_unique<LifeUpEfficacy>(ufoParameter.lifeUpEfficacySetting));
    m_EfficacyArray.push_back(std::make_unique<MaxSpecialGaugeEfficacy>(ufoParameter.maxSpecialGaugeEfficacySetting));
    m_EfficacyArray.push_back(std::make_unique<AddMaxRateScoreEfficacy>(ufoParameter.addMaxRateScoreEfficacySetting));
    m_EfficacyArray.push_back(std::make_unique<IncreaseAimAreaEfficacy>(ufoParameter.increaseAimAreaEfficacySetting));
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray)
        m_EfficacyRandomChoicer.Add(efficacy->efficacyType(), efficacy->probabillity());
}

// Gathers the types that may not be drawn in a bit mask and lets the weighted draw pick among the
// rest. Each type needs a bit of its own for this: excluding types 1 and 4 gives 5, which leaves 2
// free. Without game data all types are excluded.
EfficacyType ShotrnEfficacyOrganizer::ChoiceRandomEfficacy() const {
    int exclude = ToInt(EfficacyType::None);
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (!m_GameMetaData || efficacy->unchoiceable() || !efficacy->IsChoiceable(*m_GameMetaData))
            exclude |= ToInt(efficacy->efficacyType());
    }
    return m_EfficacyRandomChoicer.Choice(EfficacyType(exclude));
}

void ShotrnEfficacyOrganizer::UseEfficacy(EfficacyType efficacyType) {
    if (!m_GameMetaData || efficacyType == EfficacyType::None) return;
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (efficacy->efficacyType() == efficacyType) efficacy->OnEfficacyEnter(*m_GameMetaData);
    }
}

// An Immediate power-up whose count is already below 1 ends right after acting. With a count of 1,
// a LifeUpEfficacy acts and stays on until DecreaseTrigger(Immediate) takes the count to 0; if
// that call is left out, the next Immediate trigger gives another life.
void ShotrnEfficacyOrganizer::EffectTrigger(EfficacyTriggerTiming timing) {
    if (!m_GameMetaData) return;
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (!efficacy->effectiveness() || efficacy->triggerTiming() != timing) continue;
        efficacy->OnEffect(*m_GameMetaData);
        if (timing == EfficacyTriggerTiming::Immediate && efficacy->effectiveCount() < 1)
            efficacy->OnEfficacyExit(*m_GameMetaData);
    }
}

void ShotrnEfficacyOrganizer::DecreaseTrigger(EfficacyDecreaseTiming timing) {
    if (!m_GameMetaData) return;
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (!efficacy->effectiveness() || efficacy->decreaseTiming() != timing) continue;
        // The test also takes the count down, so it must run once per trigger: 2 becomes 1 and the
        // power-up stays, then 1 becomes 0 and it ends.
        if (efficacy->OnDecreaseEfficacyCount()) efficacy->OnEfficacyExit(*m_GameMetaData);
    }
}

bool ShotrnEfficacyOrganizer::IsEffect(EfficacyType efficacyType) const {
    return std::ranges::any_of(m_EfficacyArray, [efficacyType](const std::unique_ptr<BaseEfficacy>& efficacy) {
        return efficacy->efficacyType() == efficacyType && efficacy->effectiveness();
    });
}

Color ShotrnEfficacyOrganizer::getEfficacyColor(EfficacyType type) const {
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (efficacy->efficacyType() == type) return efficacy->color();
    }
    return {1, 0, 0, 1};
}

// Goes through OnEfficacyExit so that a running power-up can undo its change, such as the reticle
// size. Call it before Release, which drops the objects without their exit.
void ShotrnEfficacyOrganizer::RemoveAllEfficacy() {
    if (!m_GameMetaData) return;
    for (const std::unique_ptr<BaseEfficacy>& efficacy : m_EfficacyArray) {
        if (efficacy->effectiveness()) efficacy->OnEfficacyExit(*m_GameMetaData);
    }
}

void ShotrnEfficacyOrganizer::Release() {
    m_EfficacyArray.clear();
    m_GameMetaData = nullptr;
    m_EfficacyRandomChoicer.Release();
}

}  // namespace App::Sports::Shotrn
