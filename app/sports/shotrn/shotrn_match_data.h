#pragma once

#include "app/sports/shotrn/shotrn_target.h"
#include "framework/core/reactive_field.h"

namespace App::Sports::Shotrn {

class ShotrnTargetOrganizer;
class ShotrnUIOrganizer;

/// What one hit gives the shooter.
struct ShotrnHitResult {
    void Reset() { *this = {}; }

    float incrementSpecialGaugeValue = 0;
    bool success = true;
    /// The hit refills the rifle.
    bool maxAmmo = false;
};

/// The numbers of one match: lives, score in thousandths of a point, levels, counts and times.
struct ShotrnGameMetaData {
    static constexpr int LIFE_MAX = 3;

    Fwk::ReactiveField<int> lifeAmount{0};
    Fwk::ReactiveField<int> scoreAmount{0};
    int clayDelayIntervalLevel = 0;
    int claySpeedLevel = 0;
    int clayShotIntervalLevel = 0;
    int hitCount = 0;
    /// Missed clays of the volley being judged.
    int lostCount = 0;
    /// Clean special volleys in a row.
    int comboCount = 0;
    /// Seconds of the special.
    float specialTime = 0;
    float spGaugeAmount = 0;
    /// Seconds of the match left.
    float gameTime = 0;
    bool isGameEnd = false;
    ShotrnUIOrganizer* uiOrganizer = nullptr;
    Ref<ShotrnClay> shootClay;
    ShotrnClayShotParameter clayShotParameter;
    ShotrnHitResult hitResult;

    /// Starts the special's run of clean volleys. A miss of the volley in which the gauge filled belongs to normal
    /// play, so it is dropped here rather than breaking the first special volley.
    void BeginSpecialCombo() {
        comboCount = 0;
        lostCount = 0;
    }
    /// Judges the special volley that has just ended: true when it lost no clay, which lengthens the run. The next
    /// volley starts with no miss.
    bool JudgeSpecialVolley() {
        const bool clean = lostCount < 1;
        if (clean) ++comboCount;
        lostCount = 0;
        return clean;
    }
};

/// The match data as the HUD and the power-ups reach it: lives held to 0 .. 3, a score that never leaves the
/// range of an int.
class ShotrnGameMetaDataManager {
public:
    explicit ShotrnGameMetaDataManager(ShotrnGameMetaData& data) : m_GameMetaData(&data) {}

    int currentLifeAmount() const { return data().lifeAmount.Value(); }
    void SetCurrentLifeAmount(int life) {
        data().lifeAmount.SetValue(std::clamp(life, 0, ShotrnGameMetaData::LIFE_MAX));
    }
    int currentScore() const { return data().scoreAmount.Value(); }
    /// Takes a wide value, so that an addition that would pass the top stops there.
    void SetCurrentScore(int64_t score) {
        data().scoreAmount.SetValue(static_cast<int>(std::clamp<int64_t>(score, 0, std::numeric_limits<int>::max())));
    }
    int claySpeedLevel() const { return data().claySpeedLevel; }
    int clayDelayIntervalLevel() const { return data().clayDelayIntervalLevel; }
    int clayShotIntervalLevel() const { return data().clayShotIntervalLevel; }
    ShotrnUIOrganizer* uiOrganizer() const { return data().uiOrganizer; }
    Ref<ShotrnClay> shootClay() const { return data().shootClay; }
    float claySpeed() const { return data().clayShotParameter.speed; }
    void SetClaySpeed(float speed) { data().clayShotParameter.speed = speed; }
    float incrementSpecialGaugeValue() const { return data().hitResult.incrementSpecialGaugeValue; }
    void SetIncrementSpecialGaugeValue(float value) { data().hitResult.incrementSpecialGaugeValue = value; }
    void AddCurrentScoreObserve(Callback<int> observe) { data().scoreAmount.AddObserve(std::move(observe)); }
    void AddCurrentLifeAmountObserve(Callback<int> observe) { data().lifeAmount.AddObserve(std::move(observe)); }
    float spGaugeAmount() const { return data().spGaugeAmount; }
    bool isReleased() const { return m_GameMetaData == nullptr; }

    /// Drops the observers and the references; the manager is not used afterwards.
    void Release();

private:
    ShotrnGameMetaData& data() const {
        if (!m_GameMetaData) throw std::logic_error("the match data has been released");
        return *m_GameMetaData;
    }

    ShotrnGameMetaData* m_GameMetaData;
};

inline void ShotrnGameMetaDataManager::Release() {
    if (!m_GameMetaData) return;
    m_GameMetaData->lifeAmount.Release();
    m_GameMetaData->scoreAmount.Release();
    m_GameMetaData->hitResult.Reset();
    m_GameMetaData->uiOrganizer = nullptr;
    m_GameMetaData->shootClay = {};
    m_GameMetaData = nullptr;
}

}  // namespace App::Sports::Shotrn
