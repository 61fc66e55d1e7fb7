#pragma once

#include <any>

#include "framework/prelude.h"

namespace App::Sequence {

/// The inbox's copy of one received letter.
struct ChallengeLetter {
    bool isNew = false;
    /// The sender's record, in the sport's record encoding.
    int score = 0;
    int stageId = 0;
    /// The end of the letter's validity, Unix milliseconds in decimal.
    std::string expireDate;
    std::string matchId;
    std::string senderAccountId;
    /// The ghost-data version of the recording.
    std::string version;
};

/// The server's list of letters: the first `listCount` and the plays used.
struct ChallengeLetterList {
    std::vector<ChallengeLetter> letters;
    int playCount = 0;
};

/// What the inbox shows of a sender.
struct SenderDetails {
    std::string accountId;
    std::string name;
    int zorCodeId = 0;
    int profileIconId = 0;
    int aliasId = 0;
    std::string createdAtDate;
};

/// The letters and what is known of their senders.
struct ChallengeLetterParameter {
    std::vector<ChallengeLetter> challengeLetters;
    /// The screen's own dictionary, shared.
    std::shared_ptr<const std::map<std::string, SenderDetails>> accountDictionary;
};

/// The inbox's requests to the server. The game's own sends each request as built, which goes nowhere, and answers
/// at once as an empty answer would, so that no press waits for ever. A stand-in answers from letters that it was
/// given, as a server would, for tests.
class ChallengeLetterService {
public:
    static constexpr int LIST_COUNT = 3;

    virtual ~ChallengeLetterService() = default;
    /// The sender details of the ids; those it does not know are left out.
    virtual void GetDetails(const std::vector<std::string>& accountIds,
                            Callback<std::vector<SenderDetails>> onFinish) = 0;
    virtual void DropIsNew(const std::vector<std::string>& matchIds, Callback<> onFinish) = 0;
    /// The letters left after the rejection.
    virtual void Reject(const std::string& matchId, Callback<ChallengeLetterList> onFinish) = 0;

    /// The game's own.
    static std::unique_ptr<ChallengeLetterService> CreateServer();
    /// Answers from the server's letter answer and details answer as JSON text; throws when either is no such answer.
    static std::unique_ptr<ChallengeLetterService> CreateStandIn(const std::string& lettersJson,
                                                                 const std::string& detailsJson);
    /// The letters of an answer to the inbox's request, in server order.
    static ChallengeLetterList FromAnswer(const std::any& answer);
    /// The stand-in's own letter list, where it has one.
    virtual std::optional<ChallengeLetterList> GetLetters() { return std::nullopt; }
};

}  // namespace App::Sequence
