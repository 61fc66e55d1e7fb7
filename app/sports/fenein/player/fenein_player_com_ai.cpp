/*
 * Drives a computer-controlled fencer with a behavior tree read from a file per character.
 * SetupComAI wraps the fencer, its opponent, the meta data manager and the control in one context,
 * and two parsers copy it into what they build: decorators, which test the state of the bout, and
 * services, chosen by a task's command. In the timed services OnStart must run before OnUpdate,
 * because it draws the durations that the updates count down. OnUpdate acts by setting input bits
 * on the control and returns true once the task is over.
 */
#include "app/sports/fenein/player/fenein_player_com_ai.h"

#include "app/data/character_data_utility.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "app/sports/fenein/player/fenein_player_control.h"
#include "engine/core/asset_requests.h"

namespace App::Sports::Fenein::Player {

using Input = FeneinInputStatusBit;
using State = FeneinPlayer::State;

namespace {

/// Every character that can fence has a tree; Ostrel fences by Tavrin's.
const bool REQUESTED = AssetRequests::Declare([] {
    std::vector<AssetRequest> requests;
    // The paths come from the same GetComAIFilePath that SetupComAI uses, so the requested and the
    // loaded file names agree. A fencer with a tree of its own needs its prefix added here.
    for (const std::string_view prefix : {"tav", "brg", "gra", "jex", "taz"})
        requests.push_back(AssetRequest::Of<BehaviorTree::DataModel>(FeneinPlayer::GetComAIFilePath(prefix)));
    return requests;
});

// Folds several player states into one action, so a tree that asks for AttackHigh also matches the
// charge before it, and a move matches its step variant. States without a case, such as Parade,
// match no action.
bool IsInState(const FeneinPlayer& player, PlayerAction action) {
    const State state = player.currentState();
    switch (action) {
        case PlayerAction::Idle: return state == State::Idle;
        case PlayerAction::MoveBackward: return state == State::MoveBackward || state == State::MoveBackwardStep;
        case PlayerAction::MoveForward: return state == State::MoveForward || state == State::MoveForwardStep;
        case PlayerAction::AttackHigh: return state == State::AttackHigh || state == State::AttackHighCharge;
        case PlayerAction::AttackLow: return state == State::AttackLow;
        case PlayerAction::AttackJump: return state == State::AttackJump || state == State::AttackJumpCharge;
        case PlayerAction::AttackStep: return state == State::AttackStep;
        case PlayerAction::Guard: return state == State::Guard;
        case PlayerAction::BeParade: return state == State::BeParade;
    }
    return false;
}

/// A one-frame press of its command.
class FeneinPlayerComAITaskNodeServiceDefault : public FeneinPlayerComAITaskNodeServiceBase {
public:
    using FeneinPlayerComAITaskNodeServiceBase::FeneinPlayerComAITaskNodeServiceBase;
    void OnStart() override {}
    bool OnUpdate() override {
        // The press comes in the first update and the task ends with it, so the tree's duration
        // has no effect on commands served here.
        Raise(m_Command);
        return true;
    }
    void OnFinish() override {}
};

/// An idle wait.
class FeneinPlayerComAINoneService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    using FeneinPlayerComAITaskNodeServiceBase::FeneinPlayerComAITaskNodeServiceBase;
    // The wait is drawn anew at each start by the fencer itself, not taken from the tree's
    // duration column.
    void OnStart() override { m_Timer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(Input::None)); }
    bool OnUpdate() override {
        m_Timer.Update();
        return m_Timer.IsTimeOut();
    }
    void OnFinish() override { m_Timer.Reset(); }
};

/// An attack after the level's reaction time, if it can be paid.
class FeneinPlayerComAIAttackService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    using FeneinPlayerComAITaskNodeServiceBase::FeneinPlayerComAITaskNodeServiceBase;
    void OnStart() override {
        m_Timer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(m_Command));
        // Without a usable special the step attack becomes a high attack. The swap follows the
        // timer's draw, so the wait is still the one drawn for AttackStep.
        if (m_Command == Input::AttackStep && !FeneinWork::instance()->usableSpecial()) m_Command = Input::AttackHigh;
    }
    bool OnUpdate() override {
        m_Timer.Update();
        if (!m_Timer.IsTimeOut()) return false;
        const bool lunge =
            m_Command == Input::AttackHigh || m_Command == Input::AttackJump || m_Command == Input::AttackStep;
        // Asked when the wait ends rather than at the start, because the fencer's means can change
        // in between. If the answer is no, the task still finishes, just without a press.
        if (lunge && m_Context.mySelf->canAttackHigh()) Raise(m_Command);
        return true;
    }
    void OnFinish() override { m_Timer.Reset(); }
};

