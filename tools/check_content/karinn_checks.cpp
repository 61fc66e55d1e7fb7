/*
 * Checks the karate data in two steps. For each prefix of the roster it loads the timelines, the
 * reach table and the behaviour tree, and complains of what is missing or incomplete. It then
 * matches the two record lists of the shared parameter asset by name. Problems are reported and
 * the run goes on, so one pass can show the faults of several fighters.
 */
#include "app/data/character_data_utility.h"
#include "app/sports/common/behavior_tree/root_node.h"
#include "app/sports/karinn/karinn_constants.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "app/sports/karinn/player/character_space/karinn_player_character_space.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "tools/check_content/check.h"

// What karate takes on trust in its data: a fighter of the roster without its tuning records, its timelines, its
// reach table or its reaction tree leaves the bout; a state without a timeline keeps the last state's boxes, so a
// fighter could be struck while thrown or strike while knocked down.
namespace CheckContent {
namespace {

using namespace App;
using namespace App::Sports::Karinn;

// Null stands both for a missing address and for an asset of another class, so callers need a
// single test.
template <class T>
std::shared_ptr<T> LoadAs(const std::string& address) {
    return Assets::Exists(address) ? std::dynamic_pointer_cast<T>(Assets::Load(address)) : nullptr;
}

void CheckTimelines(const std::string& address) {
    const auto data = LoadAs<ActionData::DataModel>(address);
    if (!data) return Complain(fmt::format("{}: a fighter of the roster needs its timelines", address));
    std::set<int> states;
    // A line whose nameHash is 0 counts under the hash of its name; either way the set holds
    // hashes that can be compared with the state list.
    for (const auto& line : data->actionEvents) states.insert(line.nameHash ? line.nameHash : StateHash(line.name));
    for (const int state : Player::AnimationStateName::All) {
        if (!states.contains(state)) Complain(fmt::format("{}: a state of the fighter has no timeline", address));
    }
    // Shapes are counted by kind because each kind has its own pool size: timelines that arm only
    // spheres may leave capsuleCount at 0. Whatever is not a capsule counts as a sphere.
    int spheres = 0, capsules = 0;
    for (const auto& line : data->actionEvents) {
        for (const auto& box : line.colliderEvents)
            (box.colliderType == ActionData::ColliderType::Capsule ? capsules : spheres) += 1;
    }
    if ((spheres > 0 && data->colliderInfo.sphereCount < 1) || (capsules > 0 && data->colliderInfo.capsuleCount < 1))
        Complain(fmt::format("{}: the pool of boxes must hold every shape that the timelines arm", address));
}

void CheckKarinn() {
    const auto parameter = LoadAs<KarinnParameter>(KarinnParameter::PATH);
    for (const std::string_view prefix : KarinnRoster::Prefixes) {
        CheckTimelines(Player::KarinnPlayer::GetActionDataFilePath(prefix));
        const std::string space = Player::KarinnPlayer::GetCharacterSpaceFilePath(prefix);
        const auto table = LoadAs<Player::CharacterSpace::KarinnPlayerCharacterSpaceData>(space);
        if (!table || table->actions.empty()) Complain(fmt::format("{}: the computer needs its reach table", space));
        const std::string tree = Player::KarinnPlayer::GetComAIFilePath(prefix);
        if (!LoadAs<BehaviorTree::DataModel>(tree)) Complain(fmt::format("{}: the computer needs its tree", tree));
    }
    // Tested only here, after the loop, because the files of each fighter can be checked without
    // the parameter asset.
    if (!parameter) return;
    // The lists are compared both ways, since either may hold a name that the other lacks: a name
    // found only among the speeds is reported here, one found only among the character records by
    // the next loop.
    for (const auto& speeds : parameter->animationSpeedParameters) {
        if (!parameter->FindCharacterParameter(speeds.name))
            Complain(fmt::format("{}: {} has speeds but no character record", KarinnParameter::PATH, speeds.name));
    }
    for (const auto& record : parameter->characterParameters) {
        if (!parameter->FindAnimationSpeedParameter(record.name))
            Complain(fmt::format("{}: {} has no speed record", KarinnParameter::PATH, record.name));
    }
}

const bool ADDED = AddContentCheck(CheckKarinn);

}  // namespace
}  // namespace CheckContent
