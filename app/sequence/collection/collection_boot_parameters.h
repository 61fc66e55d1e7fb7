#pragma once

#include <string>

namespace App::Sequence {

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

}  // namespace App::Sequence
