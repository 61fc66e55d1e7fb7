#pragma once

#include "app/general/screen_base.h"

namespace App::UI::CollectionBGM {
class UICollectionBGMController;
}
namespace App::UI::Common {
class UIWindowDialogController;
}

namespace App::Sequence {

/// The music player. From the hub it browses every tune; from the before-match screen, with a sport, it lists what
/// that match may play and stores the choice. Both return through the stack.
class CollectionBGM : public ScreenBase {
    REFLECT(CollectionBGM, ScreenBase)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    /// Clears the new marks of all music, fades out with the music and goes back; once.
    void Back();

private:
    Task Setup() override;

    bool m_IsDecided = false;
    Ref<UI::CollectionBGM::UICollectionBGMController> m_CollectionBGM;
    Ref<UI::Common::UIWindowDialogController> m_DialogWindow;
    int m_SportsId = 0;
    bool m_IsBoss = false;
    bool m_IsRival = false;
};

}  // namespace App::Sequence
