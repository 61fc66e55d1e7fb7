#include "app/network/sns/twitter_controller.h"

#include "engine/core/value.h"

namespace App::Network {
namespace {

constexpr int MAX_LOOKUPS = 900;

int Pages(int count, int perPage, int limit) {
    return std::clamp((count + perPage - 1) / perPage, 1, limit);
}

}  // namespace

TwitterController::TwitterController(TwitterDefine::Settings settings) : m_Settings(std::move(settings)) {}

void TwitterController::SetAccessToken(std::string accessToken, std::string accessTokenSecret) {
    m_AccessToken = std::move(accessToken);
    m_AccessTokenSecret = std::move(accessTokenSecret);
}

Task TwitterController::Send(std::shared_ptr<const TwitterDefine::BaseParams> parameters,
                             std::shared_ptr<Response> response) {
    TwitterRestApiClient client(m_AccessToken, m_AccessTokenSecret, m_Settings);
    if (prepareClient) prepareClient(client);
    auto transfer = std::make_shared<Engine::HttpTransfer>(client.CreateRequest(*parameters));
    co_await Until([transfer] { return transfer->isDone(); });
    const int status = transfer->status();
    response->ok = transfer->error() == Engine::HttpTransfer::Error::None && (status == 200 || status == 201);
    if (response->ok) response->text = transfer->body();
}

void TwitterController::VerifyCredentials(Callback<bool> onFinish) {
    StartTask(Verify(std::move(onFinish)));
}

Task TwitterController::Verify(Callback<bool> onFinish) {
    auto response = std::make_shared<Response>();
    co_await Send(std::make_shared<TwitterDefine::VerifyCredentialsParams>(), response);
    onFinish(response->ok);
}

void TwitterController::GetFollowerIds(int requestCount, Callback<Ids> onFinish) {
    StartTask(ListIds(std::make_shared<TwitterDefine::FollowerIdsParams>(), requestCount, std::move(onFinish)));
}

void TwitterController::GetFollowIds(int requestCount, Callback<Ids> onFinish) {
    StartTask(ListIds(std::make_shared<TwitterDefine::FollowIdsParams>(), requestCount, std::move(onFinish)));
}

Task TwitterController::ListIds(std::shared_ptr<TwitterDefine::FollowIdsParams> parameters, int requestCount,
                                Callback<Ids> onFinish) {
    const int pages = Pages(requestCount, m_MaxCountPerPage, MAX_CALL_LIMIT);
    std::vector<std::string> ids;
    std::optional<int64_t> cursor;
    for (int page = 0; page < pages && requestCount > 0 && (!cursor || *cursor != 0); ++page) {
        parameters->count = std::min(requestCount, m_MaxCountPerPage);
        parameters->cursor = cursor;
        parameters->stringify_ids = true;
        requestCount -= m_MaxCountPerPage;
        auto response = std::make_shared<Response>();
        co_await Send(parameters, response);
        std::optional<Value> answer;
        if (response->ok) {
            try {
                answer = Value::ParseJson(response->text);
            } catch (const DataError&) {
            }
        }
        // A listing cut short is no list: the caller keeps what it had.
        if (!answer || !answer->IsObject() || !(*answer)["ids"].IsArray()) co_return onFinish(std::nullopt);
        for (const Value& id : (*answer)["ids"].items())
            if (id.IsString()) ids.push_back(id.AsString());
        cursor = (*answer)["next_cursor"].IsNumber() ? (*answer)["next_cursor"].AsInteger() : 0;
    }
    onFinish(std::move(ids));
}

void TwitterController::GetAccountData(std::vector<std::string> accountIds, Callback<Accounts> onFinish) {
    StartTask(LookUp(std::move(accountIds), std::move(onFinish)));
}

Task TwitterController::LookUp(std::vector<std::string> accountIds, Callback<Accounts> onFinish) {
    std::vector<AccountData> accounts;
    if (accountIds.empty()) co_return onFinish(std::move(accounts));
    const int requests = Pages(static_cast<int>(accountIds.size()), MAX_IDS_PER_LOOKUP, MAX_LOOKUPS);
    size_t offset = 0;
    for (int request = 0; request < requests && offset < accountIds.size(); ++request) {
        const size_t count = std::min<size_t>(MAX_IDS_PER_LOOKUP, accountIds.size() - offset);
        auto parameters = std::make_shared<TwitterDefine::UserAccountParams>();
        parameters->userIds =
            std::vector<std::string>(accountIds.begin() + offset, accountIds.begin() + offset + count);
        offset += count;
        auto response = std::make_shared<Response>();
        co_await Send(parameters, response);
        std::optional<Value> answer;
        if (response->ok) {
            try {
                answer = Value::ParseJson(response->text);
            } catch (const DataError&) {
            }
        }
        if (!answer || !answer->IsArray()) co_return onFinish(std::nullopt);
        for (const Value& account : answer->items())
            accounts.push_back({account["id_str"].IsString() ? account["id_str"].AsString() : std::string{},
                                account["name"].IsString() ? account["name"].AsString() : std::string{},
                                account["profile_image_url_https"].IsString()
                                    ? account["profile_image_url_https"].AsString()
                                    : std::string{}});
    }
    onFinish(std::move(accounts));
}

void TwitterController::GetMutualFollowers(int limitCount, Callback<Accounts> onFinish) {
    StartTask(Mutual(limitCount, std::move(onFinish)));
}

Task TwitterController::Mutual(int limitCount, Callback<Accounts> onFinish) {
    Ids followers, follows;
    co_await ListIds(std::make_shared<TwitterDefine::FollowerIdsParams>(), limitCount,
                     Bind(this, [&followers](Ids ids) { followers = std::move(ids); }));
    if (!followers) co_return onFinish(std::nullopt);
    if (followers->empty()) co_return onFinish(std::vector<AccountData>{});
    co_await ListIds(std::make_shared<TwitterDefine::FollowIdsParams>(), limitCount,
                     Bind(this, [&follows](Ids ids) { follows = std::move(ids); }));
    if (!follows) co_return onFinish(std::nullopt);
    const std::set<std::string> followed(follows->begin(), follows->end());
    std::vector<std::string> mutual;
    for (const auto& id : std::set<std::string>(followers->begin(), followers->end()))
        if (followed.contains(id)) mutual.push_back(id);
    co_await LookUp(std::move(mutual), std::move(onFinish));
}

}  // namespace App::Network
