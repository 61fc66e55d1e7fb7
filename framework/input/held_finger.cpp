#include "framework/input/held_finger.h"

namespace Fwk {

bool HeldFinger::TakeRelease(const InputOrganizer& input) {
    using Type = InputOrganizer::Type;
    if (m_FingerId < 0) return false;
    // A pinch clears the hold of the first slot but not its finger, and a cancelled finger leaves its slot a frame
    // later. Finger numbers are given again once free: a touch that started in a frame the control missed is told by
    // where it went down.
    const bool stillDown = input.GetPointerID(0) == m_FingerId && !input.Is(Type::TouchDown | Type::TouchUp, 0) &&
                           input.GetTouchDownPosition(0) == m_DownPosition;
    if (stillDown) return false;
    m_FingerId = -1;
    return true;
}

void HeldFinger::Hold(const InputOrganizer& input) {
    if (!input.Is(InputOrganizer::Type::Touch, 0)) return;
    m_FingerId = input.GetPointerID(0);
    m_DownPosition = input.GetTouchDownPosition(0);
}

}  // namespace Fwk
