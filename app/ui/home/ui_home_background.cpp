/*
 * Registers the map's backdrop, its picture and the shade over it.
 */
#include "app/ui/home/ui_home_background.h"

namespace App::UI::Home {

REGISTER_UI(UIHomeBackground);
REGISTER_UI(UIHomeBackground_Map);
REGISTER_UI(UIHomeScreenEffect);

}  // namespace App::UI::Home
