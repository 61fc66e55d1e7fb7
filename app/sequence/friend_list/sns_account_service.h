#pragma once

#include "framework/prelude.h"

namespace App::Sequence {

/// A link between a game account and an account on another service, by the service's type name.
struct SnsLink {
    std::string snsType;
    std::string snsUserId;
};

/// A game account that the server found for some accounts on other services.
struct FoundSnsAccount {
    std::string accountId;
    std::vector<SnsLink> snsInfo;
};

/// What the server tells of a game account.
struct SnsAccountDetail {
    std::string accountId;
    std::string name;
    int profileIconId = 0;
    int aliasId = 0;
    int zorCodeId = 0;
    /// Unix milliseconds in decimal.
    std::string lastPlayDate;
};

/// The friend list's requests about linked accounts to the game's server. The game's own builds and sends each,
/// which goes nowhere, and answers at once as a failure would, so that no press waits for ever: no link is known,
/// none is made or removed, and no account is found. A stand-in answers as a server would, for tests.
class SnsAccountService {
public:
    virtual ~SnsAccountService() = default;

    /// The player's links; none when the request fails.
    virtual void GetSnsAccountState(Callback<std::vector<SnsLink>> onFinish) = 0;
    /// The game accounts of the ids; nothing when the request fails.
    virtual void SearchSnsAccounts(const std::vector<std::string>& facebookIds,
                                   const std::vector<std::string>& twitterIds,
                                   Callback<std::optional<std::vector<FoundSnsAccount>>> onFinish) = 0;
    virtual void RegisterSnsAccount(const std::string& snsType, const std::string& snsUserId,
                                    Callback<bool> onFinish) = 0;
    virtual void DeleteSnsAccount(const std::string& snsType, Callback<bool> onFinish) = 0;
    /// The details of the ids the server knows.
    virtual void GetDetails(const std::vector<std::string>& accountIds,
                            Callback<std::vector<SnsAccountDetail>> onFinish) = 0;

    /// The game's own.
    static std::unique_ptr<SnsAccountService> CreateServer();
    /// Answers from a JSON object with the server's answers: `snsAccounts`, the links, as the state request returns
    /// them; `found`, as the search returns them; `accountDetails`, as the details request returns them; and
    /// `refuse`, an array of the requests that fail ("register", "delete", "search"). Throws for other text.
    static std::unique_ptr<SnsAccountService> CreateStandIn(const std::string& json);
};

}  // namespace App::Sequence
