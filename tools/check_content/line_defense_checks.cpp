/*
 * Checks the level data of each line defence variation that a quest row names, and of variation 0.
 * For each one it loads the data, looks for the stage's scene, and goes through the levels: first
 * the rules, then the defender with both attacks, then the enemies and the waves that refer to
 * them. A Problems object is handed down through these steps so that each complaint names its
 * variation and level. Most faults let the checking go on; a step is cut short where what follows
 * would need the missing part.
 */
#include "app/data/master_data_manager.h"
#include "app/quest/line_defense/line_defense_data.h"
#include "app/quest/line_defense/resource_manager.h"
#include "schema/master_data/quest.pb.h"
#include "tools/check_content/check.h"

// What the line defence takes on trust in its level data: loading waits for ever on a kind it cannot place, and a
// rule count of 0 or a box without size plays no game.
namespace CheckContent {
namespace {

using namespace App;
using namespace App::Sequence::QuestLineDefense;
using DataModels::VariationData;

constexpr int LINE_DEFENSE = 3;
// The type is size_t so that it compares with size() without mixing signs.
constexpr size_t LEVELS = 3;

bool HasSize(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

// Keeps the variation number, so that the checks pass only a level and a text.
class Problems {
public:
    explicit Problems(int variation) : m_Variation(variation) {}
    void operator()(int level, std::string_view what) const {
        Complain(fmt::format("line defence, variation {}, level {}: {}", m_Variation, level, what));
    }

private:
    int m_Variation;
};

void CheckAttack(const Problems& problem, int level, const DataModels::PlayerData::AttackSetting& attack,
                 std::string_view name) {
    const DataModels::HitBoxData* box = attack.hitBoxData();
    // Returns at once, since the projectile test below needs the box. The null test must come
    // before box->rect().
    if (!box || !HasSize(box->rect())) return problem(level, fmt::format("the {} needs a box with a size", name));
    if (attack.attackPower() < 1) problem(level, fmt::format("the {} must take hit points", name));
    // Speed and range exist only on a projectile; for a box of another class the cast gives null
    // and the attack passes without them.
    if (const auto* projectile = dynamic_cast<const DataModels::ProjectileData*>(box)) {
        if (projectile->movingSpeed() <= 0 || projectile->effectiveRange() <= 0) {
            problem(level, fmt::format("the {}'s projectile must fly", name));
        }
    }
}

void CheckPlayer(const Problems& problem, int level, const DataModels::PlayerData& player) {
    // An id read from data may match no enumerator; an empty name is taken as the sign of that.
    if (!EnumName(player.id()).size()) problem(level, "the defender must be Jexon or Brugo");
    if (!HasSize(player.hurtBox()) || !HasSize(player.spaceBox())) {
        problem(level, "the defender's hurt box and reach need a size");
    }
    CheckAttack(problem, level, player.attackSetting(), "attack");
    CheckAttack(problem, level, player.chargeAttackSetting(), "charge attack");
    // Only Jexon's effect set holds the flying, hit and end effects of a thrown normal attack.
    const auto* box = player.attackSetting().hitBoxData();
    // The box may still be null here, because CheckAttack reports that without stopping this
    // method.
    if (player.id() == PlayerCharacterId::Brugo && box && box->attackRange() == AttackRange::Long) {
        problem(level, "Brugo's normal attack must be short-range");
    }
}

void CheckEnemies(const Problems& problem, int level, const VariationData::LevelSetting& setting) {
    std::set<EnemyCharacterId> kinds;
    for (const auto& enemy : setting.enemyData()) {
        // Ends the whole check of this level's enemies, waves included, at the first empty entry.
        if (!enemy) return problem(level, "an enemy entry is empty");
        if (!EnumName(enemy->id()).size()) problem(level, "an enemy must be Trundlor or Bunzel");
        // The insert fails when the kind is already in the set, so the second entry of a kind is
        // the one reported.
        if (!kinds.insert(enemy->id()).second) problem(level, "a level names each enemy kind once");
        if (enemy->hitPoint() < 1 || enemy->movingSpeed() <= 0) problem(level, "an enemy needs hit points and a speed");
        if (!HasSize(enemy->hitBox()) || !HasSize(enemy->hurtBox())) problem(level, "an enemy's boxes need a size");
    }
    int teams = 0;
    const size_t count = setting.enemyData().size();
    for (const auto& squad : setting.platoonData().layoutSettings()) {
        if (!squad.squadData()) continue;
        for (const auto& unit : squad.squadData()->layoutSettings()) {
            const auto* team = dynamic_cast<const DataModels::TeamData*>(unit.unitData());
            if (!team) continue;
            ++teams;
            for (const auto& each : team->layoutSettings()) {
                // The index points into enemyData: with a count of 2, indices 0 and 1 pass, while
                // -1 and 2 are reported. The sign is tested first because a negative number turned
                // into size_t would become huge.
                if (each.enemyCharacterIndex() < 0 || size_t(each.enemyCharacterIndex()) >= count) {
                    problem(level, fmt::format("a team names enemy {}, of {}", each.enemyCharacterIndex(), count));
                }
            }
        }
    }
    // Squads alone are not enough: units that are not TeamData, and entries without squad data,
    // leave the count at 0.
    if (teams == 0) problem(level, "the waves need a team");
}

void CheckLineDefense() {
    // Variation 0 is checked even when no quest row names it, and the set keeps a variation shared
    // by several rows from being checked twice.
    std::set<int> variations{0};
    for (const auto& quest : App::MasterDataManager::instance().quest().records()) {
        if (quest.type() == LINE_DEFENSE) variations.insert(quest.variation());
    }
    for (const int number : variations) {
        const std::string address = ResourceFiles::VariationDataPath(number);
        const auto data =
            Assets::Exists(address) ? std::dynamic_pointer_cast<VariationData>(Assets::Load(address)) : nullptr;
        if (!data) {
            Complain(fmt::format("{}: a quest row names this variation, which is missing", address));
            continue;
        }
        const Problems problem(number);
        const std::string scene = ResourceManagement::ResourceManager::SceneFile::GetFilePath(data->stageId());
        // Faults of the variation as a whole are reported under level 0, which is also the number
        // of the first level, as levels count from 0 here.
        if (!Assets::Exists(scene)) problem(0, fmt::format("the stage {} is missing", scene));
        if (data->levelSettings().size() != LEVELS) problem(0, "there must be three levels");
        for (size_t index = 0; index < data->levelSettings().size(); ++index) {
            const VariationData::LevelSetting& setting = data->levelSettings()[index];
            const int level = int(index);
            // These pointers must be tested before ruleData(), playerData() and platoonData() are
            // used on the level.
            if (!setting.m_RuleData || !setting.m_PlayerData || !setting.m_PlatoonData) {
                problem(level, "a level needs its rules, its defender and its waves");
                continue;
            }
            if (setting.ruleData().enemyDefeatCount() < 1 || setting.ruleData().playerDeadCount() < 1) {
                problem(level, "the rules need defeats to win and lives to lose");
            }
            CheckPlayer(problem, level, setting.playerData());
            CheckEnemies(problem, level, setting);
        }
    }
}

const bool ADDED = AddContentCheck(CheckLineDefense);

}  // namespace
}  // namespace CheckContent
