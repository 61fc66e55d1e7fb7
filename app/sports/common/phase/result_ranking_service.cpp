/*
 * Answers the ranking step's requests in one of two ways: by building real requests and finishing
 * at once, or by replying from JSON texts parsed beforehand. Create picks the second once
 * UseAnswers has filled the shared s_Answers, so that call has to come before the service is made.
 * Both kinds call onFinish before their method returns, so a caller must be ready for the callback
 * inside its own call. MadeUpAnswers writes texts that CreateStandIn can parse, with scores spread
 * round one reference record.
 */
#include "app/sports/common/phase/result_ranking_service.h"

#include <google/protobuf/util/json_util.h>

#include <fmt/ranges.h>

#include <charconv>

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/data/stage_work.h"
#include "app/network/api_clients.h"
#include "schema/api/Api.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports {
namespace {

using Details = Api::GetDetails_Response_Returns;
using RankingData = ResultRankingService::RankingData;

// Read by Create alone; while it is empty Create makes a ServerService. It has no lock, so setting
// it and creating a service belong on one thread.
std::optional<ResultRankingService::Answers> s_Answers;

// The date arrives as text, so one that cannot be read becomes 0 instead of failing the whole
// user.
ChallengeLetterUser UserOf(const Api::GetDetails_Response_AccountDetails& details) {
    return {.accountId = details.accountid(),
            .userName = details.name(),
            .zorCodeId = details.zorcodeid(),
            .aliasId = details.aliasid(),
            .profileIconId = details.profileiconid(),
            .lastPlayDate = ResultRankingService::ParseLastPlayDate(details.lastplaydate())};
}

/// The users of the ids that the details know, in the order of the ids.
std::vector<ChallengeLetterUser> UsersOf(const std::vector<std::string>& ids, const Details& details) {
    // An id without details is dropped, so the result can be shorter than the ids: R1, X, R3 with
    // details for R1 and R3 gives two users. An id listed twice gives its user twice.
    std::vector<ChallengeLetterUser> users;
    for (const std::string& id : ids) {
        for (const auto& account : details.accountdetails()) {
            if (account.accountid() == id) {
                users.push_back(UserOf(account));
                break;
            }
        }
    }
    return users;
}

/// Builds each request and sends it; no answer comes, so each ends at once as an empty answer or a failure.
class ServerService final : public ResultRankingService {
public:
    void LoadRankings(int stageId, int64_t targetDate, Callback<Rankings> onFinish) override {
        // Nothing waits for the loads: the data is taken straight after them, so the caller gets
        // what the loaders hold at that moment.
        m_World.Load(stageId, targetDate, {});
        m_Friends.Load(stageId, targetDate, {});
        onFinish({m_World.rankingData(), m_Friends.rankingData()});
    }

    void GetRandomUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) override {
        Network::ApiGetRandomUsers::Create()->Request();
        onFinish({});
    }

    void GetFriendUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) override {
        Api::GetFriendList::Request::Params params;
        params.set_gettype("friendOnly");
        Network::ApiGetFriendList::Create()->Request(params);
        onFinish({});
    }

    void SendLetter(const std::string& receiverId, const std::string& matchId, const std::string&, SportsAlias::Id,
                    Callback<SendResult, SentLetter> onFinish) override {
        Api::CreateChallengeLetter::Request::Params params;
        params.set_matchid(matchId);
        params.set_receiveraccountid(receiverId);
        Network::ApiCreateChallengeLetter::Create()->Request(params);
        // NoSlot is the failure that comes before any upload, which is why the ghost and the sport
        // stay unnamed and unused here.
        onFinish(SendResult::NoSlot, {});
    }

private:
    Ranking::WorldRankingLoader m_World;
    Ranking::FriendRankingLoader m_Friends;
};

// An empty text gives a message with all fields at their defaults. Text that is not JSON, or that
// has a field unknown to the message, throws, and `what` names the culprit in the error.
template <class Message>
Message Parse(const std::string& json, const char* what) {
    Message message;
    if (!json.empty() && !google::protobuf::util::JsonStringToMessage(json, &message).ok()) {
        throw std::runtime_error(fmt::format("the stand-in's {} is no answer: {}", what, json));
    }
    return message;
}

/// Answers as the server would from the answers that it holds.
class StandInService final : public ResultRankingService {
public:
    // All texts are parsed in the initialiser list, so a bad one throws here and not later in the
    // middle of a request.
    explicit StandInService(const Answers& answers)
        : m_World(Parse<Api::GetRanking_Response_Returns>(answers.world, "world ranking")),
          m_Friends(Parse<Api::GetFriendRanking_Response_Returns>(answers.friends, "friend ranking")),
          m_Details(Parse<Details>(answers.details, "details")),
          m_RandomUsers(Parse<Api::GetRandomUsers_Response_Returns>(answers.randomUsers, "random users")),
          m_FriendList(Parse<Api::GetFriendList_Response_Returns>(answers.friendList, "friend list")),
          m_Submit(Parse<Api::SubmitChallengeLetter_Response_Returns>(answers.submit, "submission")),
          m_HasSubmit(!answers.submit.empty()),
          m_FailUpload(answers.failUpload) {}

