/*
 * Checks the order in which friend rows are sorted and the wording of the day a friend last
 * played.
 */
#include "app/ui/friend_list/friend_list_data.h"
#include "app/ui/friend_list/ui_friend_list.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence {
namespace {

// Only the id and the two dates matter to the sorts, so the rest is zero or empty. The constructor
// takes the play date before the registration date, the reverse of the order here.
FriendListDataPtr Row(std::string id, int64_t registered, int64_t played) {
    return std::make_shared<FriendListData>(std::move(id), "", 0, 0, 0, played, 0, registered, 0, false, false);
}

std::string Ids(const FriendRows& rows) {
    std::string ids;
    for (const auto& row : rows) ids += row->userId();
    return ids;
}

TEST(FriendSortTest, SortsAreStableCopiesAndNoneLeavesTheOrder) {
    const FriendRows rows = {Row("a", 2, 30), Row("b", 1, 10), Row("c", 2, 20), Row("d", 1, 30)};
    EXPECT_EQ(Ids(SortFriendRows(rows, FriendSortType::RegistrationDate, FriendSortOrder::Ascending)), "bdac");
    // Rows with equal dates keep the order they came in, so a still precedes c. Descending is
    // therefore not the ascending result read backwards, which would be cadb.
    EXPECT_EQ(Ids(SortFriendRows(rows, FriendSortType::RegistrationDate, FriendSortOrder::Descending)), "acbd");
    EXPECT_EQ(Ids(SortFriendRows(rows, FriendSortType::LastPlayDate, FriendSortOrder::Descending)), "adcb");
    EXPECT_EQ(Ids(SortFriendRows(rows, FriendSortType::RegistrationDate, FriendSortOrder::None)), "abcd");
    EXPECT_EQ(Ids(SortFriendRows(rows, FriendSortType::None, FriendSortOrder::Ascending)), "abcd");
    EXPECT_EQ(Ids(rows), "abcd") << "the list handed in stays as it was";
}

using FriendTextTest = Testing::EngineTest;

TEST_F(FriendTextTest, TheLastPlayIsTheDayInJapan) {
    // 15:30 UTC on 13 September 2020 is the 14th in Japan.
    EXPECT_EQ(UI::FriendList::LastPlayText(1'600'011'000'000), GetText(3690) + "2020/09/14");
    // Zero is treated as a real time, which is nine in the morning of that day in Japan.
    EXPECT_EQ(UI::FriendList::LastPlayText(0), GetText(3690) + "1970/01/01");
}

}  // namespace
}  // namespace App::Sequence
