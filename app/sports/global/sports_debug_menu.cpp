/*
 * Defines the `comAll` switch, off at first, and a hook that clears it.
 */
#include "app/sports/global/sports_debug_menu.h"

namespace App::Sports {
namespace {

const ResetHook s_Reset([] { SportsDebugMenu::SetComAll(false); });

}  // namespace

bool SportsDebugMenu::s_ComAll = false;

}  // namespace App::Sports
