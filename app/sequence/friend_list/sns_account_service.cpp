/*
 * Carries the friend list's requests about linked accounts, in two forms behind one interface. One
 * form builds a protobuf request, sends it and reports a failure at once; the other answers from
 * messages parsed out of a JSON text and changes its own links as they are registered and deleted.
 * Small helpers turn the protobuf rows into plain structs, so callers handle no messages. In both
 * forms the callback runs before the method returns, so a caller must have its own state ready
 * before it asks.
 */
#include "app/sequence/friend_list/sns_account_service.h"

#include <google/protobuf/util/json_util.h>

#include "app/network/api_clients.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

// The type stays the text that the message holds; `SnsModel::Convert` turns it into a
// `ConnectType` later.
std::vector<SnsLink> LinksOf(const Api::GetSnsAccountState_Response_Returns& returns) {
    std::vector<SnsLink> links;
    for (const auto& account : returns.snsaccounts()) links.push_back({account.snstype(), account.snsuserid()});
    return links;
}

std::vector<FoundSnsAccount> FoundOf(const Api::SearchSnsAccounts_Response_Returns& returns) {
    std::vector<FoundSnsAccount> found;
    for (const auto& account : returns.snsaccounts()) {
        // The reference holds because the inner loop grows only this row's own list; adding
        // another row to `found` while it is in use could move the rows.
        FoundSnsAccount& row = found.emplace_back(FoundSnsAccount{account.accountid(), {}});
        for (const auto& info : account.snsinfo()) row.snsInfo.push_back({info.snstype(), info.snsuserid()});
    }
    return found;
}

// The date goes on as text; `GameAccountInfo::SetupAccountDetail` parses it.
std::vector<SnsAccountDetail> DetailsOf(const Api::GetDetails_Response_Returns& returns) {
    std::vector<SnsAccountDetail> details;
    for (const auto& row : returns.accountdetails())
        details.push_back(
            {row.accountid(), row.name(), row.profileiconid(), row.aliasid(), row.zorcodeid(), row.lastplaydate()});
    return details;
}

// Adds behind whatever the field already holds, and gives it copies, so the caller's ids stay as
// they were.
template <class Ids>
void Append(Ids& to, const std::vector<std::string>& ids) {
    for (const auto& id : ids) to.Add(std::string(id));
}

/// Sends each request; none is answered, so each ends at once as a failure.
class ServerService final : public SnsAccountService {
public:
    void GetSnsAccountState(Callback<std::vector<SnsLink>> onFinish) override {
        Network::ApiGetSnsAccountState::Create()->Request();
        // This callback has no value for a failure, so an empty list stands for it, and
        // `SnsModel::GetSnsState` then records nothing.
        onFinish({});
    }

    void SearchSnsAccounts(const std::vector<std::string>& facebookIds, const std::vector<std::string>& twitterIds,
                           Callback<std::optional<std::vector<FoundSnsAccount>>> onFinish) override {
        Api::SearchSnsAccounts::Request::Params params;
        Append(*params.mutable_facebookids(), facebookIds);
        Append(*params.mutable_twitterids(), twitterIds);
        Network::ApiSearchSnsAccounts::Create()->Request(params);
        // No value means a failure, while an empty vector would mean that the search ran and found
        // no one.
        onFinish(std::nullopt);
    }

    void RegisterSnsAccount(const std::string& snsType, const std::string& snsUserId,
                            Callback<bool> onFinish) override {
        Api::RegisterSnsAccount::Request::Params params;
        params.set_snstype(snsType);
        params.set_snsuserid(snsUserId);
        Network::ApiRegisterSnsAccount::Create()->Request(params);
        // With false, `SnsModel::RegisterSns` records no link and the login counts as failed.
        onFinish(false);
    }

    void DeleteSnsAccount(const std::string& snsType, Callback<bool> onFinish) override {
        Api::DeleteSnsAccount::Request::Params params;
        params.set_snstype(snsType);
        Network::ApiDeleteSnsAccount::Create()->Request(params);
        // With false, `SnsModel::DisconnectSns` leaves the link and the friends in place.
        onFinish(false);
    }

    void GetDetails(const std::vector<std::string>& accountIds,
                    Callback<std::vector<SnsAccountDetail>> onFinish) override {
        Api::GetDetails::Request::Params params;
        Append(*params.mutable_accountids(), accountIds);
        Network::ApiGetDetails::Create()->Request(params);
        onFinish({});
    }
};

/// Holds the server's answers and keeps the links as a server would.
class StandInService final : public SnsAccountService {
public:
    StandInService(Api::GetSnsAccountState_Response_Returns state, Api::SearchSnsAccounts_Response_Returns found,
                   Api::GetDetails_Response_Returns details, std::set<std::string> refused)
        : m_State(std::move(state)),
          m_Found(std::move(found)),
          m_Details(std::move(details)),
          m_Refused(std::move(refused)) {}

