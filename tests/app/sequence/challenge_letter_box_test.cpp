/*
 * Checks how a letter's expiry is worded and how the two kinds of letter service answer. One
 * service is built from JSON and answers out of the letters and senders it was given, while the
 * other gives empty results. The callbacks run before the calls return, so the results are
 * compared without stepping any frames.
 */
#include "app/data/save_data/app_save_data.h"
#include "app/network/challenge_letter_service.h"
#include "app/ui/challenge_letter_box/ui_challenge_letter_box.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence {
namespace {

// One day in milliseconds.
constexpr int64_t DAY = 86'400'000;

using ChallengeLetterTest = Testing::EngineTest;

TEST_F(ChallengeLetterTest, TheExpiryCountsHoursWithinADayAndShowsTheDateBeyond) {
    // The first argument is the moment of expiry and the second the time left. Exactly one day
    // still counts as 24 hours, 59 minutes round down to 0 hours, and one millisecond more than a
    // day switches to the date.
    const std::string hours = UI::ChallengeLetterBox::ExpiryText(DAY, DAY);
    EXPECT_NE(hours.find(" 24 "), std::string::npos) << hours;
    EXPECT_NE(UI::ChallengeLetterBox::ExpiryText(DAY, 59 * 60'000).find(" 0 "), std::string::npos);
    // Japan's date of the expiry, 9 hours ahead of UTC.
    EXPECT_EQ(UI::ChallengeLetterBox::ExpiryText(DAY + 1, DAY + 1), "1970/01/02");
    EXPECT_EQ(UI::ChallengeLetterBox::ExpiryText(0, 0), GetText(3573));
}

TEST_F(ChallengeLetterTest, TheStandInAnswersAsTheServerWould) {
    const auto service = ChallengeLetterService::CreateStandIn(
        R"({"playCount":4,"challengeLetters":[{"matchId":"a","senderAccountId":"s","isNew":1},{"matchId":"b"},
            {"matchId":"c"},{"matchId":"d"},{"matchId":"e"}]})",
        R"({"accountDetails":[{"accountId":"s","name":"Corvy"}]})");
    const auto letters = service->GetLetters();
    ASSERT_TRUE(letters);
    // Five letters are given but only three are shown at a time.
    ASSERT_EQ(letters->letters.size(), 3u);
    EXPECT_EQ(letters->playCount, 4);
    EXPECT_TRUE(letters->letters[0].isNew);

    std::vector<std::string> matchIds;
    service->Reject("b", Unowned([&](ChallengeLetterList list) {
                        for (const auto& letter : list.letters) matchIds.push_back(letter.matchId);
                    }));
    // Once b is rejected, d moves up from the letters held back, so the list is full again.
    EXPECT_EQ(matchIds, (std::vector<std::string>{"a", "c", "d"}));

    std::vector<SenderDetails> senders;
    service->GetDetails({"s", "unknown"}, Unowned([&](std::vector<SenderDetails> found) { senders = found; }));
    // An unknown account gets no entry, so the answer can be shorter than the list of ids asked
    // for.
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0].name, "Corvy");
    EXPECT_THROW(ChallengeLetterService::CreateStandIn("{not json", ""), std::runtime_error);
}

TEST_F(ChallengeLetterTest, TheGameAnswersEveryRequestAtOnceWithNothing) {
    GameObject::Create()->AddComponent<AppSaveData>();
    const auto service = ChallengeLetterService::CreateServer();
    EXPECT_FALSE(service->GetLetters());
    // Each flag turns true only if its callback has run, and for the two lists only if they came
    // back empty.
    bool rejected = false, dropped = false, detailed = false;
    service->Reject("a", Unowned([&](ChallengeLetterList list) { rejected = list.letters.empty(); }));
    service->DropIsNew({"a"}, Unowned([&] { dropped = true; }));
    service->GetDetails({"s"}, Unowned([&](std::vector<SenderDetails> found) { detailed = found.empty(); }));
    EXPECT_TRUE(rejected && dropped && detailed);
    // An answer that holds nothing reads as an empty list and does not throw.
    EXPECT_TRUE(ChallengeLetterService::FromAnswer(std::any{}).letters.empty());
}

}  // namespace
}  // namespace App::Sequence
