/*
 * Requests the changes that restart the chain of screens or lead on from its first match. Both
 * restarts go to "Reset" and differ only in the flag that its boot parameter carries.
 */
#include "app/general/sequence_restart.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "framework/sequence/sequence_manager.h"

namespace App::SequenceUtility {
namespace {

void RequestReset(bool mainSequence, bool isOverwrite) {
    Fwk::SequenceManager::instance().RequestChange(
        "Reset", {{ResetBootParameter::KEY, ResetBootParameter{mainSequence}}}, true, isOverwrite);
}

}  // namespace

void RequestChangeMainSequence(bool isOverwrite) {
    RequestReset(true, isOverwrite);
}

void RequestChangeDebugTitle(bool isOverwrite) {
    RequestReset(false, isOverwrite);
}

void RequestChangeStartupSportsBootToNext() {
    // The flag is set before the change to the next screen is requested.
    AppSaveDataUtility::SetStartupSequenceEnd(true);
    Fwk::SequenceManager::instance().RequestChange("CheckVersion");
}

}  // namespace App::SequenceUtility
