#include "app/network/challenge_letter_service.h"

#include <google/protobuf/util/json_util.h>

#include "app/network/api_clients.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

template <class Row>
ChallengeLetter LetterOf(const Row& row) {
    // The schema holds the mark as a number: 0, which DropIsNew writes, means seen, and anything
    // else means new.
    return {.isNew = row.isnew() != 0,
            .score = row.senderscore(),
            .stageId = row.stageid(),
            .expireDate = row.expiredate(),
            .matchId = row.matchid(),
            .senderAccountId = row.senderaccountid(),
            .version = row.dataversion()};
}

// Copies the first LIST_COUNT rows in their order: of five rows the first three are kept, and
// fewer are taken as they are.
template <class Rows>
std::vector<ChallengeLetter> LettersOf(const Rows& rows) {
    std::vector<ChallengeLetter> letters;
    for (const auto& row : rows) {
        if (std::ssize(letters) == ChallengeLetterService::LIST_COUNT) break;
        letters.push_back(LetterOf(row));
    }
    return letters;
}

// The values are matched by position, so they must follow the order of the fields in
// SenderDetails. Three neighbouring ones are plain numbers, and the compiler would not notice a
// swap.
std::vector<SenderDetails> DetailsOf(const Api::GetDetails_Response_Returns& returns) {
    std::vector<SenderDetails> details;
    for (const auto& row : returns.accountdetails())
        details.push_back(
            {row.accountid(), row.name(), row.zorcodeid(), row.profileiconid(), row.aliasid(), row.createdatdate()});
    return details;
}

/// Sends each request; none is answered, so each ends at once as an empty answer.
class ServerService final : public ChallengeLetterService {
public:
    void GetDetails(const std::vector<std::string>& accountIds,
                    Callback<std::vector<SenderDetails>> onFinish) override {
        Api::GetDetails::Request::Params params;
        for (const auto& id : accountIds) params.add_accountids(id);
        Network::ApiGetDetails::Create()->Request(params);
        // Runs before this method returns, with an empty list whatever ids were asked for.
        onFinish({});
    }

    void DropIsNew(const std::vector<std::string>& matchIds, Callback<> onFinish) override {
        Api::DropIsNew::Request::Params params;
        for (const auto& id : matchIds) params.add_challengelettermatchids(id);
        Network::ApiDropIsNew::Create()->Request(params);
        onFinish();
    }

    void Reject(const std::string& matchId, Callback<ChallengeLetterList> onFinish) override {
        Api::RejectChallengeLetter::Request::Params params;
        params.set_rejectmatchid(matchId);
        params.set_listcount(LIST_COUNT);
        Network::ApiRejectChallengeLetter::Create()->Request(params);
        // The empty list also carries a play count of 0.
        onFinish({});
    }
};

/// Holds a whole letter list and the senders, and answers as the server would.
class StandInService final : public ChallengeLetterService {
public:
    StandInService(Api::GetChallengeLetters_Response_Returns letters, Api::GetDetails_Response_Returns details)
        : m_Letters(std::move(letters)), m_Details(std::move(details)) {}

    std::optional<ChallengeLetterList> GetLetters() override {
        return ChallengeLetterList{LettersOf(m_Letters.challengeletters()), m_Letters.playcount()};
    }

    // The result follows the stored order, not that of the ids, and an id given twice does not
    // repeat its sender. The moves empty the temporary list from DetailsOf, not m_Details.
    void GetDetails(const std::vector<std::string>& accountIds,
                    Callback<std::vector<SenderDetails>> onFinish) override {
        std::vector<SenderDetails> found;
        for (auto& details : DetailsOf(m_Details))
            if (std::ranges::count(accountIds, details.accountId) > 0) found.push_back(std::move(details));
        onFinish(std::move(found));
    }

    // Changes the stored rows, so the next GetLetters shows them as seen. Ids without a letter
    // have no effect.
    void DropIsNew(const std::vector<std::string>& matchIds, Callback<> onFinish) override {
        for (auto& row : *m_Letters.mutable_challengeletters())
            if (std::ranges::count(matchIds, row.matchid()) > 0) row.set_isnew(0);
        onFinish();
    }

    void Reject(const std::string& matchId, Callback<ChallengeLetterList> onFinish) override {
        auto& rows = *m_Letters.mutable_challengeletters();
        // Stepping back after an erase keeps the row that moves up from being skipped: with rows
        // A, B, C, erasing B at 1 sets i to 0, and the loop's increment returns it to 1, now C.
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].matchid() == matchId) rows.erase(rows.begin() + i--);
        // Cuts the list anew from the remaining rows, so with four letters stored a rejection
        // brings the fourth into view.
        onFinish({LettersOf(rows), m_Letters.playcount()});
    }

private:
    Api::GetChallengeLetters_Response_Returns m_Letters;
    Api::GetDetails_Response_Returns m_Details;
};

// Empty text gives an empty message, which stands for an answer without rows. Other text must fit
// the message type; by default the parser refuses unknown fields too.
template <class Message>
Message Parse(const std::string& json, const char* what) {
    Message message;
    if (!json.empty() && !google::protobuf::util::JsonStringToMessage(json, &message).ok())
        throw std::runtime_error(fmt::format("the stand-in's {} are no answer: {}", what, json));
    return message;
}

}  // namespace

std::unique_ptr<ChallengeLetterService> ChallengeLetterService::CreateServer() {
    return std::make_unique<ServerService>();
}

std::unique_ptr<ChallengeLetterService> ChallengeLetterService::CreateStandIn(const std::string& lettersJson,
                                                                              const std::string& detailsJson) {
    return std::make_unique<StandInService>(Parse<Api::GetChallengeLetters_Response_Returns>(lettersJson, "letters"),
                                            Parse<Api::GetDetails_Response_Returns>(detailsJson, "details"));
}

// Accepts the answer as a message or as a pointer to a const one. The pointer form of any_cast
// yields null for another type instead of throwing, so an empty, foreign or null answer ends as an
// empty list.
ChallengeLetterList ChallengeLetterService::FromAnswer(const std::any& answer) {
    using Letters = Api::GetChallengeLetters_Response_Returns;
    if (const auto* returns = std::any_cast<Letters>(&answer))
        return {LettersOf(returns->challengeletters()), returns->playcount()};
    if (const auto* returns = std::any_cast<const Letters*>(&answer); returns && *returns)
        return {LettersOf((*returns)->challengeletters()), (*returns)->playcount()};
    return {};
}

}  // namespace App::Sequence
