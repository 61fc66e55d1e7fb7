#pragma once

#include "app/data/alias/character_alias.h"
#include "framework/prelude.h"

namespace App::Sports {

/// The index of a character's row in a per-character table of `rowCount` rows: its slot in the running sport's
/// character list, or 0 for a character that is not in the list, has no id, or has no row. Throws DataError for a
/// table without rows.
size_t CharacterRowIndex(size_t rowCount, CharacterAlias::Id characterId);

/// The tuning row of a character, by `CharacterRowIndex`. Tuning files give one row for each of the sport's
/// characters, in the order of its list.
template <class Rows>
const auto& CharacterRow(const Rows& rows, CharacterAlias::Id characterId) {
    return rows.at(CharacterRowIndex(std::size(rows), characterId));
}

}  // namespace App::Sports
