/*
 * Decides, once a frame, which command a computer-controlled fighter gets. Two layers feed one
 * queue: a behavior tree reacts to the state of both fighters, and an action layer picks a move by
 * distance when the queue is empty. The queue holds shared requests, and whoever made a request
 * watches it to learn when the fighters' live state shows it carried out. A frame first retires a
 * finished command, then runs the reaction layer, then the action layer, and returns the command
 * at the front. The fighter's level sets the delays, the intervals, the chance to react and the
 * weights of the moves.
 */
#include "app/sports/karinn/player/com_ai/karinn_player_com_ai.h"

#include "app/sports/common/sports_utility.h"
#include "engine/core/asset_requests.h"
#include "framework/math/random_pickup.h"

namespace App::Sports::Karinn::Player::ComAI {

namespace {

/// Checked while the event is still closed to play, too.
const bool REQUESTED = AssetRequests::Declare([] {
    std::vector<AssetRequest> requests;
    // A prefix added to the roster makes this ask for that character's tree as well.
    for (const std::string_view prefix : KarinnRoster::Prefixes)
        requests.push_back(AssetRequest::Of<BehaviorTree::DataModel>(KarinnPlayerComAI::TreePathOf(prefix)));
    return requests;
});

}  // namespace

using Request = KarinnPlayerComAIInputCommand::IRequest;

bool TestReadyStatus(const IKarinnPlayerComAIPlayerReadyStatus& fighter, int readyStatus) {
    using S = IKarinnPlayerComAIPlayerReadyStatus;
    // The order must match PlayerReadyStatus, because the number from the tree is used directly as
    // an index: 9 is Charging there and IsEnabledToCharging here.
    static constexpr std::array<bool (S::*)() const, 15> Tests{
        &S::IsEnabledToAttackKick0,      &S::IsEnabledToAttackKick1,       &S::IsEnabledToAttackKick2,
        &S::IsEnabledToAttackKickKiwami, &S::IsEnabledToAttackPunch0,      &S::IsEnabledToAttackPunch1,
        &S::IsEnabledToAttackPunch2,     &S::IsEnabledToAttackPunchKiwami, &S::IsEnabledToBreakGrab,
        &S::IsEnabledToCharging,         &S::IsEnabledToSpecialAttack,     &S::IsEnabledToStepBack,
        &S::IsEnabledToStepForward,      &S::IsEnabledToWalkBack,          &S::IsEnabledToWalkForward};
    // The negative test comes first, since the cast to size_t would turn -1 into a huge index. A
    // number outside 0 to 14 counts as not ready.
    if (readyStatus < 0 || size_t(readyStatus) >= Tests.size()) return false;
    return (fighter.*Tests[size_t(readyStatus)])();
}

// The queue and the caller share the request, so the caller can still read isDone() after the
// queue has dropped it.
std::shared_ptr<Request> KarinnPlayerComAIInputCommand::RequestCommandType(CommandType commandType) {
    auto request = std::make_shared<Request>(commandType);
    m_RequestList.push_back(request);
    return request;
}

CommandType KarinnPlayerComAIInputCommand::GetCommandType() const {
    return m_RequestList.empty() ? CommandType::None : m_RequestList.front()->commandType();
}

// Judges by what the fighters are doing now. Attacks, grabs, steps and walking forward are done as
// soon as the action is seen to start, not when it ends.
bool KarinnPlayerComAIInputCommand::IsCompleted(CommandType commandType) const {
    switch (commandType) {
        case CommandType::AttackKick:
        case CommandType::AttackPunch:
        case CommandType::SpecialAttack: return m_Myself.isAttacking();
        case CommandType::BreakGrab: return m_Myself.GetPlayerAction() == PlayerAction::BreakGrab;
        // Blocking and backing off last as long as the opponent's attack.
        case CommandType::Blocking:
        case CommandType::WalkBack: return !m_Yourself.isAttacking();
        // A charge is held until the next command, or until it is full: with nothing queued behind it, the layers
        // that would queue the blow wait for the charge, and the two fighters would stand for ever.
        case CommandType::Charging: return m_RequestList.size() > 1 || m_Myself.isChargingAttackMax();
        case CommandType::StepBack: return m_Myself.GetPlayerAction() == PlayerAction::StepBack;
        case CommandType::StepForward: return m_Myself.GetPlayerAction() == PlayerAction::StepForward;
        case CommandType::WalkForward: return m_Myself.GetPlayerAction() == PlayerAction::WalkForward;
        case CommandType::None: break;
    }
    // A None request counts as done at once, so it can't block the queue.
    return true;
}

// Retiring only one request lets the next one be handed to the fighter for at least a frame before
// it is tested itself.
void KarinnPlayerComAIInputCommand::Update() {
    if (m_RequestList.empty() || !IsCompleted(m_RequestList.front()->commandType())) return;
    // Done() must come before the pop, which may release the last reference and puts another
    // request at the front.
    m_RequestList.front()->Done();
    m_RequestList.pop_front();
}

// Marks each request done before dropping it; otherwise a tree leaf or the action layer holding
// one would wait for ever.
void KarinnPlayerComAIInputCommand::Clear() {
    for (const auto& request : m_RequestList) request->Done();
    m_RequestList.clear();
}

bool KarinnPlayerComAICompositeNodeDecorator::IsActive() const {
    switch (CompareType(m_Columns.compareType)) {
        case CompareType::None: return true;
        case CompareType::CharacterSpaceOfMyself: {
            const auto action = PlayerAction(int(m_Columns.value));
            // The row's value is a PlayerAction number here. 12 is BreakGrab, which is measured to
            // the grab hurt box; other actions are measured to the ordinary one.
            const float measured = action == PlayerAction::BreakGrab ? m_Myself.throwHurtBoxCharacterSpace()
                                                                     : m_Myself.hurtBoxCharacterSpace();
            // The distance is always this fighter's own, while the reach belongs to the row's
            // target. An action in neither reach table has reach 0.
            return BehaviorTree::Condition::Compare(m_Columns.comparison, measured,
                                                    m_CharacterSpaces.GetMaxDistance(target().playerIndex(), action));
        }
        case CompareType::DistanceBetweenBoth:
            // The row's target plays no part here, and neither does which side each fighter stands
            // on: 1.5 and -0.5 give 2.
            return m_Columns.Compare(std::abs(m_Myself.positionX() - m_Yourself.positionX()));
        case CompareType::PlayerActionOfTarget: return m_Columns.Compare(int(target().GetPlayerAction()));
        case CompareType::PlayerReadyStatusOfTarget: return TestReadyStatus(target(), m_Columns.roundedValue());
        case CompareType::PlayerStatusOfTarget: {
            const int bit = m_Columns.roundedValue();
            // The range is checked before the number becomes a status bit.
            return bit >= 0 && bit < 32 && target().status().Test(KarinnPlayerStatusBit(bit));
        }
    }
    // A compare type outside the enum makes the condition fail, whereas None makes it pass.
    return false;
}

std::unique_ptr<BehaviorTree::Decorator> KarinnPlayerComAICompositeNodeParser::CreateDecorator(
    const BehaviorTree::CompareColumns& columns) const {
    return std::make_unique<KarinnPlayerComAICompositeNodeDecorator>(columns, m_Myself, m_Yourself, m_CharacterSpaces);
}

void KarinnPlayerComAITaskNodeService::OnStart() {
    m_Timer.SetStartTime(m_Control.ComParameter(m_Control.parameter().reactionInputDelayTime));
}

// The held request also marks that the command was queued, so one run of the leaf queues it once;
// OnFinish drops it for the next run.
bool KarinnPlayerComAITaskNodeService::OnUpdate() {
    if (!m_CommandRequest) {
        m_Timer.Update();
        if (m_Timer.IsTimeOut()) {
            m_CommandRequest = m_Control.RequestCommandType(m_CommandType);
            m_Control.myself().LogComAI(true, fmt::format("反応 {}", EnumName(m_CommandType)));
        }
    }
    return m_CommandRequest && m_CommandRequest->isDone();
}

std::unique_ptr<BehaviorTree::TaskNode> KarinnPlayerComAITaskNodeParser::Parse(
    const std::string& name, int order, const std::vector<std::string>& parameters) const {
    auto node = TaskNodeParser::Parse(name, order, parameters);
    // The command sits in the column just after the base parser's own. The qualified call is
    // needed because this class's override counts one more.
    const auto command =
        CommandType(BehaviorTree::ReadIntColumn(name, parameters, size_t(TaskNodeParser::parameterCount())));
    node->SetService(std::make_unique<KarinnPlayerComAITaskNodeService>(command, m_Control));
    return node;
}

// The task parser and the leaves it builds keep a reference to this object, so it must stay where
// it was built while the tree lives.
KarinnPlayerComAI::KarinnPlayerComAI(const IKarinnPlayerComAIFighter& myself, const IKarinnPlayerComAIFighter& yourself,
                                     const CharacterSpace::KarinnPlayerCharacterSpaceManager& characterSpaces,
                                     const Parameters::KarinnComAIParameter& parameter,
                                     Parameters::KarinnCharacterParameter& characterParameter, int level)
    : m_Myself(myself),
      m_CharacterSpaces(characterSpaces),
      m_Parameter(parameter),
      m_CharacterParameter(characterParameter),
      m_Level(level),
      m_InputCommand(myself, yourself),
      m_CompositeParser(myself, yourself, characterSpaces),
      m_TaskParser(*this) {}

void KarinnPlayerComAI::SetTree(std::span<const BehaviorTree::DataModel::Node> nodes) {
    m_Root = BehaviorTree::RootNode::Create(nodes, m_CompositeParser, m_TaskParser);
}

float KarinnPlayerComAI::ComParameter(const Parameters::KarinnParameterBase::FloatMinMax& pair) const {
    return SportsUtility::GetComParameter(m_Level, pair.min, pair.max);
}

CommandType KarinnPlayerComAI::Update() {
    const KarinnPlayerStatus& status = m_Myself.status();
    const PlayerAction action = m_Myself.GetPlayerAction();
    if (!status.Test(KarinnPlayerStatusBit::GamePlayable) ||
        status.Test(KarinnPlayerStatusBit::PerfectBlockingInputPeriod) || action == PlayerAction::BreakDamage ||
        action == PlayerAction::Damage) {
        // The queue is left alone during the pause and cleared on the first playable frame.
        m_RefreshComAIInputCommand = true;
        return CommandType::None;
    }
    // What was queued before the pause no longer fits.
    if (m_RefreshComAIInputCommand) {
        m_RefreshComAIInputCommand = false;
        m_InputCommand.Clear();
    }
    m_InputCommand.Update();
    m_ActionIntervalTimer.Update();
    m_ReactionIntervalTimer.Update();
    // Reactions go first: a command they queue this frame keeps the action layer from adding its
    // own.
    if (!m_ReactionIntervalTimer.isUpdate()) UpdateReaction();
    if (!m_InputCommand.isPlaying()) UpdateAction();
    return m_InputCommand.GetCommandType();
}

void KarinnPlayerComAI::UpdateReaction() {
    if (!m_Root) return;
    bool dropped = false;
    if (!m_Root->isPlaying() && m_Root->Select()) {
        // A full charge is always let go; any other reaction goes ahead by the level's chance.
        if (!m_Myself.isChargingAttackMax() &&
            !SportsUtility::IsComRateRandom(m_Level, m_Parameter.reactionSuccessRate.min,
                                            m_Parameter.reactionSuccessRate.max)) {
            m_Root->Clear();
            dropped = true;
        }
        m_Myself.LogComAI(dropped, "反応 見送り");
    }
    if (m_Root->isPlaying()) {
        const bool finished = m_Root->Update();
        // A dropped reaction also starts the interval; otherwise the chance would be rolled again
        // on the next frame and soon succeed.
        if (finished || dropped) m_ReactionIntervalTimer.SetStartTime(ComParameter(m_Parameter.reactionIntervalTime));
    } else if (dropped) {
        m_ReactionIntervalTimer.SetStartTime(ComParameter(m_Parameter.reactionIntervalTime));
    }
}

void KarinnPlayerComAI::UpdateAction() {
    if (m_CommandRequest) {
        if (!m_CommandRequest->isDone()) return;
        m_CommandRequest.reset();
    }
    if (m_ActionIntervalTimer.isUpdate()) return;
    const int index = m_Myself.playerIndex();
    const float distance = m_Myself.hurtBoxCharacterSpace();
    // Tries the strictest query first and stops at the first that finds something. A ready attack
    // reaching 1.0 as its hit begins and 1.5 as it ends is found only by the third query at
    // distance 1.2.
    const bool found = m_CharacterSpaces.GetCommandTypesWhereMinDistanceAndMinTime(m_CommandTypes, index, distance) ||
                       m_CharacterSpaces.GetCommandTypesWhereMinDistance(m_CommandTypes, index, distance) ||
                       m_CharacterSpaces.GetCommandTypesWhereMaxDistance(m_CommandTypes, index, distance) ||
                       m_CharacterSpaces.GetCommandTypesWhereLongDistance(m_CommandTypes, index);
    if (found) {
        const CommandType command = GetCommandTypeWhereRandom();
        m_CommandRequest = RequestCommandType(command);
        m_Myself.LogComAI(true, fmt::format("行動 {} (間合い {:.3f})", EnumName(command), distance));
    }
    // The interval starts even when nothing was found.
    m_ActionIntervalTimer.SetStartTime(ComParameter(m_Parameter.actionIntervalTime));
}

CommandType KarinnPlayerComAI::GetCommandTypeWhereRandom() {
    if (m_CommandTypes.empty()) return CommandType::None;
    if (m_CommandTypes.size() == 1) return m_CommandTypes.front();
    const auto& table = m_CharacterParameter.GetComAICommandWeightDictionary(m_Level);
    m_Weights.clear();
    // Weights stay parallel to the candidates, so a repeated command counts each time: kick, kick,
    // punch with weights 30 and 40 give 30, 30, 40, or 60 in 100 for the kick. A command missing
    // from the table gets 0.
    for (const CommandType command : m_CommandTypes) {
        int weight = 0;
        for (const auto& [each, value] : table)
            if (each == command) weight = value;
        m_Weights.push_back(std::max(weight, 0));
    }
    const int index = Fwk::RandomPickup::GetRandomIndex(m_Weights);
    // With no weight at all the pick finds nothing: the first candidate goes.
    return index < int(m_CommandTypes.size()) ? m_CommandTypes[size_t(index)] : m_CommandTypes.front();
}

}  // namespace App::Sports::Karinn::Player::ComAI