/// Steps one way for the duration, then pauses.
class FeneinPlayerComAIMoveService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    FeneinPlayerComAIMoveService(std::string name, Input command, float duration, FeneinComAIContext context)
        : FeneinPlayerComAITaskNodeServiceBase(std::move(name), command, context), m_Duration(duration) {}
    void OnStart() override {
        // Up to 0.1 s is added so that equal tree entries don't give equal steps: a duration of
        // 0.5 moves for 0.5 to 0.6 s.
        m_Timer.SetStartTime(m_Duration + Random::Range(0.0f, 0.1f));
        m_AfterMoveTimer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(m_Command));
    }
    bool OnUpdate() override {
        // Retreating towards the end of the piste ends the task at once, skipping the pause as
        // well. The test runs in each update, so it also cuts short a step already under way.
        if (m_Command == Input::Back && NearLineOut()) return true;
        // The command is raised again in each update of the step. The pause timer stays untouched
        // until this one has run out, so the two periods follow each other and don't overlap.
        if (!m_Timer.IsTimeOut()) {
            m_Timer.Update();
            Raise(m_Command);
            return false;
        }
        m_AfterMoveTimer.Update();
        return m_AfterMoveTimer.IsTimeOut();
    }
    void OnFinish() override {
        m_Timer.Reset();
        m_AfterMoveTimer.Reset();
    }

private:
    float m_Duration = 0;
    Timer m_AfterMoveTimer;
};

/// Guards after the reaction time, for the duration or until the opponent's attack has passed.
class FeneinPlayerComAIGuardService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    FeneinPlayerComAIGuardService(std::string name, Input command, float duration, FeneinComAIContext context)
        : FeneinPlayerComAITaskNodeServiceBase(std::move(name), command, context), m_Duration(duration) {}
    void OnStart() override {
        // Cleared here because the same service object can be started again, and a set flag would
        // begin the end countdown without an attack.
        m_AttackedYourself = false;
        m_Timer.SetStartTime(m_Duration + Random::Range(0.0f, 0.2f));
        m_StartGuardTimer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(Input::Guard));
        m_EndGuardTimer.SetStartTime(Random::Range(0.0f, 2.0f));
    }
    bool OnUpdate() override {
        // The flag latches: one sighting of an attack keeps the end countdown of 0 to 2 s running
        // even after the opponent has left its attack state. This countdown runs beside the
        // reaction wait, so whichever is shorter decides first.
        if (m_AttackedYourself || OpponentAttacks()) {
            m_AttackedYourself = true;
            m_EndGuardTimer.Update();
            if (m_EndGuardTimer.IsTimeOut()) return true;
        }
        m_StartGuardTimer.Update();
        if (!m_StartGuardTimer.IsTimeOut()) return false;
        Raise(Input::Guard);
        // Reached only after the reaction wait, so the duration measures the guard itself: with a
        // reaction of 0.3 s and a drawn hold of 1.0 s, the guard ends about 1.3 s after the start.
        // A gauge at 1% or less, or a parade, ends it earlier.
        m_Timer.Update();
        return m_Timer.IsTimeOut() || m_Context.mySelf->ATBGauge().CurrentRate() <= 0.01f ||
               m_Context.mySelf->currentState() == State::Parade;
    }
    void OnFinish() override {
        m_Timer.Reset();
        m_StartGuardTimer.Reset();
    }

private:
    float m_Duration = 0;
    // Set once the opponent has been seen attacking during this task.
    bool m_AttackedYourself = false;
    Timer m_StartGuardTimer, m_EndGuardTimer;
};

