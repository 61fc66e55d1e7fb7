/*
 * Checks the requests that TwitterRestApiClient builds: their addresses, their encoding and their
 * OAuth signatures. A fixed nonce and clock make the signature repeatable, and the tests compute
 * it a second time from the raw parts to compare. One test lets the nonces vary, and the last
 * sends a request to a server on loopback and inspects the bytes that arrive.
 */
#include "app/network/sns/twitter_rest_api_client.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http_server.h"

namespace App::Network {
namespace {

using Engine::HttpTransfer;

class TwitterClientTest : public Testing::EngineTest {
protected:
    TwitterRestApiClient Client() {
        TwitterRestApiClient client(
            "token", "token secret",
            {.apiBaseUrl = m_Server.Url("/1.1/"), .consumerKey = "key", .consumerSecret = "s&c"});
        client.SetNonceSource([] { return "nonce"; });
        client.SetClock([] { return int64_t{1700000000}; });
        return client;
    }

    // Names are compared exactly, case included, and a missing header gives an empty string.
    static std::string Header(const Engine::HttpRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers)
            if (key == name) return value;
        return {};
    }

    /// What the service computes from what it received.
    static std::string ExpectedSignature(const std::string& resource, const std::string& signedParameters) {
        // `signedParameters` must already be encoded and sorted by name. Encoding it again as a
        // whole turns its "=" into "%3D" and its "&" into "%26", so only the two joining
        // ampersands stay bare.
        const std::string base =
            "GET&" + TwitterRestApiClient::Encode(resource) + "&" + TwitterRestApiClient::Encode(signedParameters);
        // The key joins the two secrets with "&", each encoded first: "s&c" becomes "s%26c", so
        // its own ampersand cannot be taken for the joint.
        return Engine::EncodeBase64(Engine::HmacSha1("s%26c&token%20secret", base));
    }

    Testing::HttpServer m_Server;
};

TEST_F(TwitterClientTest, AFollowListIsSignedWithItsOwnParametersAmongTheProtocolsInNameOrder) {
    TwitterDefine::FollowIdsParams follows;
    follows.count = 5000;
    const auto request = Client().CreateRequest(follows);
    const std::string resource = m_Server.Url("/1.1/friends/ids.json");
    EXPECT_EQ(request.url, resource + "?count=5000&stringify_ids=true");
    EXPECT_EQ(request.timeoutSeconds, 10.0f);
    // Sorting by name puts "count" before the oauth_ entries and "stringify_ids" after them, so
    // the request's own parameters end up on both sides.
    const std::string signedParameters =
        "count=5000&oauth_consumer_key=key&oauth_nonce=nonce&oauth_signature_method=HMAC-SHA1&"
        "oauth_timestamp=1700000000&oauth_token=token&oauth_version=1.0&stringify_ids=true";
    const std::string header = Header(request, "Authorization");
    EXPECT_TRUE(header.starts_with(R"(OAuth realm="Twitter API",count="5000",oauth_consumer_key="key",)")) << header;
    // The signature is Base64, which may hold "+", "/" and "=", so it is encoded once more for the
    // header.
    EXPECT_TRUE(header.ends_with("oauth_signature=\"" +
                                 TwitterRestApiClient::Encode(ExpectedSignature(resource, signedParameters)) + "\""))
        << header;
}

TEST_F(TwitterClientTest, QueriesAreEncodedAndACallWithoutParametersHasNone) {
    TwitterDefine::UserAccountParams lookup;
    // The ids are joined by a comma, which is encoded too: 12 and 34 become "12%2C34".
    lookup.userIds = std::vector<std::string>{"12", "34"};
    EXPECT_TRUE(
        Client().CreateRequest(lookup).url.ends_with("users/lookup.json?include_entities=false&user_id=12%2C34"));
    const auto verify = Client().CreateRequest(TwitterDefine::VerifyCredentialsParams{});
    EXPECT_TRUE(verify.url.ends_with("account/verify_credentials.json"));
    // A space becomes "%20" and not "+", "~" stays as it is, and "é" is encoded as its two UTF-8
    // bytes.
    EXPECT_EQ(TwitterRestApiClient::Encode("a b~é"), "a%20b~%C3%A9");
}

TEST_F(TwitterClientTest, EveryRequestHasANonceOfItsOwn) {
    TwitterRestApiClient client("token", "secret", {});
    // The clock stands still and the nonce source is left at its default, so only the nonce can
    // tell these requests apart.
    client.SetClock([] { return int64_t{1}; });
    std::set<std::string> nonces;
    for (int i = 0; i < 5; ++i) {
        // The map starts empty on each round, and CreateSignature adds the protocol's parameters
        // to it, the nonce among them.
        std::map<std::string, std::string> parameters;
        client.CreateSignature(parameters, "GET", "https://example.invalid/");
        nonces.insert(parameters.at("oauth_nonce"));
    }
    EXPECT_EQ(nonces.size(), 5u) << "requests of one second share no nonce";
}

TEST_F(TwitterClientTest, TheServiceOnLoopbackGetsTheSignedRequest) {
    m_Server.Answer(200, R"({"ids":["1","2"]})");
    TwitterDefine::FollowerIdsParams followers;
    HttpTransfer transfer(Client().CreateRequest(followers));
    // Client and server share this thread, so each turn lets both move on. The bound turns a stuck
    // transfer into a failed check instead of an endless loop.
    for (int i = 0; i < 2000 && !transfer.isDone(); ++i) {
        HttpTransfer::PollAll();
        m_Server.Serve();
    }
    ASSERT_TRUE(transfer.isDone());
    EXPECT_EQ(transfer.status(), 200);
    ASSERT_EQ(m_Server.requests().size(), 1u);
    const std::string& received = m_Server.requests()[0];
    EXPECT_TRUE(received.starts_with("GET /1.1/followers/ids.json?stringify_ids=true HTTP/1.1\r\n")) << received;
    const std::string signedParameters =
        "oauth_consumer_key=key&oauth_nonce=nonce&oauth_signature_method=HMAC-SHA1&oauth_timestamp=1700000000&"
        "oauth_token=token&oauth_version=1.0&stringify_ids=true";
    // The expected signature covers the address without its query, because the query's parameters
    // are already among the signed ones.
    const std::string signature =
        TwitterRestApiClient::Encode(ExpectedSignature(m_Server.Url("/1.1/followers/ids.json"), signedParameters));
    EXPECT_NE(received.find("oauth_signature=\"" + signature + "\""), std::string::npos) << received;
}

}  // namespace
}  // namespace App::Network
