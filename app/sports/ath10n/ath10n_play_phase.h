#pragma once

#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/track/track_play_phase.h"

namespace App::Sports::Ath10n {

/// The sprint needs nothing before its stadium.
class Ath10nSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(Ath10nSequenceInitializer, SportsSequenceInitializerBase)
};

/// The effects that are loaded ahead of the race.
struct Ath10nEffectCache {
    static std::vector<EffectTable::ID> Table();
};

/// The 100 m, the 200 m and the 400 m.
class Ath10nPlayPhase : public TrackPlayPhase {
    REFLECT(Ath10nPlayPhase, TrackPlayPhase)

private:
    void OnRecieveMessage(MessageData& data) override;

    std::vector<EffectTable::ID> GetEffectTable() const override { return Ath10nEffectCache::Table(); }
    GoalLine GetGoalLine() const override;
    Task CreateCourse() override;
    bool IsCheckGoalObject() const override;
    std::optional<BgmAlias::Id> GetRaceBgm() const override;
};

}  // namespace App::Sports::Ath10n
