#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// A collection that marks new entries and may be opened from another screen than the hub. It leaves once: it drops
/// the new marks while it fades out, then returns to the screen that asked for it by name, or else through the stack.
class CollectionScreen : public ScreenBase {
    REFLECT(CollectionScreen, ScreenBase)

protected:
    void LeaveDroppingNewMarks();
    /// Would clear the new marks where they are kept; there is nothing to clear on the device.
    Task DropIsNewInternal(Callback<> onFinish);
    Task WaitDropIsNewInternal(Callback<> onFinish);

    std::string m_PrevSequenceName;
    bool m_CompleteToDropIsNew = false;
};

}  // namespace App::Sequence
