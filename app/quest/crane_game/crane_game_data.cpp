#include "app/quest/crane_game/crane_game_data.h"

namespace App::Sequence::QuestCraneGame {

namespace {

struct Member {
    std::string_view path, name;
};

constexpr std::array<Member, 6> PRIZES{{
    {"Prefabs/Characters/chr_pellow_prize", "Pellow"},
    {"Prefabs/Objects/o_quest_cranegame_spudrelle_prize", "Spudrelle"},
    {"Prefabs/Characters/chr_squonk_l_quest", "Squonk"},
    {"Prefabs/Characters/chr_squonk_close_prize", "Squonk (fake)"},
    {"Prefabs/Characters/chr_glimbo_l_quest", "Glimbo"},
    {"Prefabs/Characters/chr_glimbo_close_prize", "Glimbo (fake)"},
}};
constexpr std::array<Member, 5> PROPS{{
    {"Prefabs/Objects/o_quest_cranegame_stand01", "Stand 01"},
    {"Prefabs/Objects/o_quest_cranegame_stand02", "Stand 02"},
    {"Prefabs/Objects/o_quest_cranegame_turntable", "Turntable"},
    {"Prefabs/Objects/o_quest_cranegame_stand11", "Turntable stand 11"},
    {"Prefabs/Objects/o_quest_cranegame_stand12", "Turntable stand 12"},
}};

template <size_t N>
const Member* Lookup(const std::array<Member, N>& members, int id) {
    return id >= 0 && size_t(id) < N ? &members[size_t(id)] : nullptr;
}

}  // namespace

namespace CustomAttributeExtensions {
std::optional<std::string_view> GetFilePath(PrizeId id) {
    if (const Member* member = Lookup(PRIZES, int(id))) return member->path;
    return std::nullopt;
}
std::optional<std::string_view> GetFilePath(PropId id) {
    if (const Member* member = Lookup(PROPS, int(id))) return member->path;
    return std::nullopt;
}
std::optional<std::string_view> GetDisplayName(PrizeId id) {
    if (const Member* member = Lookup(PRIZES, int(id))) return member->name;
    return std::nullopt;
}
std::optional<std::string_view> GetDisplayName(PropId id) {
    if (const Member* member = Lookup(PROPS, int(id))) return member->name;
    return std::nullopt;
}
}  // namespace CustomAttributeExtensions

bool IsGenuine(PrizeId id) {
    return id == PrizeId::Pellow || id == PrizeId::Squonk || id == PrizeId::Glimbo;
}

namespace DataModels {

REGISTER(CameraData);
REGISTER(CraneData);
REGISTER(LayoutData);
REGISTER(PhysicsData);
REGISTER(PrizeData);
REGISTER(ProduceData);
REGISTER(RuleData);
REGISTER(VariationData);

void LayoutData::Save(std::vector<PrizeSetting> prizeSettings, std::vector<PropSetting> propSettings) {
    m_PrizeSettings = std::move(prizeSettings);
    m_PropSettings = std::move(propSettings);
}

const PrizeData::PrizeSetting& PrizeData::Find(PrizeId id) const {
    static const PrizeSetting none;
    const int index = int(id);
    return index >= 0 && size_t(index) < m_PrizeSettings.size() ? m_PrizeSettings[size_t(index)] : none;
}

const ProduceData::TargetSetting& ProduceData::Find(PrizeId id) const {
    static const TargetSetting none;
    const int index = int(id);
    return index >= 0 && size_t(index) < m_TargetSettings.size() ? m_TargetSettings[size_t(index)] : none;
}

}  // namespace DataModels

namespace ResourceFiles {
std::string VariationDataPath(int variation) {
    return fmt::format("ScriptableObjects/Sequence/QuestCraneGame/VariationData/VariationData_{:02}", variation);
}
}  // namespace ResourceFiles

}  // namespace App::Sequence::QuestCraneGame
