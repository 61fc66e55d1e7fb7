/*
 * Turns crane game ids into template paths and labels, and tells what is wrong with the data
 * assets. An enum value doubles as an index throughout: it is cast to int and bounds-checked
 * against a fixed table or an asset's vector. For an id outside the vector, Find hands out a
 * default setting, while Problem returns a sentence about the first fault it meets and nullopt
 * when it meets none. VariationData's check also leans on the path tables, so an id without a row
 * there makes its level unfit.
 */
#include "app/quest/crane_game/crane_game_data.h"

#include <cmath>

namespace App::Sequence::QuestCraneGame {

namespace {

struct Member {
    std::string_view path, name;
};

// Rows stand in the order of PrizeId, since the id is the index: Squonk is 2 and takes the third
// row. A new id needs its row at the same place and the array size raised; a row left out at the
// end would be an empty path that Lookup still reports as found.
constexpr std::array<Member, 6> PRIZES{{
    {"Prefabs/Characters/chr_pellow_prize", "Pellow"},
    {"Prefabs/Objects/o_quest_cranegame_spudrelle_prize", "Spudrelle"},
    {"Prefabs/Characters/chr_squonk_l_quest", "Squonk"},
    {"Prefabs/Characters/chr_squonk_close_prize", "Squonk (fake)"},
    {"Prefabs/Characters/chr_glimbo_l_quest", "Glimbo"},
    {"Prefabs/Characters/chr_glimbo_close_prize", "Glimbo (fake)"},
}};
// The same rule holds here with PropId: TurnTable is 2, so the turntable must stay third.
constexpr std::array<Member, 5> PROPS{{
    {"Prefabs/Objects/o_quest_cranegame_stand01", "Stand 01"},
    {"Prefabs/Objects/o_quest_cranegame_stand02", "Stand 02"},
    {"Prefabs/Objects/o_quest_cranegame_turntable", "Turntable"},
    {"Prefabs/Objects/o_quest_cranegame_stand11", "Turntable stand 11"},
    {"Prefabs/Objects/o_quest_cranegame_stand12", "Turntable stand 12"},
}};

template <size_t N>
const Member* Lookup(const std::array<Member, N>& members, int id) {
    // With six members, id 5 gives the last row, while 6 and -1 give null. The pointer leads into
    // a constexpr table, so it and the views read from it stay valid.
    return id >= 0 && size_t(id) < N ? &members[size_t(id)] : nullptr;
}

/// "prize 4 (Glimbo)", or "prize 9" for an id that names none.
template <class Id>
std::string Naming(std::string_view kind, Id id) {
    const std::optional<std::string_view> name = CustomAttributeExtensions::GetDisplayName(id);
    return name ? fmt::format("{} {} ({})", kind, int(id), *name) : fmt::format("{} {}", kind, int(id));
}

std::optional<std::string> ThresholdProblem(std::string_view field, float value) {
    // NaN fails the comparison by itself, but infinity would pass it, hence the finite test.
    // Exactly 0 is accepted.
    if (std::isfinite(value) && value >= 0) return std::nullopt;
    return fmt::format("its {} is {}, where the simulation needs a number of 0 or more", field, value);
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

// Spudrelle is not genuine either, although its label does not call it fake; an id outside the
// enum also gives false.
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

// Replaces both lists at once, so an empty argument clears its list rather than keeping the old
// entries.
void LayoutData::Save(std::vector<PrizeSetting> prizeSettings, std::vector<PropSetting> propSettings) {
    m_PrizeSettings = std::move(prizeSettings);
    m_PropSettings = std::move(propSettings);
}

std::optional<std::string> PhysicsData::Problem() const {
    if (auto problem = ThresholdProblem("m_BounceThreshold", m_BounceThreshold)) return problem;
    return ThresholdProblem("m_SleepThreshold", m_SleepThreshold);
}

const PrizeData::PrizeSetting& PrizeData::Find(PrizeId id) const {
    // Static because the method returns a reference, which must outlive the call. Its mass is 0,
    // so callers that need a usable prize ask Problem first.
    static const PrizeSetting none;
    const int index = int(id);
    return index >= 0 && size_t(index) < m_PrizeSettings.size() ? m_PrizeSettings[size_t(index)] : none;
}

std::optional<std::string> PrizeData::Problem(PrizeId id) const {
    const int index = int(id);
    if (index < 0 || size_t(index) >= m_PrizeSettings.size())
        return fmt::format("it has no setting for {}", Naming("prize", id));
    const float mass = m_PrizeSettings[size_t(index)].mass();
    // Written as a negation so that NaN is caught too. A mass of 0 is the default of a setting, so
    // an entry nobody filled in is reported here.
    if (!(std::isfinite(mass) && mass > 0))
        return fmt::format("{} has a mass of {}, where it needs more than 0", Naming("prize", id), mass);
    return std::nullopt;
}

const ProduceData::TargetSetting& ProduceData::Find(PrizeId id) const {
    static const TargetSetting none;
    const int index = int(id);
    return index >= 0 && size_t(index) < m_TargetSettings.size() ? m_TargetSettings[size_t(index)] : none;
}

std::optional<std::string> ProduceData::Problem(PrizeId id) const {
    const int index = int(id);
    // Presence is the whole test: a listed setting passes even with its default extent of 0 and
    // zero angles.
    if (index >= 0 && size_t(index) < m_TargetSettings.size()) return std::nullopt;
    return fmt::format("it has no target setting for {}", Naming("prize", id));
}

std::optional<std::string> VariationData::Problem(Level level) const {
    const std::string naming = fmt::format("level {} ({})", int(level), EnumName(level));
    const int index = int(level);
    // The range is tested before the setting is read. With two settings held, Normal, which is 2,
    // is refused and the message says that it holds 2 levels.
    if (index < 0 || size_t(index) >= m_LevelSettings.size())
        return fmt::format("it has no {}: it holds {} levels", naming, m_LevelSettings.size());
    const LevelSetting& setting = m_LevelSettings[size_t(index)];
    // Both pointers are tested before the loops below go through the layout.
    if (!setting.m_RuleData) return fmt::format("its {} has no rule", naming);
    if (!setting.m_LayoutData) return fmt::format("its {} has no layout", naming);
    // Having a path is the test for a known id. A prize with id 9 has neither path nor label, so
    // the message names it as "prize 9".
    for (const auto& prize : setting.m_LayoutData->prizeSettings())
        if (!CustomAttributeExtensions::GetFilePath(prize.id()))
            return fmt::format("its {} places {}, which is none of the game's", naming, Naming("prize", prize.id()));
    for (const auto& prop : setting.m_LayoutData->propSettings())
        if (!CustomAttributeExtensions::GetFilePath(prop.id()))
            return fmt::format("its {} places {}, which is none of the game's", naming, Naming("prop", prop.id()));
    return std::nullopt;
}

}  // namespace DataModels

namespace ResourceFiles {
std::string VariationDataPath(int variation) {
    // Variation 7 ends in "_07" and 123 in "_123", as the width is a minimum.
    return fmt::format("ScriptableObjects/Sequence/QuestCraneGame/VariationData/VariationData_{:02}", variation);
}
}  // namespace ResourceFiles

}  // namespace App::Sequence::QuestCraneGame
