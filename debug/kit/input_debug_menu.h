#pragma once

#include "framework/prelude.h"

namespace App {

/// Trial values for swipe and flick detection. All read as false or 0 until the page has been added.
class InputDebugMenu {
public:
    /// Does nothing while the values exist. Removing drops them and leaves the page.
    static void AddDebugMenu();
    static void RemoveDebugMenu() { m_Implement.reset(); }
    /// While switched on, hands the values to the input organizer.
    static void DebugCheckInputUpdate();

    static bool debugSwipeFlickEnable() { return m_Implement && m_Implement->debugSwipeFlickEnable; }
    static float swipeDistance() { return m_Implement ? m_Implement->swipeDistance : 0.0f; }
    static float flickDistance() { return m_Implement ? m_Implement->flickDistance : 0.0f; }
    static float flickTime() { return m_Implement ? m_Implement->flickTime : 0.0f; }

private:
    struct Implement : Trackable {
        void AddDebugMenu();

        bool debugSwipeFlickEnable = false;
        float swipeDistance = 100.0f;
        float flickDistance = 50.0f;
        float flickTime = 0.0f;
    };

    static std::unique_ptr<Implement> m_Implement;
};

}  // namespace App
