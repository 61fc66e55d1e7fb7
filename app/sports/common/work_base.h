#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {

class PhaseBase;

/// The base of an event's `<Module>Work`: what its phase, players and organizers share. Each play has a new one, on
/// the sports world root; `SportsInformation::work<T>()` finds it.
class WorkBase : public Component {
    REFLECT(WorkBase, Component)

public:
    /// Between a character and its slot in the running sport.
    static int GetCharacterIndexFromId(CharacterAlias::Id characterId);
    static CharacterAlias::Id GetCharacterIdFromIndex(int characterIndex);

    Ref<PhaseBase> sportsPhaseBase() const { return m_SportsPhaseBase; }
    void SetSportsPhaseBase(Ref<PhaseBase> phase) { m_SportsPhaseBase = phase; }

private:
    Ref<PhaseBase> m_SportsPhaseBase;
};

/// The base of an event's work `Self`, over `Base`: it gives the event's players and organizers `Self::instance()`.
/// Derive with `REFLECT(MyWork, WorkBase)`.
template <class Self, class Base = WorkBase>
class EventWork : public Base {
public:
    /// Throws outside a play of the event.
    static Self& instance() { return *SportsInformation::work<Self>(); }
};

}  // namespace App::Sports
