#pragma once

#include "app/sports/common/random/random_weight_choicer.h"
#include "app/sports/shotrn/shotrn_match_data.h"
#include "app/sports/shotrn/shotrn_parameter.h"

namespace App::Sports::Shotrn {

/// When a running power-up acts.
enum class EfficacyTriggerTiming { Immediate, BeforeShootClayEvery };
/// When it uses up one count.
enum class EfficacyDecreaseTiming { Immediate, AfterShootClay, PlayerShoot };

/// The base of the five power-ups that a UFO carries.
class BaseEfficacy {
public:
    BaseEfficacy(const EfficacyGeneralSetting& setting, EfficacyTriggerTiming trigger, EfficacyDecreaseTiming decrease)
        : m_GeneralSetting(setting),
          m_TriggerTiming(trigger),
          m_DecreaseTiming(decrease),
          m_EffectiveCount(setting.m_EffectiveCount) {}
    virtual ~BaseEfficacy() = default;

    /// Whether it may be offered now.
    virtual bool IsChoiceable(const ShotrnGameMetaDataManager& /*gameMetaData*/) const { return false; }
    virtual void OnEfficacyEnter(ShotrnGameMetaDataManager& gameMetaData);
    virtual void OnEffect(ShotrnGameMetaDataManager& /*gameMetaData*/) {}
    virtual void OnEfficacyExit(ShotrnGameMetaDataManager& /*gameMetaData*/) { m_Effectiveness = false; }
    /// True when no use is left.
    bool OnDecreaseEfficacyCount() { return --m_EffectiveCount < 1; }

    bool effectiveness() const { return m_Effectiveness; }
    EfficacyType efficacyType() const { return m_GeneralSetting.m_EfficacyType; }
    int probabillity() const { return m_GeneralSetting.m_Probabillity; }
    bool unchoiceable() const { return m_GeneralSetting.m_Unchoiceable; }
    Color color() const { return m_GeneralSetting.m_Color; }
    EfficacyTriggerTiming triggerTiming() const { return m_TriggerTiming; }
    EfficacyDecreaseTiming decreaseTiming() const { return m_DecreaseTiming; }
    int effectiveCount() const { return m_EffectiveCount; }

private:
    EfficacyGeneralSetting m_GeneralSetting;
    EfficacyTriggerTiming m_TriggerTiming;
    EfficacyDecreaseTiming m_DecreaseTiming;
    int m_EffectiveCount;
    bool m_Effectiveness = false;
};

/// The next volleys fly slowly and bigger, and bring no black clay.
class SlowNextClaySetEfficacy : public BaseEfficacy {
public:
    explicit SlowNextClaySetEfficacy(const SlowNextClaySetSetting& setting);
    bool IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const override;
    void OnEffect(ShotrnGameMetaDataManager& gameMetaData) override;

private:
    SlowNextClaySetSetting m_Setting;
};

/// One life back.
class LifeUpEfficacy : public BaseEfficacy {
public:
    explicit LifeUpEfficacy(const LifeUpSetting& setting);
    bool IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const override;
    void OnEffect(ShotrnGameMetaDataManager& gameMetaData) override;

private:
    LifeUpSetting m_Setting;
};

/// The hit fills the special gauge by a rate on top of what it has.
class MaxSpecialGaugeEfficacy : public BaseEfficacy {
public:
    explicit MaxSpecialGaugeEfficacy(const MaxSpecialGaugeSetting& setting);
    bool IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const override;
    void OnEffect(ShotrnGameMetaDataManager& gameMetaData) override;

private:
    MaxSpecialGaugeSetting m_Setting;
};

/// The score grows by a rate.
class AddMaxRateScoreEfficacy : public BaseEfficacy {
public:
    explicit AddMaxRateScoreEfficacy(const AddMaxRateScoreSetting& setting);
    bool IsChoiceable(const ShotrnGameMetaDataManager& /*gameMetaData*/) const override { return true; }
    void OnEffect(ShotrnGameMetaDataManager& gameMetaData) override;

private:
    AddMaxRateScoreSetting m_Setting;
};

/// The reticle grows for some shots.
class IncreaseAimAreaEfficacy : public BaseEfficacy {
public:
    explicit IncreaseAimAreaEfficacy(const IncreaseAimAreaSetting& setting);
    bool IsChoiceable(const ShotrnGameMetaDataManager& gameMetaData) const override;
    void OnEfficacyEnter(ShotrnGameMetaDataManager& gameMetaData) override;
    void OnEfficacyExit(ShotrnGameMetaDataManager& gameMetaData) override;

private:
    IncreaseAimAreaSetting m_Setting;
};

/// The five power-ups of Extra: which one the next UFO carries, and when each acts and wears off.
class ShotrnEfficacyOrganizer {
public:
    ShotrnEfficacyOrganizer(const ShotrnUFOParameter& ufoParameter, ShotrnGameMetaDataManager& gameMetaData);

    /// None of the types when nothing can be offered.
    EfficacyType ChoiceRandomEfficacy() const;
    void UseEfficacy(EfficacyType efficacyType);
    void EffectTrigger(EfficacyTriggerTiming timing);
    void DecreaseTrigger(EfficacyDecreaseTiming timing);
    bool IsEffect(EfficacyType efficacyType) const;
    /// Red for a type that no power-up has.
    Color getEfficacyColor(EfficacyType type) const;
    void RemoveAllEfficacy();
    void Release();

    const std::vector<std::unique_ptr<BaseEfficacy>>& efficacies() const { return m_EfficacyArray; }

private:
    std::vector<std::unique_ptr<BaseEfficacy>> m_EfficacyArray;
    RandomWeightChoicer<EfficacyType> m_EfficacyRandomChoicer;
    ShotrnGameMetaDataManager* m_GameMetaData;
};

}  // namespace App::Sports::Shotrn
