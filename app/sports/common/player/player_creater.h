#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Makes the players of a play phase: loads their figures, adds the event's `<Module>Player` to each, and puts them on
/// the marks "<Module>Start01" and on. They are then in `SportsInformation::playerInfo()`.
class PlayerCreater : public Trackable {
public:
    /// Ends when all are initialised. Throws DataError when the class or an animation controller is missing.
    Task Initialize();
    /// Safe at any point of `Initialize`, and without it.
    void Release();

private:
    /// Only these have anything to release.
    int m_InitializedCount = 0;
};

}  // namespace App::Sports
