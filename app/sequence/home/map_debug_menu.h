#pragma once

#include "framework/prelude.h"

namespace App::Home {

/// The debug menu's page of short cuts through the campaign. Without the menu, the getters answer their defaults.
class MapDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static float pinchParameter();
    static bool isPinchParameterEnable();

private:
    class Implement;

    static std::shared_ptr<Implement> m_Implement;
};

}  // namespace App::Home