    void LoadRankings(int, int64_t, Callback<Rankings> onFinish) override {
        // Stage and date are ignored, so each stage gets the same rankings. Only the world ranking
        // carries the user's own record.
        auto world = RankingOf(m_World.worldranking());
        world->userRecord = {m_World.userrank().score(), m_World.userrank().rank(),
                             m_World.userrank().percentfromtop()};
        auto friends = RankingOf(m_Friends.friendranking());
        onFinish({std::move(world), std::move(friends)});
    }

    void GetRandomUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) override {
        const auto& all = m_RandomUsers.randomaccountids();
        // The cut comes before the lookup: of 12 ids the first 10 are looked up, and one without
        // details among them is not replaced by the eleventh.
        std::vector<std::string> ids(all.begin(), all.begin() + std::min(all.size(), MAX_RANDOM_USERS));
        onFinish(UsersOf(ids, m_Details));
    }

    void GetFriendUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) override {
        std::vector<std::string> ids;
        // The friend list gives only ids here; names and icons come from the details answer.
        for (const auto& row : m_FriendList.frienddata()) ids.push_back(row.accountid());
        onFinish(UsersOf(ids, m_Details));
    }

    void SendLetter(const std::string&, const std::string&, const std::string&, SportsAlias::Id,
                    Callback<SendResult, SentLetter> onFinish) override {
        // The missing submission is tested first, so failUpload without a submission still ends as
        // NoSlot.
        if (!m_HasSubmit) return onFinish(SendResult::NoSlot, {});
        if (m_FailUpload) return onFinish(SendResult::UploadFailed, {});
        onFinish(SendResult::Sent, {m_Submit.token(), m_Submit.sentcount()});
    }

private:
    template <class Rows>
    std::shared_ptr<RankingData> RankingOf(const Rows& rows) const {
        // Ranks are counted from the order of the rows, 1, 2, 3 and so on, without a look at the
        // scores. The answer must list the best first, and equal scores still get different ranks.
        auto data = std::make_shared<RankingData>();
        int ranking = 0;
        for (const auto& row : rows) {
            // Starts with the id alone, so a row whose account has no details is kept, with the
            // other fields at their defaults.
            Ranking::PlayerRankingLoader::AccountInfo account{.accountId = row.accountid()};
            for (const auto& details : m_Details.accountdetails()) {
                if (details.accountid() == row.accountid()) {
                    account = {details.accountid(), details.name(), details.profileiconid(), details.aliasid()};
                }
            }
            // The zorCodeId is the row's own; the account's details have one too, which may
            // differ.
            data->records.push_back({++ranking, row.score(), row.zorcodeid(), std::move(account)});
        }
        return data;
    }

    Api::GetRanking_Response_Returns m_World;
    Api::GetFriendRanking_Response_Returns m_Friends;
    Details m_Details;
    Api::GetRandomUsers_Response_Returns m_RandomUsers;
    Api::GetFriendList_Response_Returns m_FriendList;
    Api::SubmitChallengeLetter_Response_Returns m_Submit;
    // Kept apart from m_Submit because an empty text parses to a default message, which looks like
    // a real answer of zeros.
    bool m_HasSubmit = false;
    bool m_FailUpload = false;
};

/// The made-up players: the world's three ahead of the player and a friend behind, each with its distance from the
/// player's record, in hundredths of it.
struct MadeUpPlayer {
    const char* id;
    const char* name;
    int zorCodeId;
    // Negative for a player behind the record.
    int hundredthsAhead;
};
// Ordered from the furthest ahead down, as RankingOf numbers rows by position.
constexpr MadeUpPlayer MADE_UP_WORLD[] = {{"R1", "Corvy", 1, 6}, {"R2", "Lisse", 5, 4}, {"R3", "Brugo", 9, 2}};
constexpr MadeUpPlayer MADE_UP_FRIEND = {"F1", "Jexon", 3, -3};
// One more than the entries of MADE_UP_WORLD; change both together.
constexpr int MADE_UP_USER_RANK = 4;
/// The stage's opponents are given as records, in thousandths.
constexpr int COM_TYPE_THOUSANDTHS = 1;

