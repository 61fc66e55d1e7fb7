/*
 * Turns a finger's positions into a steering offset and a signed rate. StartCustomSwipe clears the
 * state, then each UpdateCustomSwipe compares the position with the last one, moves the root on a
 * confirmed turn and returns the offset from it. GetHandlingRate scales one axis and keeps no
 * state.
 */
#include "app/sports/athjan/athjan_swipe.h"

#include "app/sports/athjan/athjan_math.h"

namespace App::Sports::Athjan {

namespace {

// Zero counts as positive, so callers rule out a zero movement first.
int SignOf(float x) {
    return x < 0 ? -1 : 1;
}

}  // namespace

void AthjanCustomSwipe::StartCustomSwipe(Vec2 position) {
    ResetCustomSwipeSettings();
    m_LastSwipePosition = m_RootSwipePosition = position;
}

Vec2 AthjanCustomSwipe::UpdateCustomSwipe(Vec2 position, float turnMargin) {
    const float dx = position.x - m_LastSwipePosition.x;
    if (!AthjanMath::IsZero(dx)) {
        const int direction = SignOf(dx);
        if (direction != m_LastSwipeDirectionSign && !m_IsCheckingSwipeTurn) {
            m_IsCheckingSwipeTurn = true;
            if (m_PreLastSwipeDirectionSign == 0) {
                // The swipe's first sideways movement sets its direction and root.
                m_LastSwipeDirectionSign = direction;
                m_RootSwipePosition = position;
                m_IsCheckingSwipeTurn = false;
            }
            m_PreRootSwipePosition = position;
            m_PreLastSwipeDirectionSign = direction;
        }
    }
    if (m_IsCheckingSwipeTurn) {
        const Vec2 travel = position - m_PreRootSwipePosition;
        if (!AthjanMath::IsZero(travel.x)) {
            if (SignOf(travel.x) == m_PreLastSwipeDirectionSign) {
                // The margin counts vertical travel too: with a margin of 20, a turn 12 across and
                // 16 down is confirmed.
                if (Length(travel) >= turnMargin) {
                    m_RootSwipePosition = position;
                    m_LastSwipeDirectionSign = m_PreLastSwipeDirectionSign;
                    m_IsCheckingSwipeTurn = false;
                }
            } else {
                // Moving back past the turning place drops the turn and keeps the old root.
                m_IsCheckingSwipeTurn = false;
            }
        }
    }
    const Vec2 offset = position - m_RootSwipePosition;
    m_LastSwipePosition = position;
    return offset;
}

float GetHandlingRate(float offset, const AthjanParameter::Input& input) {
    const float length = std::abs(offset);
    if (length < input.HandlingMinDistance) return 0;
    const float over = length - input.HandlingMinDistance;
    if (AthjanMath::IsZero(over)) return 0;
    // With a least distance of 10 and a greatest of 110, an offset of -60 gives 50 / 100, returned
    // as -0.5.
    const float rate = std::clamp(over / (input.HandlingMaxDistance - input.HandlingMinDistance), 0.0f, 1.0f);
    return offset < 0 ? -rate : rate;
}

}  // namespace App::Sports::Athjan
