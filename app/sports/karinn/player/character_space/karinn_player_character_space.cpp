/*
 * Turns each player's measured actions into reaches and times, and answers which commands are open
 * at a given distance. Registering a player builds two tables from the fixed rows below, one of
 * attacks and one of other moves, scaled to that player's size and animation speeds. Queries then
 * walk these tables, dropping movements whose ready test fails. The manager keeps one optional set
 * of tables per player, and for the timed queries it compares one player's attacks with the
 * other's soonest blow. Initialize must come first, then RegisterActions, and only then the
 * queries.
 */
#include "app/sports/karinn/player/character_space/karinn_player_character_space.h"

#include "app/sports/karinn/player/karinn_animation_state_name.h"

namespace App::Sports::Karinn::Player::CharacterSpace {

REGISTER(KarinnPlayerCharacterSpaceData);

using ComAI::CommandType;
using ComAI::IKarinnPlayerComAIPlayerReadyStatus;
using ComAI::PlayerAction;
using Info = KarinnPlayerCharacterSpaceInfo;

namespace {

/// Every reach is shortened by one per cent, so that a blow measured to land just does.
constexpr float ReachMargin = 0.99f;

// One line of the fixed tables. The state is matched against both the measured actions and the
// speed table; spanA supplies the minimum time and distance, spanB the maximum.
struct Row {
    PlayerAction key;
    CommandType command;
    int state;
    Info::FrameType spanA;
    Info::FrameType spanB;
    Info::ReadyTest test;
};

using S = IKarinnPlayerComAIPlayerReadyStatus;
using F = Info::FrameType;
namespace N = AnimationStateName;

/// The charged blows are reached by charging.
const std::array<Row, 10> AttackRows{{
    {PlayerAction::AttackKick0, CommandType::AttackKick, N::AttackKick0, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackKick0},
    {PlayerAction::AttackKick1, CommandType::AttackKick, N::AttackKick1, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackKick1},
    {PlayerAction::AttackKick2, CommandType::AttackKick, N::AttackKick2, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackKick2},
    {PlayerAction::AttackKickKiwami, CommandType::Charging, N::AttackKickKiwami, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackKickKiwami},
    {PlayerAction::AttackPunch0, CommandType::AttackPunch, N::AttackPunch0, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackPunch0},
    {PlayerAction::AttackPunch1, CommandType::AttackPunch, N::AttackPunch1, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackPunch1},
    {PlayerAction::AttackPunch2, CommandType::AttackPunch, N::AttackPunch2, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackPunch2},
    {PlayerAction::AttackPunchKiwami, CommandType::Charging, N::AttackPunchKiwami, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToAttackPunchKiwami},
    {PlayerAction::BreakGrab, CommandType::BreakGrab, N::BreakGrab, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToBreakGrab},
    {PlayerAction::SpecialAttack, CommandType::SpecialAttack, N::SpecialAttack, F::Begin2HitBegin, F::Begin2HitEnd,
     &S::IsEnabledToSpecialAttack},
}};

/// The walks are measured on their starts, not their loops.
const std::array<Row, 4> NonAttackRows{{
    {PlayerAction::StepBack, CommandType::StepBack, N::StepBack, F::Entire, F::Entire, &S::IsEnabledToStepBack},
    {PlayerAction::StepForward, CommandType::StepForward, N::StepForward, F::Entire, F::Entire,
     &S::IsEnabledToStepForward},
    {PlayerAction::WalkBack, CommandType::WalkBack, N::WalkBack, F::Entire, F::Entire, &S::IsEnabledToWalkBack},
    {PlayerAction::WalkForward, CommandType::WalkForward, N::WalkForward, F::Entire, F::Entire,
     &S::IsEnabledToWalkForward},
}};

// Used for the log text. A value outside the enum also gives "None".
std::string_view NameOf(CommandType command) {
    switch (command) {
        case CommandType::None: return "None";
        case CommandType::AttackKick: return "AttackKick";
        case CommandType::AttackPunch: return "AttackPunch";
        case CommandType::BreakGrab: return "BreakGrab";
        case CommandType::SpecialAttack: return "SpecialAttack";
        case CommandType::Blocking: return "Blocking";
        case CommandType::Charging: return "Charging";
        case CommandType::StepBack: return "StepBack";
        case CommandType::StepForward: return "StepForward";
        case CommandType::WalkBack: return "WalkBack";
        case CommandType::WalkForward: return "WalkForward";
    }
    return "None";
}

}  // namespace

Info::KarinnPlayerCharacterSpaceInfo(const IKarinnPlayerComAIPlayerReadyStatus& playerReadyStatus,
                                     const std::vector<Action>& actions, const SpeedTable& speeds, float scale)
    : m_PlayerReadyStatus(playerReadyStatus) {
    // Must be filled before any CreateMovement call, which looks its action up here.
    for (const Action& action : actions) m_Actions.emplace_back(action.nameHash, action);
    m_AttackMovements.reserve(AttackRows.size());
    for (const Row& row : AttackRows)
        m_AttackMovements.emplace_back(
            row.key, CreateMovement(row.command, row.spanA, row.spanB, row.state, speeds, scale, row.test));
    m_NonAttackMovements.reserve(NonAttackRows.size() + 1);
    for (const Row& row : NonAttackRows)
        m_NonAttackMovements.emplace_back(
            row.key, CreateMovement(row.command, row.spanA, row.spanB, row.state, speeds, scale, row.test));
    // Charging has no state to measure, so it gets just its test and command and keeps its default
    // reach. It stands among the non-attacks, while the Kiwami rows put the same command into the
    // attack table with the reach of the charged blow.
    Movement charging;
    charging.isEnabledTo = &S::IsEnabledToCharging;
    charging.commandType = CommandType::Charging;
    m_NonAttackMovements.emplace_back(PlayerAction::Charging, charging);
}

// Finds the state's speed and measured action, then converts two of the action's spans into the
// movement's minimum and maximum. For both lookups the first match wins, so later duplicates are
// ignored.
Info::Movement Info::CreateMovement(CommandType commandType, FrameType frameTypeA, FrameType frameTypeB,
                                    int stateNameHash, const SpeedTable& speeds, float scale,
                                    ReadyTest isEnabledTo) const {
    Movement movement;
    movement.isEnabledTo = isEnabledTo;
    movement.commandType = commandType;
    // A state missing from the speed table plays at normal speed.
    float speed = 1;
    for (const auto& [key, value] : speeds)
        if (key == stateNameHash) {
            speed = value;
            break;
        }
    const Action* action = nullptr;
    for (const auto& [key, each] : m_Actions)
        if (key == stateNameHash) {
            action = &each;
            break;
        }
    // A character measured without this action cannot reach with it.
    if (!action || speed <= 0) return movement;
    const Frame& a = GetFrame(*action, frameTypeA);
    const Frame& b = GetFrame(*action, frameTypeB);
    // A faster animation shortens the time but not the distance. A span of 0.5 at speed 2 takes
    // 0.25, while a distance of 1.0 at scale 1.1 becomes 1.0 * 1.1 * 0.99 = 1.089.
    movement.minTime = a.time / speed;
    movement.minDistance = a.distance * scale * ReachMargin;
    movement.maxTime = b.time / speed;
    movement.maxDistance = b.distance * scale * ReachMargin;
    return movement;
}

const Info::Frame& Info::GetFrame(const Action& action, FrameType frameType) {
    switch (frameType) {
        case FrameType::Begin2HitBegin: return action.begin2HitBegin;
        case FrameType::Begin2HitEnd: return action.begin2HitEnd;
        // Leaves the switch to share the final return, which also serves any value outside the
        // enum.
        case FrameType::Entire: break;
    }
    return action.entire;
}

// Lists the ready attacks whose maximum reach covers the distance. With a minimum reach of 1.0 and
// a maximum of 1.3, a distance of 1.2 passes here but not in GetCommandTypesWhereMinDistance.
bool Info::GetCommandTypesWhereMaxDistance(Commands& commandTypes, float distance) const {
    // The caller's list is replaced, not extended, so it is empty whenever the result is false.
    commandTypes.clear();
    for (const auto& [key, movement] : m_AttackMovements)
        if (Ready(movement) && distance <= movement.maxDistance) commandTypes.push_back(movement.commandType);
    // One entry is added per movement, so a command can appear more than once: if two kicks are
    // ready and in reach, AttackKick is listed twice.
    return !commandTypes.empty();
}

// Also asks that the blow's maximum time fits into the time given. With 0.3 available, a maximum
// time of 0.3 passes and 0.35 does not.
bool Info::GetCommandTypesWhereMaxDistanceAndMaxTime(Commands& commandTypes, float distance, float time) const {
    commandTypes.clear();
    for (const auto& [key, movement] : m_AttackMovements)
        if (Ready(movement) && distance <= movement.maxDistance && time >= movement.maxTime)
            commandTypes.push_back(movement.commandType);
    return !commandTypes.empty();
}

// The stricter reach test: the distance must already be covered by the span that ends where the
// hit begins.
bool Info::GetCommandTypesWhereMinDistance(Commands& commandTypes, float distance) const {
    commandTypes.clear();
    for (const auto& [key, movement] : m_AttackMovements)
        if (Ready(movement) && distance <= movement.minDistance) commandTypes.push_back(movement.commandType);
    return !commandTypes.empty();
}

// As the query above, and the hit must also begin within the time given; equal times pass.
bool Info::GetCommandTypesWhereMinDistanceAndMinTime(Commands& commandTypes, float distance, float time) const {
    commandTypes.clear();
    for (const auto& [key, movement] : m_AttackMovements)
        if (Ready(movement) && distance <= movement.minDistance && time >= movement.minTime)
            commandTypes.push_back(movement.commandType);
    return !commandTypes.empty();
}

// Takes no distance: every ready non-attack is listed, whatever ground it covers. Charging is
// among them when its own test allows it.
bool Info::GetCommandTypesWhereLongDistance(Commands& commandTypes) const {
    commandTypes.clear();
    for (const auto& [key, movement] : m_NonAttackMovements)
        if (Ready(movement)) commandTypes.push_back(movement.commandType);
    return !commandTypes.empty();
}

float Info::GetMinTime(float distance) const {
    // Returned unchanged when nothing ready reaches, so that a caller comparing against it finds
    // unlimited time.
    float soonest = std::numeric_limits<float>::max();
    for (const auto& [key, movement] : m_AttackMovements)
        if (Ready(movement) && distance <= movement.minDistance) soonest = std::min(soonest, movement.minTime);
    return soonest;
}

// Searches the attacks first, then the other moves, and ignores readiness. The pointer leads into
// this object's own tables, so it must not outlive them.
const Info::Movement* Info::Find(PlayerAction playerAction) const {
    for (const Movements* table : {&m_AttackMovements, &m_NonAttackMovements})
        for (const auto& [key, movement] : *table)
            if (key == playerAction) return &movement;
    return nullptr;
}

// Gives the reach whether or not the action is ready now, and 0 for an action in neither table.
float Info::GetMaxDistance(PlayerAction playerAction) const {
    const Movement* movement = Find(playerAction);
    return movement ? movement->maxDistance : 0;
}

float Info::GetMinDistance(PlayerAction playerAction) const {
    const Movement* movement = Find(playerAction);
    return movement ? movement->minDistance : 0;
}

std::string Info::LogMovements() const {
    std::string text = "Movements\n";
    LogMovements(text, m_AttackMovements);
    LogMovements(text, m_NonAttackMovements);
    return text;
}

// Appends one line per movement to the text, ready or not, so the attacks and the other moves
// follow each other in table order.
void Info::LogMovements(std::string& text, const Movements& movements) {
    for (const auto& [key, movement] : movements)
        text += fmt::format("MaxDistance={}, MaxTime={}, MinDistance={}, MinTime={}, CommandType={}\n",
                            movement.maxDistance, movement.maxTime, movement.minDistance, movement.minTime,
                            NameOf(movement.commandType));
}

// Drops all earlier registrations and leaves an empty slot per player. A negative count is taken
// as 0.
void KarinnPlayerCharacterSpaceManager::Initialize(int playableCount) {
    m_CharacterSpaceInfos.clear();
    m_CharacterSpaceInfos.resize(size_t(std::max(playableCount, 0)));
}

void KarinnPlayerCharacterSpaceManager::RegisterActions(int playerIndex,
                                                        const IKarinnPlayerComAIPlayerReadyStatus& player,
                                                        const std::vector<Info::Action>& actions,
                                                        const Info::SpeedTable& speeds, float scale) {
    // An index outside the slots made by Initialize throws std::out_of_range. Registering the same
    // player again replaces the earlier tables.
    m_CharacterSpaceInfos.at(size_t(playerIndex)).emplace(player, actions, speeds, scale);
}

bool KarinnPlayerCharacterSpaceManager::isRegistered(int playerIndex) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. This is the check to make before a query, because the queries throw for a player who is
    // not registered.
    return playerIndex >= 0 && size_t(playerIndex) < m_CharacterSpaceInfos.size() &&
           m_CharacterSpaceInfos[size_t(playerIndex)].has_value();
}

