/*
 * Sorts friend rows by one of two dates, inserting them one by one into a new list that shares the
 * row objects with the given one.
 */
#include "app/ui/friend_list/friend_list_data.h"

#include "framework/prelude.h"

namespace App::Sequence {

FriendRows SortFriendRows(const FriendRows& rows, FriendSortType type, FriendSortOrder order) {
    const bool known = type == FriendSortType::RegistrationDate || type == FriendSortType::LastPlayDate;
    if (!known || (order != FriendSortOrder::Ascending && order != FriendSortOrder::Descending)) return rows;
    const auto key = [type](const FriendListDataPtr& row) {
        return type == FriendSortType::RegistrationDate ? row->friendRegistrationDate() : row->lastLoginDate();
    };
    FriendRows sorted;
    for (const auto& row : rows) {
        // After any of an equal key, so that those keep their order.
        const auto at = order == FriendSortOrder::Ascending
                            ? std::ranges::upper_bound(sorted, key(row), std::less{}, key)
                            : std::ranges::upper_bound(sorted, key(row), std::greater{}, key);
        // The list is in order after each insertion, as the binary search needs: dates 5, 3, 5
        // ascending give 5, then 3 5, then 3 5 5.
        sorted.insert(at, row);
    }
    return sorted;
}

}  // namespace App::Sequence