/// The record that the made-up ones are spread round: the player's, else the strongest opponent's when the stage
/// gives it as a record; 0 when there is neither.
int ReferenceRecord(const StageWork& stage) {
    const int own = AppSaveDataUtility::GetRecord(stage.stageId);
    if (own > 0) return own;
    const auto& row = MasterDataManager::instance().stage().GetRecord(stage.stageId);
    if (row.comtype() != COM_TYPE_THOUSANDTHS) return 0;
    return std::max(0, SportsRecord::GetEncodeRecord(stage.rankingRecordFormat,
                                                     Data::StageAndQuestDataUtility::GetComValue(stage.stageId, 0)));
}

/// `record` moved `hundredths` of itself towards the better, at least a step a hundredth so that no two are equal.
int Ahead(int record, int hundredths, bool lowerIsBetter) {
    // Record 10000 with 6 hundredths shifts by 600, giving 9400 when lower is better and 10600
    // otherwise. For record 20 the division gives 0 or 1, so the shifts fall back to 2, 4 and 6.
    // The product is taken in 64 bits since it can exceed an int.
    const int64_t shift = std::max<int64_t>(std::abs(hundredths), int64_t{record} * std::abs(hundredths) / 100);
    const int64_t better = hundredths >= 0 ? shift : -shift;
    // Held at 1 or more, because a score of 0 is what MadeUpAnswers writes when there is no
    // record.
    return static_cast<int>(std::max<int64_t>(1, lowerIsBetter ? record - better : record + better));
}

std::string RankingRow(const MadeUpPlayer& player, int score) {
    // Doubled braces print as single ones. Id and name go in unescaped, so they must hold no quote
    // or backslash.
    return fmt::format(R"({{"accountId":"{}","score":{},"zorCodeId":{}}})", player.id, score, player.zorCodeId);
}

// Writes no last-play date, so UserOf gives these users 0.
std::string DetailsRow(const MadeUpPlayer& player) {
    return fmt::format(R"({{"accountId":"{}","name":"{}","zorCodeId":{},"profileIconId":1010,"aliasId":1010}})",
                       player.id, player.name, player.zorCodeId);
}

}  // namespace

// With an own record of 5000 where higher is better, the world gets 5300, 5200 and 5100, the
// player 5000 at rank 4 and the friend 4850. An unknown stage leaves all scores at 0.
ResultRankingService::Answers ResultRankingService::MadeUpAnswers(int stageId) {
    const auto stage = StageWork::Create(stageId);
    const int record = stage ? ReferenceRecord(*stage) : 0;
    const bool lowerIsBetter =
        stage && Data::SportsDataUtility::IsSportsRecordSortTypeAscending(stage->sportsId, stage->extra);
    const auto score = [&](const MadeUpPlayer& player) {
        // Without this test Ahead would turn a record of 0 into small scores such as 6.
        return record > 0 ? Ahead(record, player.hundredthsAhead, lowerIsBetter) : 0;
    };
    std::vector<std::string> world, details, ids;
    for (const MadeUpPlayer& player : MADE_UP_WORLD) {
        world.push_back(RankingRow(player, score(player)));
        details.push_back(DetailsRow(player));
        ids.push_back(fmt::format(R"("{}")", player.id));
    }
    // The friend gets details but no entry in `ids`, so it is never among the random users.
    details.push_back(DetailsRow(MADE_UP_FRIEND));
    // `submit` stays empty, so a letter sent against these answers ends as NoSlot.
    Answers answers;
    answers.world = fmt::format(R"({{"worldRanking":[{}],"userRank":{{"score":{},"rank":{},"percentFromTop":1}}}})",
                                fmt::join(world, ","), record, MADE_UP_USER_RANK);
    answers.friends = fmt::format(R"({{"friendRanking":[{}]}})", RankingRow(MADE_UP_FRIEND, score(MADE_UP_FRIEND)));
    answers.details = fmt::format(R"({{"accountDetails":[{}]}})", fmt::join(details, ","));
    answers.randomUsers = fmt::format(R"({{"randomAccountIds":[{}]}})", fmt::join(ids, ","));
    answers.friendList = fmt::format(R"({{"friendData":[{{"accountId":"{}"}}]}})", MADE_UP_FRIEND.id);
    return answers;
}

std::unique_ptr<ResultRankingService> ResultRankingService::Create() {
    if (s_Answers) return CreateStandIn(*s_Answers);
    return std::make_unique<ServerService>();
}

std::unique_ptr<ResultRankingService> ResultRankingService::CreateStandIn(const Answers& answers) {
    return std::make_unique<StandInService>(answers);
}

// The texts are not checked here; a bad one throws at the next Create.
void ResultRankingService::UseAnswers(std::optional<Answers> answers) {
    s_Answers = std::move(answers);
}

int64_t ResultRankingService::ParseLastPlayDate(std::string_view text) {
    int64_t value = 0;
    // The whole text must be the number: "12a", an empty text or one too large for 64 bits gives
    // 0. A leading minus is accepted.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace App::Sports