// Every query goes through here. A bad index throws std::out_of_range, and a slot that was never
// filled throws std::bad_optional_access.
const Info& KarinnPlayerCharacterSpaceManager::At(int playerIndex) const {
    return m_CharacterSpaceInfos.at(size_t(playerIndex)).value();
}

bool KarinnPlayerCharacterSpaceManager::GetCommandTypesWhereMaxDistance(Commands& commandTypes, int playerIndex,
                                                                        float distance) const {
    return At(playerIndex).GetCommandTypesWhereMaxDistance(commandTypes, distance);
}

bool KarinnPlayerCharacterSpaceManager::GetCommandTypesWhereMinDistance(Commands& commandTypes, int playerIndex,
                                                                        float distance) const {
    return At(playerIndex).GetCommandTypesWhereMinDistance(commandTypes, distance);
}

bool KarinnPlayerCharacterSpaceManager::GetCommandTypesWhereLongDistance(Commands& commandTypes,
                                                                         int playerIndex) const {
    return At(playerIndex).GetCommandTypesWhereLongDistance(commandTypes);
}

// Lists the attacks that can begin to hit no later than the other player's soonest one, both
// judged at the same distance.
bool KarinnPlayerCharacterSpaceManager::GetCommandTypesWhereMinDistanceAndMinTime(Commands& commandTypes,
                                                                                  int playerIndex,
                                                                                  float distance) const {
    // The opponent's index is 1 - playerIndex, so this works for players 0 and 1, and both must be
    // registered. If the opponent has no ready blow in reach, the time is the largest float and
    // the time test lets every attack through.
    const float time = At(1 - playerIndex).GetMinTime(distance);
    return At(playerIndex).GetCommandTypesWhereMinDistanceAndMinTime(commandTypes, distance, time);
}

// The MinTime in the name is the opponent's soonest time. The player's own attacks are held to
// their maximum reach and maximum time: against an opponent who needs 0.3, a blow with a maximum
// time of 0.25 stays and one of 0.4 is dropped.
bool KarinnPlayerCharacterSpaceManager::GetCommandTypesWhereMaxDistanceAndMinTime(Commands& commandTypes,
                                                                                  int playerIndex,
                                                                                  float distance) const {
    const float time = At(1 - playerIndex).GetMinTime(distance);
    return At(playerIndex).GetCommandTypesWhereMaxDistanceAndMaxTime(commandTypes, distance, time);
}

// Reads attacks and other moves alike, so it also tells how far a step or the start of a walk
// carries.
float KarinnPlayerCharacterSpaceManager::GetMaxDistance(int playerIndex, PlayerAction playerAction) const {
    return At(playerIndex).GetMaxDistance(playerAction);
}

float KarinnPlayerCharacterSpaceManager::GetMinDistance(int playerIndex, PlayerAction playerAction) const {
    return At(playerIndex).GetMinDistance(playerAction);
}

}  // namespace App::Sports::Karinn::Player::CharacterSpace
