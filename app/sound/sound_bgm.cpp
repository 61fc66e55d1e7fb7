/*
 * Finds a music record in the master data by id and turns its name text id into text, returning
 * nothing before the record is read when the lookup fails.
 */
#include "app/sound/sound_bgm.h"

#include "app/data/master_data_manager.h"
#include "app/data/text.h"
#include "schema/master_data/sound.pb.h"

namespace App::Sound {

bool SoundBgm::TryGetBgmRecord(BgmAlias::Id id, const masterData::bgmRecord*& record) {
    return MasterDataManager::instance().bgm().TryGet(id, record);
}

std::optional<std::string> SoundBgm::GetTextName(BgmAlias::Id id) {
    const masterData::bgmRecord* record = nullptr;
    if (!TryGetBgmRecord(id, record)) return std::nullopt;
    return GetText(record->nametextid());
}

}  // namespace App::Sound
