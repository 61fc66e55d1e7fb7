#pragma once

#include "app/data/alias/sports_alias.h"
#include "app/ranking/ranking_loader.h"
#include "app/ui/sports/result/challenge_letter_user.h"

namespace App::Sports {

using UI::Sports::Results::ChallengeLetterUser;

/// The requests of the result's ranking step. The game's own builds and sends each request, which goes nowhere, and
/// answers at once as an empty answer or a failure would, so that no press waits for ever; the rankings come from the
/// loaders. A stand-in answers from answers that it was given as JSON text, as a server would, for tests.
class ResultRankingService {
public:
    using RankingData = Ranking::PlayerRankingLoader::RankingData;

    struct Rankings {
        std::shared_ptr<const RankingData> world, friends;
    };

    /// What a submitted letter brought.
    struct SentLetter {
        int tp = 0;
        int sentCount = 0;
    };

    /// How a send ended.
    enum class SendResult { Sent, NoSlot, UploadFailed, NotSubmitted };

    /// Answers in the server's JSON form; an empty one is an answer that does not come.
    struct Answers {
        /// `GetRanking` and `GetFriendRanking`.
        std::string world, friends;
        /// `GetDetails`, for every account that the other answers name.
        std::string details;
        /// `GetRandomUsers` and `GetFriendList`.
        std::string randomUsers, friendList;
        /// `SubmitChallengeLetter`. With it a letter slot is given and the upload succeeds, unless `failUpload`.
        std::string submit;
        bool failUpload = false;
    };

    static constexpr int MAX_RANDOM_USERS = 10;

    virtual ~ResultRankingService() = default;

    virtual void LoadRankings(int stageId, int64_t targetDate, Callback<Rankings> onFinish) = 0;
    /// The first ten that the server draws.
    virtual void GetRandomUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) = 0;
    virtual void GetFriendUsers(Callback<std::vector<ChallengeLetterUser>> onFinish) = 0;
    /// Asks for a letter slot, uploads `ghost` to it and submits the letter.
    virtual void SendLetter(const std::string& receiverId, const std::string& matchId, const std::string& ghost,
                            SportsAlias::Id sportsId, Callback<SendResult, SentLetter> onFinish) = 0;

    /// The stand-in when answers have been given, else the game's own.
    static std::unique_ptr<ResultRankingService> Create();
    /// Throws when an answer is no answer of its request.
    static std::unique_ptr<ResultRankingService> CreateStandIn(const Answers& answers);
    /// From now on the result offers its ranking step and answers it with these; nothing gives the step up again.
    static void UseAnswers(std::optional<Answers> answers);

    /// Answers of made-up players for the stage, for looking at the step without a server: three players ahead of the
    /// player and a friend behind, their records a few per cent from the player's own on the stage (or, before one,
    /// from its strongest opponent's), in the stage's ranking format. No records when the stage has neither.
    static Answers MadeUpAnswers(int stageId);

    /// A last-play date as the server writes it: milliseconds in decimal, 0 when it is no number.
    static int64_t ParseLastPlayDate(std::string_view text);
};

}  // namespace App::Sports
