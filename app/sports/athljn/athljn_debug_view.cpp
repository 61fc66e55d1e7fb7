/*
 * Ties the view's visibility to the debug page's switch, read afresh at each call.
 */
#include "app/sports/athljn/athljn_debug_view.h"

#include "app/sports/athljn/athljn_debug_menu.h"

namespace App::Sports::Athljn {

REGISTER(AthljnDebugView);

bool AthljnDebugView::IsVisible() const {
    return AthljnDebugMenu::switches().visibleDebugView;
}

}  // namespace App::Sports::Athljn
