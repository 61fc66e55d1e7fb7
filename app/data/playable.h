#pragma once

#include "framework/prelude.h"

/// What this version of the game plays: a row for each event module, by its name ("Ath10n" plays the three sprints),
/// and one for each kind of quest, by its screen ("QuestQuiz"). The two closed sports have none. A row is made
/// playable once its classes are registered and it plays well; a test builds the classes of every playable row.
namespace App::Playable {

enum class Kind { Event, Quest };

struct Row {
    std::string_view name;
    Kind kind = Kind::Event;
    bool isPlayable = false;
};

std::span<const Row> Rows();
/// False for a name that has no row.
bool IsPlayable(std::string_view name);
bool HasRow(std::string_view name);

}  // namespace App::Playable
