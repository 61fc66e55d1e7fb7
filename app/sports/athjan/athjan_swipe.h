#pragma once

#include "app/sports/athjan/athjan_parameter.h"

namespace App::Sports::Athjan {

/// The flight's steering swipe: the finger's offset from a root that is set at the swipe's first sideways movement
/// and moves to the finger each time it turns back sideways and goes on for the margin. Shorter turns are ignored,
/// and moving up or down never moves the root. Positions are screen pixels.
class AthjanCustomSwipe {
public:
    void StartCustomSwipe(Vec2 position);
    /// The steering offset at `position`, the finger's place in this tick.
    Vec2 UpdateCustomSwipe(Vec2 position, float turnMargin);
    void ResetCustomSwipeSettings() { *this = AthjanCustomSwipe(); }

private:
    bool m_IsCheckingSwipeTurn = false;
    int m_PreLastSwipeDirectionSign = 0;
    int m_LastSwipeDirectionSign = 0;
    Vec2 m_PreLastSwipePosition{0}, m_PreRootSwipePosition{0}, m_LastSwipePosition{0}, m_RootSwipePosition{0};
};

/// The steering of one axis, -1 to 1: nought below the least swipe, full from the greatest, signed as the swipe.
float GetHandlingRate(float offset, const AthjanParameter::Input& input);

}  // namespace App::Sports::Athjan
