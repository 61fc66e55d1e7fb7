#pragma once

namespace App::UI::CollectionItem {

/// The kinds of `itemList` row.
enum class ItemType { Material = 1, Pass = 6 };

/// One listed entry.
struct ItemInfo {
    int id = 0;
    int priority = 0;
    int count = 0;
};

}  // namespace App::UI::CollectionItem
