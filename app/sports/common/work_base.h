#pragma once

#include "app/data/alias/character_alias.h"
#include "framework/prelude.h"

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

}  // namespace App::Sports
