/*
 * Holds what a caller may hand to the badge, title and music collections, each struct under its
 * own key.
 */
#pragma once

#include <string>

namespace App::Sequence {

// CollectionBadge copies both fields in Bootstrap; an empty sequence name makes it return through
// the stack.
struct CollectionBadgeBootParameter {
    static constexpr const char* KEY = "BootParameterCollectionBadge";

    bool forChangingPlayerIcon = false;
    std::string fromSequenceName;
};

struct CollectionTitleBootParameter {
    static constexpr const char* KEY = "BootParameterCollectionTitle";

    bool forChangingPlayerTitle = false;
    std::string fromSequenceName;
};

struct CollectionBGMBootParameter {
    static constexpr const char* KEY = "BootParameterCollectionBGM";

    /// The sport to choose music for; 0 to browse.
    int sportsId = 0;
    bool isBoss = false;
    bool isRival = false;
};

}  // namespace App::Sequence
