#pragma once

#include <optional>
#include <string>

#include "app/data/alias/bgm_alias.h"

namespace masterData {
class bgmRecord;
}

namespace App::Sound {

struct SoundBgm {
    static bool TryGetBgmRecord(BgmAlias::Id id, const masterData::bgmRecord*& record);
    /// The music's title in the player's language; none for an unknown id.
    static std::optional<std::string> GetTextName(BgmAlias::Id id);
};

}  // namespace App::Sound