/// Wanders back and forth, and guards once the opponent attacks.
class FeneinPlayerComAICounterGuardService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    // One leg of the wandering: a command held for a number of seconds, where None means standing
    // still.
    struct CommandDurationPair {
        float duration = 0;
        Input command = Input::None;
    };

    FeneinPlayerComAICounterGuardService(std::string name, Input command, float duration, FeneinComAIContext context)
        : FeneinPlayerComAITaskNodeServiceBase(std::move(name), command, context), m_Duration(duration) {}
    void OnStart() override {
        m_GuardTimer.Reset();
        m_GuardTimer.SetStartTime(1.5f);
        m_StartGuardTimer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(Input::Guard));
        // Shuffling the three distinct commands and taking the first ones gives a random order in
        // which no command comes twice.
        std::array<CommandDurationPair, 3> pairs{{{0, Input::None}, {0, Input::Back}, {0, Input::Forward}}};
        Random::logic().Shuffle(pairs);
        const int count = Random::Range(2, 3);
        float rest = m_Duration;
        for (int index = 0; index < count; ++index) {
            CommandDurationPair pair = pairs[size_t(index)];
            // Each leg draws from 0.2 s up to an equal share of what is left. With a duration of 3
            // and three legs, the first lasts at most 1.0 s; if it draws 0.6, the second is capped
            // at 2.4 / 3 = 0.8. The inner max keeps the upper bound from falling below 0.2: a
            // duration of 0.3 over two legs would otherwise give 0.15.
            pair.duration = Random::Range(0.2f, std::max(0.2f, rest / float(count)));
            m_CommandQueue.push_back(pair);
            rest -= pair.duration;
        }
        // At least two legs were queued above, so there is a front element. Taking it now gives
        // the first update a command and a running timer.
        m_CurrentPair = m_CommandQueue.front();
        m_CommandQueue.pop_front();
        m_Timer.SetStartTime(m_CurrentPair.duration);
        m_EnemyAttacked = false;
    }
    bool OnUpdate() override {
        // Once the attack is noticed the wandering is dropped for good: first the reaction wait,
        // then a guard of at most 1.5 s, which doesn't depend on whether the attack is still going
        // on.
        if (m_EnemyAttacked) {
            m_StartGuardTimer.Update();
            if (!m_StartGuardTimer.IsTimeOut()) return false;
            Raise(Input::Guard);
            m_GuardTimer.Update();
            return m_GuardTimer.IsTimeOut() || m_Context.mySelf->ATBGauge().CurrentRate() <= 0.01f ||
                   m_Context.mySelf->currentState() == State::Parade;
        }
        if (OpponentAttacks()) {
            m_EnemyAttacked = true;
            return false;
        }
        // Near the line a backward leg turns into standing still, but its timer runs on. The leg
        // is waited out instead of ending the task, as the move service would.
        Raise(m_CurrentPair.command == Input::Back && NearLineOut() ? Input::None : m_CurrentPair.command);
        m_Timer.Update();
        if (!m_Timer.IsTimeOut()) return false;
        if (m_CommandQueue.empty()) return true;
        m_CurrentPair = m_CommandQueue.front();
        m_CommandQueue.pop_front();
        m_Timer.SetStartTime(m_CurrentPair.duration);
        return false;
    }
    void OnFinish() override {
        m_Timer.Reset();
        m_StartGuardTimer.Reset();
    }

private:
    // The legs still to come; the current one has already been taken out.
    std::deque<CommandDurationPair> m_CommandQueue;
    float m_Duration = 0;
    Timer m_StartGuardTimer, m_GuardTimer;
    CommandDurationPair m_CurrentPair;
    bool m_EnemyAttacked = false;
};

