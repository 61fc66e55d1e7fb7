#pragma once

#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/track/track_play_phase.h"

namespace App::Sports::Athhun {

class AthhunHurdleParameter;

/// Loads the course for the whole match, since the result shows it too.
class AthhunSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(AthhunSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;

private:
    Ref<AthhunHurdleParameter> m_HurdleParameter;
};

/// The effects that are loaded ahead of the race.
struct AthhunEffectCache {
    static std::vector<EffectTable::ID> Table();
};

/// A lap over hurdles and springs.
class AthhunPlayPhase : public TrackPlayPhase {
    REFLECT(AthhunPlayPhase, TrackPlayPhase)

private:
    void OnRecieveMessage(MessageData& data) override;

    std::vector<EffectTable::ID> GetEffectTable() const override { return AthhunEffectCache::Table(); }
    GoalLine GetGoalLine() const override;
    Task CreateCourse() override;
    std::optional<BgmAlias::Id> GetRaceBgm() const override { return BgmAlias::Id::BGM_ATHHUN_MAIN; }
    void StateGoalEnter() override;

    /// The marks are for the campaign's very first stage.
    static bool IsDispHurdleMark();
    static void PlayGoalBgm() { PlayEventBgm(BgmAlias::Id::BGM_ATHHUN_GOAL); }
};

}  // namespace App::Sports::Athhun
