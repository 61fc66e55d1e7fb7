#pragma once

#include "app/sports/karinn/karinn_parameter.h"

namespace App::Sports::Karinn::Player {

/// A fighter's tally: the bout's points, the result's score, its chain of blows and its perfect blocks. The fighter
/// passes on to the HUD and the sounds what each change reports.
class KarinnPlayerPoints {
public:
    /// What `AddPoint` did.
    struct PointChange {
        int point = 0;
        /// The blow's whole value, even where the cap took part of it.
        int increment = 0;
        /// The points have just passed the tutorial's mark.
        bool passedTutorialMark = false;
    };
    /// What `AddComboCount` did.
    struct ComboChange {
        int count = 0;
        /// 11910, 11911 or 11912.
        int soundId = 0;
        /// Whether the HUD shows the chain (two blows or more) or stops it.
        bool showCombo = false;
    };

    static constexpr int ComboSoundIds[3] = {11910, 11911, 11912};

    /// Adds up to `maxValue`.
    PointChange AddPoint(int value, int maxValue);
    void AddScore(int value) { m_Score += value; }
    /// The next blow of a chain while the window of the last is open, else a chain of one; opens the window again.
    ComboChange AddComboCount(float comboConnectTime);
    /// Counts the window down; true in the frame it closes, when the HUD's chain stops.
    bool UpdateComboTimer(float deltaTime);
    /// Closes the window without the HUD's notice.
    void StopComboTimer() { m_ComboTime = 0; }
    /// Scores only the first `perfectBlockingLimitCount` perfect blocks; true when this one scored.
    bool AddScoreByPerfectBlocking(const Parameters::KarinnScoreParameter& parameter);

    int point() const { return m_Point; }
    int score() const { return m_Score; }
    void SetScore(int score) { m_Score = score; }
    int comboCount() const { return m_ComboCount; }
    int perfectBlockingCount() const { return m_PerfectBlockingCount; }

private:
    int m_Point = 0;
    int m_Score = 0;
    int m_ComboCount = 0;
    float m_ComboTime = 0;
    int m_PerfectBlockingCount = 0;
};

}  // namespace App::Sports::Karinn::Player