/// Hovers at the edge of the opponent's reach; once it attacks, backs off, closes in and answers.
class FeneinPlayerComAICounterAttackService : public FeneinPlayerComAITaskNodeServiceBase {
public:
    FeneinPlayerComAICounterAttackService(std::string name, Input command, float duration, FeneinComAIContext context)
        : FeneinPlayerComAITaskNodeServiceBase(std::move(name), command, context), m_Duration(duration) {}
    void OnStart() override {
        for (Timer* timer : {&m_Timer, &m_BackTimer, &m_ForwardTimer, &m_AttackTimer}) timer->Reset();
        m_Timer.SetStartTime(m_Duration);
        m_AttackTimer.SetStartTime(m_Context.mySelf->GetActionNoiseRandomDuration(Input::AttackHigh));
        // Against Gravon the retreat and the return take longer: 1.2 + 1.3 = 2.5 s before the
        // answer's own wait begins, against 0.5 + 0.6 = 1.1 s for other opponents.
        const bool heavy = m_Context.yourSelf->characterId() == CharacterAlias::Id::Gravon;
        m_BackTimer.SetStartTime(heavy ? 1.2f : 0.5f);
        m_ForwardTimer.SetStartTime(heavy ? 1.3f : 0.6f);
        m_EnemyAttacked = false;
    }
    bool OnUpdate() override {
        if (!m_EnemyAttacked) {
            if (OpponentAttacks()) {
                m_EnemyAttacked = true;
                return false;
            }
            // Distances within 0.02 of the edge raise nothing, which keeps the fencer from
            // jittering between back and forward. A value of 0.05 makes it back off, -0.05 makes
            // it close in.
            const float d = m_Context.metaDataManager->GetAttackRangeDistance(m_Context.yourSelf->playerIndex(), 0);
            if (d > 0.02f) {
                Raise(NearLineOut() ? Input::None : Input::Back);
            } else if (d < -0.02f) {
                Raise(Input::Forward);
            }
            // Limits only the hovering. If no attack comes in time, the task ends without an
            // answer; after an attack this timer is no longer consulted.
            m_Timer.Update();
            return m_Timer.IsTimeOut();
        }
        // The three timers run strictly in turn, as each phase returns before the next one is
        // touched. Near the line the retreat becomes a standstill of the same length, so the
        // timing of the answer stays the same.
        if (!m_BackTimer.IsTimeOut()) {
            m_BackTimer.Update();
            Raise(NearLineOut() ? Input::None : Input::Back);
            return false;
        }
        if (!m_ForwardTimer.IsTimeOut()) {
            m_ForwardTimer.Update();
            Raise(Input::Forward);
            return false;
        }
        m_AttackTimer.Update();
        if (!m_AttackTimer.IsTimeOut()) return false;
        Raise(Input::AttackHigh);
        return true;
    }
    void OnFinish() override { m_Timer.Reset(); }

private:
    Timer m_BackTimer, m_ForwardTimer, m_AttackTimer;
    float m_Duration = 0;
    bool m_EnemyAttacked = false;
};

}  // namespace

FeneinPlayer& FeneinPlayerComAICompositeNodeDecorator::GetPlayer() const {
    // Any target other than MySelf means the opponent.
    return m_Columns.target == BehaviorTree::Target::MySelf ? *m_Context.mySelf : *m_Context.yourSelf;
}

bool FeneinPlayerComAICompositeNodeDecorator::IsActive() const {
    const FeneinPlayer& target = GetPlayer();
    // The number comes from the tree's columns, so the order of CompareType is part of the file
    // format and reordering it would change what existing trees ask. False and unknown numbers end
    // in the default and never hold.
    switch (CompareType(m_Columns.compareType)) {
        case CompareType::None:
        case CompareType::True: return true;
        case CompareType::CharacterAttackRange: {
            const int value = m_Columns.roundedValue();
            // The range noise is the computer fencer's own, whichever fencer is the target, since
            // it blurs that fencer's judgement.
            const bool in =
                m_Context.metaDataManager->InAttackRange(target.playerIndex(), m_Context.mySelf->GetAttackRangeNoise());
            if (value == ToInt(AttackRange::In)) return in;
            if (value == ToInt(AttackRange::Out)) return !in;
            // A value that is neither In nor Out makes the condition fail, rather than count as
            // out of range.
            return false;
        }
        case CompareType::CharacterDistance: return m_Columns.Compare(m_Context.metaDataManager->characterDistance());
        case CompareType::CharacterState: {
            const int value = m_Columns.roundedValue();
            // The bounds are checked before the cast, which relies on BeParade staying the last
            // PlayerAction.
            return value >= 0 && value <= ToInt(PlayerAction::BeParade) && IsInState(target, PlayerAction(value));
        }
        case CompareType::CharacterATBGauge: return m_Columns.Compare(target.ATBGauge().CurrentRate());
        case CompareType::NearLineOut: return m_Context.metaDataManager->IsNearLineOut(target);
        case CompareType::CanAttackHigh: return target.canAttackHigh();
        case CompareType::CanAttackLow: return target.canAttackLow();
        case CompareType::CanAttackJump: return target.canAttackJump();
        case CompareType::CanAttackStep: return target.canAttackStep();
        case CompareType::CanGuard: return target.canGuard();
        default: return false;
    }
}

