/*
 * Gives collection screens a common way out: clearing the marks starts along with the fade, and
 * the sequence changes only when both are done.
 */
#include "app/sequence/collection/collection_screen.h"

#include "app/general/app_fade.h"

namespace App::Sequence {

REGISTER(CollectionScreen);

void CollectionScreen::LeaveDroppingNewMarks() {
    if (std::exchange(m_Decided, true)) return;
    StartTask(DropIsNewInternal(Bind(this, [this] { m_CompleteToDropIsNew = true; })));
    AppFade::Out(Bind(this, [this] {
        StartTask(WaitDropIsNewInternal(Bind(this, [this] {
            if (m_PrevSequenceName.empty())
                sequences().Back();
            else
                sequences().RequestChange(m_PrevSequenceName, false, false);
        })));
    }));
}

Task CollectionScreen::DropIsNewInternal(Callback<> onFinish) {
    onFinish();
    co_return;
}

// Polls the flag, so it goes on at once if the clearing ended during the fade, and otherwise holds
// the change back.
Task CollectionScreen::WaitDropIsNewInternal(Callback<> onFinish) {
    co_await Until([this] { return m_CompleteToDropIsNew; });
    onFinish();
}

}  // namespace App::Sequence
