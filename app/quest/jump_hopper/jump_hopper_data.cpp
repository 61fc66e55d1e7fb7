/*
 * Maps a character id to its cast number, trail and resource paths, and gives the level data its
 * two lookups. One flattens a stage's separate structure lists into a single list of base
 * pointers; the other picks the setting for a difficulty.
 */
#include "app/quest/jump_hopper/jump_hopper_data.h"

namespace App::Sequence::QuestJumpHopper {

int PlayerCharacterAssets::ToCharacterAlias(PlayerCharacterId id) {
    switch (id) {
        case PlayerCharacterId::Tavrin: return 1;
        case PlayerCharacterId::Korrin: return 8;
    }
    return 0;
}

std::string PlayerCharacterAssets::LowerName(PlayerCharacterId id) {
    switch (id) {
        case PlayerCharacterId::Tavrin: return "tavrin";
        case PlayerCharacterId::Korrin: return "korrin";
    }
    return {};
}

std::string PlayerCharacterAssets::GetAnimationFilePath(PlayerCharacterId id) {
    return "Prefabs/Characters/Animators/QuestJumpHopper/Players/" + LowerName(id) + "_animation";
}

std::string PlayerCharacterAssets::GetModelFilePath(PlayerCharacterId id, int charaModelQuality) {
    // The suffix follows the quality, so 1 for Tavrin gives "Prefabs/Characters/chr_tavrin_m".
    const char* suffix = charaModelQuality == 0 ? "_s" : charaModelQuality == 1 ? "_m" : "_l";
    return "Prefabs/Characters/chr_" + LowerName(id) + suffix;
}

std::string PlayerCharacterAssets::GetSpinModelFilePath(PlayerCharacterId id) {
    return id == PlayerCharacterId::Tavrin ? "Prefabs/Characters/chr_tavrin_l_s" : "";
}

std::string PlayerCharacterAssets::GetTrailName(PlayerCharacterId id) {
    switch (id) {
        case PlayerCharacterId::Tavrin: return "BLUE";
        case PlayerCharacterId::Korrin: return "GRAY";
    }
    return {};
}

namespace DataModels {

REGISTER(BasePlayerData);
REGISTER(ExplainData);
REGISTER(ProductionData);
REGISTER(RivalData);
REGISTER(EditData);
REGISTER(StageData);
REGISTER(VariationData);

// The pointers lead into the stage's own vectors, so they are not owned by the caller, and a later
// Add can leave them dangling when a vector grows.
std::vector<const BaseStructureData*> StageData::GetAllStructureData() const {
    std::vector<const BaseStructureData*> records;
    const auto append = [&records](const auto& list) {
        for (const auto& record : list) records.push_back(&record);
    };
    append(m_FootholdData);
    append(m_BumperData);
    append(m_OrnamentData);
    append(m_ObstacleData);
    append(m_ObstacleBumperData);
    append(m_RingData);
    append(m_FlyingEnemyData);
    append(m_AirDashRingData);
    append(m_LaserData);
    return records;
}

const VariationData::LevelSetting* VariationData::levelSetting(int level) const {
    // Without this the upper bound below would be -1, under the lower bound of 0, which std::clamp
    // does not allow.
    if (m_LevelSettings.empty()) return nullptr;
    // With two settings the bound is min(3, 2) - 1 = 1, so level 2 gets the second setting and
    // level -1 the first.
    return &m_LevelSettings.at(size_t(std::clamp(level, 0, std::min(LEVEL_COUNT, int(m_LevelSettings.size())) - 1)));
}

}  // namespace DataModels
}  // namespace App::Sequence::QuestJumpHopper
