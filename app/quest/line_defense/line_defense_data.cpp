/*
 * Works out how many enemies of each kind a tree of waves can need at once, and builds the asset
 * paths of the quest's data. The counts rise through the tree: a team counts its enemies, a squad
 * adds up the teams that may overlap, and a platoon takes the highest count per index, since its
 * squads never overlap.
 */
#include "app/quest/line_defense/line_defense_data.h"

namespace App::Sequence::QuestLineDefense {

namespace DataModels {

namespace {
// An index missing from `into` starts at 0: {0:2} raised by {0:1, 1:3} becomes {0:2, 1:3}.
void Raise(PoolCount& into, const PoolCount& from) {
    for (const auto& [index, count] : from) into[index] = std::max(into[index], count);
}
}  // namespace

AnimationCurveData::AnimationCurveData() {
    m_AnimationCurve.keys = {Keyframe{.time = 0, .value = 0, .inTangent = 0, .outTangent = 1},
                             Keyframe{.time = 1, .value = 1, .inTangent = 1, .outTangent = 0}};
}

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
UnitData::~UnitData() = default;

PoolCount TeamData::GetPoolCount() const {
    PoolCount counts;
    for (const LayoutSetting& setting : m_LayoutSettings) ++counts[setting.enemyCharacterIndex()];
    return counts;
}

PoolCount SquadData::GetPoolCount() const {
    // The teams from one Annihilation unit up to the next can all be on the field together.
    PoolCount result;
    PoolCount group;
    bool first = true;
    // Two of index 0, one more by Time, then four by Annihilation form groups of 3 and 4, so the
    // result is 4.
    for (const LayoutSetting& setting : m_LayoutSettings) {
        if (setting.dispatchCondition() == DispatchCondition::Annihilation && !first) {
            Raise(result, group);
            group.clear();
        }
        first = false;
        // Tutorial steps and empty units fail the cast and add no enemies, yet their Annihilation
        // condition still closes a group.
        if (const auto* team = dynamic_cast<const TeamData*>(setting.unitData())) {
            for (const auto& [index, count] : team->GetPoolCount()) group[index] += count;
        }
    }
    // No later unit closes the last group, so it is merged here.
    Raise(result, group);
    return result;
}

PoolCount PlatoonData::GetPoolCount() const {
    PoolCount result;
    for (const LayoutSetting& setting : m_LayoutSettings) {
        if (setting.squadData()) Raise(result, setting.squadData()->GetPoolCount());
    }
    return result;
}

REGISTER(ShakeData);
REGISTER(HitBoxData);
REGISTER(ProjectileData);
REGISTER(RuleData);
REGISTER(PlayerData);
REGISTER(EnemyData);
REGISTER(CameraData);
REGISTER(AnimationCurveData);
REGISTER(UnitData);
REGISTER(TeamData);
REGISTER(TutorialData);
REGISTER(SquadData);
REGISTER(PlatoonData);
REGISTER(VariationData);

}  // namespace DataModels

namespace ResourceFiles {
std::string VariationDataPath(int variation) {
    return fmt::format("ScriptableObjects/Sequence/QuestLineDefense/VariationData/VariationData_{:02}", variation);
}
std::string AnimationCurveDataPath(std::string_view name) {
    return fmt::format("ScriptableObjects/Sequence/QuestLineDefense/AnimationCurveData/AnimationCurveData_{}", name);
}
}  // namespace ResourceFiles

}  // namespace App::Sequence::QuestLineDefense