    // Reads the links as they stand now, so earlier registrations and deletions show up here.
    void GetSnsAccountState(Callback<std::vector<SnsLink>> onFinish) override { onFinish(LinksOf(m_State)); }

    void SearchSnsAccounts(const std::vector<std::string>& facebookIds, const std::vector<std::string>& twitterIds,
                           Callback<std::optional<std::vector<FoundSnsAccount>>> onFinish) override {
        if (m_Refused.contains("search")) return onFinish(std::nullopt);
        // A link matches only against the ids of its own service; a type other than "facebook" is
        // looked up among the Twitter ids.
        const auto asked = [&](const SnsLink& link) {
            const auto& ids = link.snsType == "facebook" ? facebookIds : twitterIds;
            return std::ranges::count(ids, link.snsUserId) > 0;
        };
        std::vector<FoundSnsAccount> found;
        // `FoundOf` builds new rows on each call, so moving them out leaves `m_Found` whole for
        // the next search. One matching link is enough, and the account then keeps its other links
        // too.
        for (auto& account : FoundOf(m_Found))
            if (std::ranges::any_of(account.snsInfo, asked)) found.push_back(std::move(account));
        onFinish(std::move(found));
    }

    void RegisterSnsAccount(const std::string& snsType, const std::string& snsUserId,
                            Callback<bool> onFinish) override {
        if (m_Refused.contains("register")) return onFinish(false);
        // The old link goes first, so registering a second id for a service replaces the first one
        // and leaves one link of that type.
        RemoveLink(snsType);
        auto& link = *m_State.add_snsaccounts();
        link.set_snstype(snsType);
        link.set_snsuserid(snsUserId);
        onFinish(true);
    }

    void DeleteSnsAccount(const std::string& snsType, Callback<bool> onFinish) override {
        if (m_Refused.contains("delete")) return onFinish(false);
        // Deleting a link that does not exist succeeds as well.
        RemoveLink(snsType);
        onFinish(true);
    }

    void GetDetails(const std::vector<std::string>& accountIds,
                    Callback<std::vector<SnsAccountDetail>> onFinish) override {
        std::vector<SnsAccountDetail> found;
        // The rows come in the order of the held details, not of the ids asked; unknown ids are
        // left out, and an id asked twice gives its row once.
        for (auto& detail : DetailsOf(m_Details))
            if (std::ranges::count(accountIds, detail.accountId) > 0) found.push_back(std::move(detail));
        onFinish(std::move(found));
    }

private:
    void RemoveLink(const std::string& snsType) {
        auto& links = *m_State.mutable_snsaccounts();
        // Erasing moves the later links down by one, so the index steps back to look at the same
        // place again: after erasing at 0, `i` becomes -1 and the loop makes it 0.
        for (int i = 0; i < links.size(); ++i)
            if (links[i].snstype() == snsType) links.erase(links.begin() + i--);
    }

    Api::GetSnsAccountState_Response_Returns m_State;
    Api::SearchSnsAccounts_Response_Returns m_Found;
    Api::GetDetails_Response_Returns m_Details;
    std::set<std::string> m_Refused;
};

template <class Message>
Message Parse(const Value& json, std::string_view what) {
    Message message;
    // A null value gives an empty message, so a test can leave out the answers it does not need.
    if (json.IsNull()) return message;
    // Each answer is read as the server's message, under the name of its list.
    const std::string text = fmt::format(R"({{"{}":{}}})", what, json.ToJson());
    // By default the parser refuses members that the message does not have, so a misspelled name
    // in a test's JSON throws here instead of being dropped.
    if (!google::protobuf::util::JsonStringToMessage(text, &message).ok())
        throw std::runtime_error(fmt::format("the stand-in's {} are no answer: {}", what, text));
    return message;
}

}  // namespace

std::unique_ptr<SnsAccountService> SnsAccountService::CreateServer() {
    return std::make_unique<ServerService>();
}

std::unique_ptr<SnsAccountService> SnsAccountService::CreateStandIn(const std::string& json) {
    const Value answers = Value::ParseJson(json);
    if (!answers.IsObject()) throw std::runtime_error("the stand-in's answers are no object: " + json);
    std::set<std::string> refused;
    // Without an array nothing is refused, and entries that are not strings are skipped. The names
    // compared later are "register", "delete" and "search"; others have no effect.
    if (answers["refuse"].IsArray())
        for (const Value& request : answers["refuse"].items())
            if (request.IsString()) refused.insert(request.AsString());
    // `found` is also wrapped as "snsAccounts", because that is the name of the list in the
    // search's message.
    return std::make_unique<StandInService>(
        Parse<Api::GetSnsAccountState_Response_Returns>(answers["snsAccounts"], "snsAccounts"),
        Parse<Api::SearchSnsAccounts_Response_Returns>(answers["found"], "snsAccounts"),
        Parse<Api::GetDetails_Response_Returns>(answers["accountDetails"], "accountDetails"), std::move(refused));
}

}  // namespace App::Sequence
