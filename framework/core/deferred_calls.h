#pragma once

#include "framework/prelude.h"

/// Tasks that wait once and then call back: `StartTask(CallAfterWaitForSeconds(0.5f, Bind(this, &Lantern::Dim)))`.
/// Arguments for the callback go into a bound lambda.
namespace Fwk {
inline namespace MonoBehaviourExtensions {

/// Game time, which stands still during a pause.
Task CallAfterWaitForSeconds(float seconds, Callback<> action);
Task CallAfterWaitForSecondsRealtime(float seconds, Callback<> action);
/// After the next physics step.
Task CallAfterWaitForFixedUpdate(Callback<> action);

}  // namespace MonoBehaviourExtensions
}  // namespace Fwk
