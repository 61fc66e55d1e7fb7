#pragma once

#include "debug/tools/snapshots.h"

namespace App {

/// Makes the objects of a development run that are no part of the menu.
class DebugSystemInitializer {
public:
    /// The current screen's name; in a match, as in "SportsSequence-Ath10n".
    class SequenceName : public Fwk::SpriteAtlasTexture::INameable {
    public:
        std::string GetName() const override;
    };

    static void Setup();
    /// One that files its data under the screen's name.
    static Ref<Fwk::SpriteAtlasTexture::Snapshot> CreateAtlasSnapshot();
};

}  // namespace App
