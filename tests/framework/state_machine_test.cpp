/*
 * Runs a state machine whose states log their own calls, to fix the order of exit, change event
 * and enter. Runner registers its methods as the handlers of the states and keeps the log that the
 * tests take. One state changes on from its own Enter and another clears the machine from its own
 * Update, so calls into the machine are nested.
 */
#include "framework/core/state_machine.h"

#include <gtest/gtest.h>

namespace Fwk {
namespace {

class Runner {
public:
    enum class State { Idle, Run, Skip, Unknown };

    Runner() {
        // Names the handlers that each state has; the others are simply not called. Unknown is
        // left out so that a change to it can be refused.
        ADD_STATES(machine, (Idle, Enter, Exit), (Run, Enter, Update), (Skip, Enter));
        machine.onStateChanged =
            Unowned([this](State from, State to) { Note(fmt::format("{}>{}", EnumName(from), EnumName(to))); });
    }

    std::string Take() { return std::exchange(m_Log, {}); }

    StateMachine<State> machine;

private:
    void Note(const std::string& what) { m_Log += what + " "; }
    void StateIdleEnter() { Note("+Idle"); }
    void StateIdleExit() { Note(fmt::format("-Idle({})", EnumName(machine.nextState()))); }
    void StateRunEnter() { Note(fmt::format("+Run({})", EnumName(machine.oldState()))); }
    void StateRunUpdate() {
        // Clears the machine while one of its handlers is running. The note after it shows that
        // the handler can still finish.
        machine.Exit();
        Note("ran");
    }
    // Starts a second change before the first call to ChangeState has returned.
    void StateSkipEnter() { machine.ChangeState(State::Run); }

    std::string m_Log;
};

TEST(StateMachine, ChangesInsideTheCallAndSurvivesBeingClearedByItsOwnState) {
    Runner runner;
    // No state has been entered yet, so the update must do nothing.
    runner.machine.Update();
    runner.machine.ChangeState(Runner::State::Idle);
    // With no earlier state, the first change reports the new one on both sides and calls no Exit.
    EXPECT_EQ(runner.Take(), "Idle>Idle +Idle ");

    runner.machine.ChangeState(Runner::State::Skip);
    // The event comes before Enter, so Idle>Skip is logged before Skip moves on to Run. Skip has
    // no Exit and leaves no note of its own.
    EXPECT_EQ(runner.Take(), "-Idle(Skip) Idle>Skip Skip>Run +Run(Skip) ");
    EXPECT_EQ(runner.machine.currentState(), Runner::State::Run);

    runner.machine.Update();
    // The first update cleared the machine, so the second finds no state and "ran" appears once.
    runner.machine.Update();
    EXPECT_EQ(runner.Take(), "ran ");
}

TEST(StateMachine, RefusesUnknownAndRepeatedKeys) {
    Runner runner;
    // Thrown for a state that was not added; adding Run a second time is refused as well, so its
    // handlers cannot be replaced by accident.
    EXPECT_THROW(runner.machine.ChangeState(Runner::State::Unknown), std::out_of_range);
    EXPECT_THROW(runner.machine.Add(Runner::State::Run), std::logic_error);
}

}  // namespace
}  // namespace Fwk
