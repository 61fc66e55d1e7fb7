// Mistakes in ADD_STATES that must not compile. tests/CMakeLists.txt compiles the file once with each case defined,
// and once without, which must compile.

#include "framework/core/state_machine.h"

namespace {

class Runner {
    enum class State { Idle, Run };

    void Register() {
#if defined(MISSPELT_METHOD)
        ADD_STATES(m_State, (Idle, Enter, Exit), (Run, Update));
#elif defined(UNLISTED_METHOD)
        ADD_STATES(m_State, (Idle, Enter), (Run));
#elif defined(MISSPELT_HOOK)
        ADD_STATES(m_State, (Idle, Enter), (Run, Updat));
#elif defined(MISSPELT_STATE)
        ADD_STATES(m_State, (Idle, Enter), (Rnu, Update));
#else
        ADD_STATES(m_State, (Idle, Enter), (Run, Update));
#endif
    }

    void StateIdleEnter() {}
#if defined(MISSPELT_METHOD)
    void StateIdelExit() {}
#endif
    void StateRunUpdate() {}

    Fwk::StateMachine<State> m_State;

public:
    Runner() { Register(); }
};

}  // namespace

int main() {
    Runner{};
}
