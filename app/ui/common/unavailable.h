#pragma once

#include "framework/prelude.h"

/// The screens, events and quests that this version does not have: a screen or quest by its sequence name, an event by
/// the name of its sports id. Events and quests are those that `Playable` does not call playable.
namespace App::Unavailable {

bool Contains(std::string_view name);
/// For a name on the list, shows the dialog that says so and answers true; the caller then changes nothing.
bool Refuse(std::string_view name, Callback<> onClosed = {});
/// Takes a name off the list for the rest of the run, so that a test can follow the way to it.
void Admit(std::string_view name);

}  // namespace App::Unavailable
