#pragma once

namespace App::Sequence {

struct CollectionBGMBootParameter {
    static constexpr const char* KEY = "BootParameterCollectionBGM";

    /// The sport to choose music for; 0 to browse.
    int sportsId = 0;
    bool isBoss = false;
    bool isRival = false;
};

}  // namespace App::Sequence
