/*
 * Builds the path of an effect's template from its id.
 */
#include "app/sports/common/effect/effect_table.h"

#include <array>

namespace App::EffectTable {

std::string GetFilePath(ID id) {
#define EFFECT_TABLE_FILE(id, file) file,
    // The files stand in row order, so an id's value must equal its row's position.
    static constexpr auto FILES = std::to_array<const char*>({EFFECT_TABLE_ROWS(EFFECT_TABLE_FILE)});
#undef EFFECT_TABLE_FILE
    return std::string("Prefabs/Effects/") + FILES.at(static_cast<size_t>(id));
}

}  // namespace App::EffectTable
