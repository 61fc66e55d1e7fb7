/*
 * Replaces the two login kits with ones held in memory, so that tests decide when and how a login
 * ends. LogIn only counts the call and keeps the callback; the test then calls Answer, which
 * updates the kit's state and runs that callback. Call Answer only after a LogIn, since each one
 * uses up the kept callback.
 */
#pragma once

#include "app/network/sns/sns_login_kits.h"

namespace App::Network::Testing {

/// A kit of the short-message service whose interactive login answers only when the test says.
class TwitterTestKit final : public TwitterLoginKit {
public:
    std::optional<Session> stored;
    Session granted{.userId = 99, .accessToken = "new-token", .accessTokenSecret = "new-secret", .text = "new"};
    int logIns = 0, logOuts = 0;
    Callback<bool> pending;

    void EarlyInitialize() override {}
    void Initialize() override {}
    std::optional<Session> session() const override { return stored; }
    void LogIn(Callback<bool> onResult) override {
        ++logIns;
        pending = std::move(onResult);
    }
    void LogOut() override {
        ++logOuts;
        stored.reset();
    }
    /// Ends the login under way.
    void Answer(bool success) {
        // The session is stored before the callback runs, so code that reads session() from inside
        // it already sees the new one. A refusal leaves `stored` as it was.
        if (success) stored = granted;
        // The exchange empties `pending` before the call, so a callback that starts another login
        // does not have its new callback wiped.
        std::exchange(pending, {})(success);
    }
};

/// A kit of the social network whose login answers only when the test says, with a graph of fixed answers.
class FacebookTestKit final : public FacebookLoginKit {
public:
    bool initialized = true, loggedIn = false;
    std::vector<std::string> permissions = {"public_profile", "user_friends"};
    std::map<std::string, GraphResult> graph;
    std::vector<std::string> queries;
    int logIns = 0;
    Callback<> pending;

    bool isInitialized() const override { return initialized; }
    void Init(Callback<> onInitComplete) override { onInitComplete(); }
    void ActivateApp() override {}
    bool isLoggedIn() const override { return loggedIn; }
    // The requested permissions are ignored; the token reports whatever `permissions` holds.
    void LogInWithReadPermissions(std::vector<std::string>, Callback<> onResult) override {
        ++logIns;
        pending = std::move(onResult);
    }
    void LogOut() override { loggedIn = false; }
    std::optional<AccessToken> currentAccessToken() const override {
        if (!loggedIn) return std::nullopt;
        return AccessToken{"F9", permissions, "{}"};
    }
    void GraphGet(std::string query, Callback<GraphResult> onResult) override {
        // The query is recorded even when the graph has no answer for it, so tests can check its
        // exact text after a failure.
        queries.push_back(query);
        const auto found = graph.find(query);
        onResult(found != graph.end() ? found->second
                                      : GraphResult{.error = "unknown", .dictionary = {}, .texture = {}});
    }
    void Answer(bool success) {
        loggedIn = success;
        // The callback carries no result, so its receiver has to ask isLoggedIn(), which is why
        // the flag is set first.
        std::exchange(pending, {})();
    }
};

}  // namespace App::Network::Testing
