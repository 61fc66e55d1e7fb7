#pragma once

#include "framework/prelude.h"

namespace App::Sports::Athdin {

class AthdinPlayer;
class AthdinWork;
class AthdinParameter;

/// The charge of the first turns: taps become a rate, and the rate a level from 0 to 3.
class AthdinPowerGaugeManager {
public:
    static constexpr int TEXT_LEVEL_1 = 1330;
    static constexpr int TEXT_LEVEL_2 = 1350;
    static constexpr int TEXT_LEVEL_3 = 1540;

    void Setup();
    /// The charge turns begin: the count of taps is cleared and the gauge runs.
    void Start();
    void StartPowerGauge();
    /// Each tick, by the thrower.
    void UpdatePowerGauge();
    void StopPowerGauge();
    void Pause(bool isPause) {
        if (isPause) StopPowerGauge();
    }
    /// Not running, and the counter hidden.
    void End();
    void DispOff();
    void Disp(bool active) {
        if (!active) DispOff();
    }
    void DispOn() {}
    void Reset() { DispOff(); }
    void Update() { UpdatePowerGauge(); }

    float GetPowerGaugeMax() const;
    /// The rate that one tap adds, for this thrower.
    float GetPowerGaugeAdd() const;
    Color GetPowerGaugeColor() const;
    /// The levels reached at `rate`, counted from the first threshold up to the first that it does not reach.
    static int LevelOf(float rate, std::span<const float> thresholds);

    bool isPowerStart() const { return m_IsPowerStart; }
    float powerRate() const { return m_PowerRate; }
    int powerGaugeState() const { return m_PowerGaugeState; }

private:
    int Level() const;

    Ref<AthdinWork> m_Work;
    Ref<AthdinPlayer> m_Player;
    const AthdinParameter* m_Parameter = nullptr;
    bool m_IsPowerStart = false;
    float m_PowerRate = 0;
    float m_PowerRateMax = 0;
    int m_PowerGaugeState = 0;
    int m_PowerGaugeStateOld = -1;
    int m_PowerChargeConutOld = 0;
    int m_AddForceCountOld = 0;
    float m_PowerGaugeAddRate = 0;
    bool m_IsPlayedFullSound = false;
};

}  // namespace App::Sports::Athdin
