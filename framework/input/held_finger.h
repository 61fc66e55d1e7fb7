#pragma once

#include "framework/input/input_organizer.h"

namespace Fwk {

/// The finger that a control reads as held in the first slot, kept so that its release is never lost. A finger can go
/// without a release that the control reads: lifted while the match is paused, when the players are not updated;
/// cancelled when the game goes to the background, which reports no release; or lifted over the HUD, which the control
/// skips. The control reads `TakeRelease` before it skips the HUD and `Hold` where it reads the finger as held.
class HeldFinger {
public:
    /// Whether the held finger is gone in this frame: lifted now, or missed since the control last ran, or replaced by
    /// a new touch. It is forgotten then, so each hold gives one release.
    bool TakeRelease(const InputOrganizer& input);
    /// Remembers the first slot's finger, when one is down.
    void Hold(const InputOrganizer& input);
    void Forget() { m_FingerId = -1; }
    bool IsHeld() const { return m_FingerId >= 0; }

private:
    int m_FingerId = -1;
    Vec2 m_DownPosition{0};
};

}  // namespace Fwk
