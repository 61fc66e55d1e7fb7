/*
 * Coroutines that suspend once and then run their callback. They take it by value, so a temporary
 * lambda lives until the wait is over.
 */
#include "framework/core/deferred_calls.h"

namespace Fwk {
inline namespace MonoBehaviourExtensions {

Task CallAfterWaitForSeconds(float seconds, Callback<> action) {
    co_await Seconds(seconds);
    action();
}

Task CallAfterWaitForSecondsRealtime(float seconds, Callback<> action) {
    co_await RealSeconds(seconds);
    action();
}

Task CallAfterWaitForFixedUpdate(Callback<> action) {
    co_await PhysicsStep();
    action();
}

}  // namespace MonoBehaviourExtensions
}  // namespace Fwk
