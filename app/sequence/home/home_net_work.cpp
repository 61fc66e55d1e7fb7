/*
 * Runs the two title checks in turn, each lowering its flag before the wait and raising it after,
 * so callers can poll for completion.
 */
#include "app/sequence/home/home_net_work.h"

#include "app/general/alias_organizer.h"

namespace App::Home {

Task HomeNetWork::StartBefore() {
    m_IsStartBefore = false;
    co_await AliasOrganizer::instance().InitializeFirst();
    m_IsStartBefore = true;
}

Task HomeNetWork::StartAfter() {
    m_IsStartAfter = false;
    co_await AliasOrganizer::instance().CheckLoginWithNetwork();
    m_IsStartAfter = true;
}

}  // namespace App::Home