std::unique_ptr<BehaviorTree::Decorator> FeneinPlayerComAICompositeNodeParser::CreateDecorator(
    const BehaviorTree::CompareColumns& columns) const {
    return std::make_unique<FeneinPlayerComAICompositeNodeDecorator>(columns, m_Context);
}

std::unique_ptr<BehaviorTree::TaskNode> FeneinPlayerComAITaskNodeParser::Parse(
    const std::string& name, int order, const std::vector<std::string>& parameters) const {
    std::unique_ptr<BehaviorTree::TaskNode> node = TaskNodeParser::Parse(name, order, parameters);
    // The qualified call gets the base's column count, not this class's override, which already
    // includes the two extra columns. If the base has n columns, the command is at n and the
    // duration at n + 1; a virtual call would read two columns too far.
    const int first = TaskNodeParser::parameterCount();
    const Input command = Input(BehaviorTree::ReadIntColumn(name, parameters, size_t(first)));
    const float duration = BehaviorTree::ReadFloatColumn(name, parameters, size_t(first + 1));
    node->SetService(CreateComAIService(name, command, duration, m_Context));
    return node;
}

void FeneinPlayerComAITaskNodeServiceBase::Raise(FeneinInputStatusBit command) const {
    // None is dropped here, so callers can pass it to mean standing still without a check of their
    // own.
    if (command != Input::None) m_Context.control->inputStatusBit().Set(command);
}

bool FeneinPlayerComAITaskNodeServiceBase::NearLineOut() const {
    return m_Context.metaDataManager->IsNearLineOut(*m_Context.mySelf);
}

bool FeneinPlayerComAITaskNodeServiceBase::OpponentAttacks() const {
    return m_Context.yourSelf->isAttackState();
}

std::unique_ptr<BehaviorTree::IService> CreateComAIService(const std::string& name, FeneinInputStatusBit command,
                                                           float duration, FeneinComAIContext context) {
    // None and the attacks get no duration, since they take their waits from the fencer. A command
    // without a case falls through to the single press.
    switch (command) {
        case Input::None: return std::make_unique<FeneinPlayerComAINoneService>(name, command, context);
        case Input::Forward:
        case Input::Back: return std::make_unique<FeneinPlayerComAIMoveService>(name, command, duration, context);
        case Input::AttackHigh:
        case Input::AttackLow:
        case Input::AttackJump:
        case Input::AttackStep: return std::make_unique<FeneinPlayerComAIAttackService>(name, command, context);
        case Input::Guard: return std::make_unique<FeneinPlayerComAIGuardService>(name, command, duration, context);
        case Input::CounterGuard:
            return std::make_unique<FeneinPlayerComAICounterGuardService>(name, command, duration, context);
        case Input::CounterAttack:
            return std::make_unique<FeneinPlayerComAICounterAttackService>(name, command, duration, context);
        default: return std::make_unique<FeneinPlayerComAITaskNodeServiceDefault>(name, command, context);
    }
}

Task FeneinPlayer::SetupComAI() {
    if (!IsDrivenByCom()) co_return;
    CharacterAlias::Id who = characterId();
    // Ostrel has no file among the requested trees, so the swap must come before the path is
    // built.
    if (who == CharacterAlias::Id::Ostrel) who = CharacterAlias::Id::Tavrin;
    const std::string path = GetComAIFilePath(CharacterDataUtility::GetPrefixName(who));
    co_await NextTick();
    if (!Assets::Exists(path)) {
        // A missing tree aborts the sport with the path in the message, and no tree is handed to
        // the control.
        SportsInformation::sportsSequence()->Abort(fmt::format("fencing has no tree \"{}\"", path));
        co_return;
    }
    const auto model = Assets::Load<BehaviorTree::DataModel>(path);
    const Ref<FeneinPlayer> other = m_Work->GetPlayerByNotEqualPlayerIndex(playerIndex());
    // These are plain pointers, copied into the decorators and services. They keep nothing alive,
    // so both fencers, the manager and the control must outlast the tree.
    FeneinComAIContext context{this, other.get(), m_Work->metaDataManager.get(), m_Control.get()};
    m_Control->SetComAI(BehaviorTree::RootNode::Create(model->nodes, FeneinPlayerComAICompositeNodeParser(context),
                                                       FeneinPlayerComAITaskNodeParser(context)));
}

}  // namespace App::Sports::Fenein::Player
