#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// The stretches of a match for which the stadium is dressed differently.
enum class SportsObjectType { None, Play, PlayDemo, Result, BossIntroduction };

/// On a stadium object that shows only in some of them.
class SportsObject : public Component {
    REFLECT(SportsObject, Component, FIELDS(m_IsPlay, m_IsPlayDemo, m_IsResult, m_IsBossIntroduction))

public:
    /// `None` leaves the object as it is.
    void CheckActive(SportsObjectType sportsObjectType);
    SportsObjectType currentSportsObjectType() const { return m_CurrentSportsObjectType; }

private:
    bool m_IsPlay = false;
    bool m_IsPlayDemo = false;
    bool m_IsResult = false;
    bool m_IsBossIntroduction = false;
    SportsObjectType m_CurrentSportsObjectType = SportsObjectType::None;
};

struct SportsObjectOrganizer {
    /// Dresses the stadium's object root and guide-mark root. Anything there without a `SportsObject` is shown.
    static void SetActiveAll(SportsObjectType sportsObjectType);
};

/// The base of an event's optional `<Module>ResultObject`, which furnishes the result scene.
class SportsResultObjectBase : public Trackable, public Reflected {
    REFLECT(SportsResultObjectBase, Reflected)

public:
    /// That of the running event; null when it has none.
    static std::unique_ptr<SportsResultObjectBase> Create();

    virtual Task Initialize() { co_await NextTick(); }
    virtual void Release() {}
    virtual void Update() {}
};

}  // namespace App::Sports
