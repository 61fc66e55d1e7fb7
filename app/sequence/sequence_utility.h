#pragma once

#include "app/general/screen_parameter.h"
#include "app/general/sequence_restart.h"

namespace App {

/// The start-up chain, beside the way back to its start and the way on from its first match in
/// `app/general/sequence_restart.h`.
namespace SequenceUtility {

// The start-up chain. A screen reports that it is done, and what is saved so far decides the next.

void RequestChangeResetToNext(bool isNextMainSequence);
void RequestChangeTitleToNext();
void RequestChangePrivacyPolicyToNext();
void RequestChangeZorCountrySelectToNext();
void RequestChangeStartupStoryToNext();
void RequestChangeCheckVersionToNext();

}  // namespace SequenceUtility

}  // namespace App
