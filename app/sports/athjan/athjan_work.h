#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/general/timer.h"
#include "app/sports/athjan/athjan_score.h"
#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_timer.h"
#include "app/sports/common/work_base.h"

namespace App::Sports::Athjan {

class AthjanParameter;

/// What the javelin's phase, thrower, javelin and cameras share, new for each play.
class AthjanWork : public EventWork<AthjanWork> {
    REFLECT(AthjanWork, WorkBase, FIELDS(entryCount, isExtra, isChallengeLetter, m_WindPower))

public:
    /// The wind of the end, in the course's world: its direction normalised, times its power in tenths and the
    /// tuning's scale; none for a zero direction.
    Vec3 GetWindVelocity() const;
    static Vec3 WindVelocity(Vec3 direction, float power, float scale);

    Ref<AthjanParameter> parameter() const { return m_Parameter; }
    AthjanScore& score() { return m_Score; }
    const AthjanScore& score() const { return m_Score; }
    float windPower() const { return m_WindPower; }
    Vec3 windDirection() const { return m_WindDirection; }
    void SetWind(Vec3 direction, float power) {
        m_WindDirection = direction;
        m_WindPower = power;
    }

    SportsRankOrganizer sportsRankOrganizer;
    int entryCount = 0;
    bool isExtra = false;
    bool isChallengeLetter = false;
    RecordTypeAlias::Id recordType{};
    /// The wait for the start signal, and the time since it in real seconds.
    Timer globalTimer;
    SportsTimer sportsTimer;

private:
    void OnCreate() override;

    Ref<AthjanParameter> m_Parameter;
    AthjanScore m_Score;
    Vec3 m_WindDirection{0};
    float m_WindPower = 0;
};

}  // namespace App::Sports::Athjan
