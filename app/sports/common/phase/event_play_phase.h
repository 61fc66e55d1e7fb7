#pragma once

#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_creater.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {

/// The play phase of an event whose work is a `Work`: `work()`, `CreatePlayers()`, and `Create` for a part that is a
/// component. What it creates goes as the phase ends, so an event seldom needs `OnPhaseEnd`. Derive with
/// `REFLECT(MyPlayPhase, PlayPhaseBase)`.
template <class Work>
class EventPlayPhase : public PlayPhaseBase {
protected:
    using PlayPhaseBase::Create;

    /// From before `OnPhaseStart` to after `OnPhaseEnd`.
    static Work& work() { return *SportsInformation::work<Work>(); }
    /// Makes the players of the match, and removes them as the phase ends.
    Task CreatePlayers() { return Create(m_PlayerCreater); }
    /// Adds a `Part` to the work's object, and creates it as `Create` does.
    template <class Part>
    Task Create(Ref<Part>& part) {
        part = work().gameObject()->template AddComponent<Part>();
        return Create(*part);
    }

private:
    PlayerCreater m_PlayerCreater;
};

}  // namespace App::Sports
