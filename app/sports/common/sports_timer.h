#pragma once

#include "app/data/alias/record_type_alias.h"

namespace App::Sports {

/// The clock of a timed event. "Real" seconds are those of play; the event's own run `scale` times as fast.
class SportsTimer {
public:
    static constexpr float CounterStopTimer = 6000.0f;

    /// `startTimer` is in the event's seconds.
    void Start(float startTimer, float scale);
    void Stop() { m_IsUpdate = false; }
    void Restart() { m_IsUpdate = true; }
    void Reset() { m_RealTimer = m_ScaleTimer = 0.0f; }
    bool IsUpdate() const { return m_IsUpdate; }
    /// The owner calls it once a tick.
    void Update();

    float GetScale() const { return m_Scale; }
    float GetRealTimer() const { return m_RealTimer; }
    float GetScaleTimer() const { return m_ScaleTimer; }
    /// The event's time as a record: now, and some real seconds from now.
    int GetEncodeTimer(RecordTypeAlias::Id format) const { return CalcAddTimer(format, 0.0f); }
    int CalcAddTimer(RecordTypeAlias::Id format, float addRealTimer) const;

private:
    float m_RealTimer = 0.0f;
    float m_ScaleTimer = 0.0f;
    float m_Scale = 1.0f;
    bool m_IsUpdate = false;
};

}  // namespace App::Sports
