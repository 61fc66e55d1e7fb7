/*
 * Runs the network clients against a loopback HTTP server and checks what they send, what they
 * store in the save and how failures are reported. A typical test lines up answers with Succeed or
 * Refuse, starts a request and lets Settle serve until the request is done or an error window
 * opens. The fixture swaps the real window for a hook that records the error and keeps the closing
 * callback, so PressRetry and PressClose can play the user's part. Endpoint names are looked up in
 * the protobuf schema, which lets tables of names and text-format answers drive many endpoints
 * through AnyClient.
 */
#include <google/protobuf/text_format.h>

#include "app/data/master_data_file.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/general/alias_organizer.h"
#include "app/network/api_clients.h"
#include "app/network/file_clients.h"
#include "app/network/network_config.h"
#include "app/network/request_header.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "framework/core/time_manager.h"
#include "framework/network/connection_manager.h"
#include "schema/api/Api.pb.h"
#include "tests/app/network/loopback_server.h"
#include "tests/support/engine_fixture.h"

namespace App::Network {

namespace {

using namespace testing;
using Fwk::Network::ConnectionManager;
using google::protobuf::Message;
using testing::Field;
namespace Save = AppSaveDataUtility;

constexpr char PROTOBUF[] = "Content-Type: application/octet-stream\r\n";

// Doubled braces are fmt's escape for a literal brace; only the single pair takes errorCode.
// serverTime is quoted because the schema holds it as text, which is why a later test can send
// 'noon' there.
std::string Meta(int errorCode = 0) {
    return fmt::format(
        "meta {{ errorCode: {} serverTime: '1700000000000' endpoints {{ sound: 'https://s' }} "
        "versions {{ masterData: '40.0.0' termsOfService: '2' }} }}",
        errorCode);
}

/// The bytes of an endpoint's answer, given in the text format.
std::string Encode(const std::string& endpoint, const std::string& text) {
    // The pool looks types up by full name, so "EndMatch" becomes "Api.EndMatch.Response.Body".
    // The name has to exist in the schema, as the result is used without a null check.
    const auto* type =
        Api::DefaultPath::descriptor()->file()->pool()->FindMessageTypeByName("Api." + endpoint + ".Response.Body");
    // The factory owns the prototype, but New() hands a fresh message to the caller, hence the
    // unique_ptr.
    const std::unique_ptr<Message> body(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, body.get())) << text;
    return body->SerializeAsString();
}

// Expects the raw request with its complete header block: the body starts four characters after
// the first blank line, past "\r\n\r\n".
template <class Body>
Body BodyOf(const std::string& request) {
    Body body;
    EXPECT_TRUE(body.ParseFromString(request.substr(request.find("\r\n\r\n") + 4)));
    return body;
}

/// Sends any endpoint's request, with no parameters.
class AnyClient : public EndpointClient {
public:
    static std::shared_ptr<AnyClient> Call(const std::string& endpoint) {
        const auto* type = Api::DefaultPath::descriptor()->file()->FindMessageTypeByName(endpoint);
        // The endpoint keeps a pointer into the descriptor's own name, which stays valid because
        // generated descriptors live as long as the program. The constructor is private, so
        // make_shared could not reach it.
        const std::shared_ptr<AnyClient> client(new AnyClient({type->name().c_str()}));
        client->Send(nullptr, {}, {});
        return client;
    }

private:
    explicit AnyClient(const Endpoint& endpoint) : EndpointClient(endpoint) {}
};

class ApiTest : public Testing::EngineTest, public Trackable {
protected:
    ApiTest() {
        GameObject::Create()->AddComponent<Fwk::TimeManager>();
        GameObject::Create()->AddComponent<AppSaveData>();
        GameObject::Create()->AddComponent<ConnectionManager>();
        // The hook is static and is set anew for each fixture, so it always refers to the running
        // test's own m_Windows and m_Close.
        BaseRequest::s_OpenErrorWindow = Bind(this, [this](const ErrorInfo& error, Callback<> onApiDone) {
            m_Windows.push_back(error);
            m_Close = onApiDone;
        });
        Step();
    }

    // The returns text is appended to the meta text before parsing, so both end up in one body.
    // Left empty, the answer is a valid meta and nothing else.
    void Succeed(const std::string& endpoint, const std::string& returns = "") {
        m_Server.Answer(200, Encode(endpoint, Meta() + returns), PROTOBUF);
    }

    // One DefaultPath body serves for any endpoint here, which relies on the response bodies
    // sharing the same encoding of their meta. The HTTP status is 400 for every code, so only
    // errorCode tells the failures apart.
    void Refuse(int code) { m_Server.Answer(400, Encode("DefaultPath", Meta(code)), PROTOBUF); }

    /// Serves until the request is done or has opened one more window.
    void Settle(const BaseRequest& request) {
        // The count is captured when the lambda is made, so windows left from earlier steps do not
        // end the wait. With two already recorded, it takes a third, or the request being done, to
        // stop serving.
        m_Server.ServeUntil([&, before = m_Windows.size()] { return request.done() || m_Windows.size() > before; });
    }

    // An open window goes with an inactive ConnectionManager, so it is switched on again before
    // the callback runs. At least one window must have been recorded, since the last one is
    // retried.
    void PressRetry() {
        ConnectionManager::instance().SetActive(true);
        m_Windows.back().onRetry();
    }

    // m_Close survives clearing m_Windows. After a case that opened no window, this runs the
    // callback of the most recent window before it.
    void PressClose() {
        ConnectionManager::instance().SetActive(true);
        m_Close();
    }

    /// The whole save, but for what any valid meta sets.
    static std::string SavedState() {
        // Joining everything into one string lets a test detect a change in any of these parts
        // with a single comparison. Server time and endpoints are left out because even an answer
        // with faulty returns may update them through its meta.
        return ToJson(AppSaveData::userInfo()) + ToJson(AppSaveData::accountDetail()) + ToJson(AppSaveData::item()) +
               ToJson(AppSaveData::bgmInfo()) + ToJson(AppSaveData::aliasInfo()) +
               fmt::format("{} {} {} {} {} {}", Save::GetMatchId(), Save::GetMatchState(), Save::GetProgressStep(1),
                           Save::GetPrivacyPolicy(), Save::GetTermOfService(),
                           Save::GetinteractionMarksZorCode().size());
    }

    // Uses values that differ from those in the test answers, so that a field wiped by a bad
    // answer shows up as well as one overwritten, such as token 77 against the 40 sent by
    // EndMatch.
    static void FillSave() {
        Save::SetToken(77);
        Save::SetSessionKey("kept");
        Save::SetUUID("device");
        Save::SetBanStatus(1);
        Save::SetMatchId("kept");
        Save::SetProgress({{1, 5}});
        Save::SetinteractionMarksZorCode({3});
    }

    LoopbackServer m_Server;
    std::vector<ErrorInfo> m_Windows;
    Callback<> m_Close;
};

TEST_F(ApiTest, InPlayARequestIsDropped) {
    LoopbackServer::SetSending(false);
    const auto client = ApiGetMeta::Create();
    client->Request([] { ADD_FAILURE(); });
    std::make_shared<ApiDownloadChallengeLetter>(m_Server.Url())->Request({});
    // A few frames give a request that was merely queued the chance to open a transfer, which the
    // next check would catch.
    Step(3);
    EXPECT_FALSE(HttpTransfer::IsAnyOpen());
    EXPECT_FALSE(client->done());
    // The test's own pointer is the only one left, so a dropped request is not kept alive by a
    // queue or a transfer, even though it never became done.
    EXPECT_EQ(client.use_count(), 1);
}

TEST_F(ApiTest, ADroppedClientPostsItsBodyAndLivesUntilItsAnswerIsStored) {
    FillSave();
    Api::EndMatch::Request::Params params;
    params.set_score(9580);
    int failCount = 0;
    auto client = ApiEndMatch::Create();
    const std::weak_ptr<BaseRequest> watched = client;
    // The exchange empties client before Request runs, leaving a temporary that dies with this
    // statement. From then on the request has to keep itself alive, which the weak pointer
    // observes.
    std::exchange(client, nullptr)->Request(params, Bind(this, [&](const Api::EndMatch::Response::Returns* returns) {
                                                // The token was 77 before the call, so reading 40
                                                // here shows that the answer is stored before the
                                                // caller's callback runs.
                                                EXPECT_EQ(Save::GetToken(), 40);
                                                failCount = Require(returns).failcount();
                                            }));
    Succeed("EndMatch", "returns { materials { id: 2 num: 10 } token: 40 failCount: 3 matchState: 2 }");
    // failCount doubles as the sign that the callback has run, so the answer must carry a value
    // other than 0.
    m_Server.ServeUntil([&] { return failCount != 0; });

    const std::string& request = m_Server.requests().at(0);
    EXPECT_THAT(request, AllOf(StartsWith("POST /endMatch "), HasSubstr(PROTOBUF),
                               ContainsRegex("X-APP-SECRET: [0-9a-z]{32}\r")));
    const auto body = BodyOf<Api::EndMatch::Request::Body>(request);
    EXPECT_EQ(body.params().score(), 9580);
    EXPECT_EQ(body.meta().sessionkey(), "kept");
    // FillSave sets no privacy policy version, and the request then reports "-1".
    EXPECT_EQ(body.meta().privacypolicyversion(), "-1");
    EXPECT_EQ(body.meta().masterdataversion(), "0.0.0-development");
    EXPECT_EQ(Save::GetMaterialCount(2), 10);
    EXPECT_EQ(Save::GetMatchState(), 2);
    EXPECT_EQ(AppSaveData::app().serverTime, 1700000000000);
    EXPECT_EQ(Save::GetEndPointSound(), "https://s");
    EXPECT_TRUE(watched.expired());
}

TEST_F(ApiTest, ATimeOutPausesTheQueueAndTheRetryHasAFreshMeta) {
    const auto first = ApiGetAliases::Create();
    const auto second = ApiGetMeta::Create();
    first->Request();
    second->Request();
    // Waits only until the first request has arrived. No answer is lined up for it, so it stays
    // open and can time out.
    m_Server.ServeUntil([&] { return !m_Server.requests().empty(); });
    // Speeds up time so the timeout is reached quickly; the scale is put back right after the
    // window opens.
    Time::SetTimeScale(100);
    Settle(*first);
    Time::SetTimeScale(1);
    ASSERT_THAT(m_Windows, ElementsAre(Field(&ErrorInfo::status, 92003)));
    // Serving and stepping on would let the second request start if the queue were still running.
    // No open transfer shows that it waits while the window is up.
    m_Server.Serve();
    Step(5);
    EXPECT_FALSE(HttpTransfer::IsAnyOpen());

    Save::SetSessionKey("newer");
    PressRetry();
    // Answers are used in order, so this order states that the retry goes behind the waiting
    // request: GetAliases timed out as request 0, GetMeta is request 1 and the repeated GetAliases
    // is request 2.
    Succeed("GetMeta");
    Succeed("GetAliases");
    Settle(*first);
    EXPECT_TRUE(first->done() && second->done());
    // The key was changed after the first attempt, so "newer" in the repeat proves that the meta
    // is built again for each sending and not reused.
    EXPECT_EQ(BodyOf<Api::GetAliases::Request::Body>(m_Server.requests().at(2)).meta().sessionkey(), "newer");
}

TEST_F(ApiTest, FailuresAreRoutedByTheirCode) {
    struct Case {
        int code;
        bool callerGivesUp;
        bool reachesCaller;
        bool opensWindow;
    };
    // For 10104 the caller is told first, and calling Done() there suppresses the window. The
    // other codes bypass the caller and open a window, so callerGivesUp has no effect on them. The
    // first row must open a window, because PressClose in the second row reuses its callback.
    for (const Case& test : {Case{10104, false, true, true},
                             {10104, true, true, false},
                             {20300, true, false, true},
                             {20301, true, false, true},
                             {20304, true, false, true}}) {
        SCOPED_TRACE(test.code);
        m_Windows.clear();
        int reported = 0;
        const auto client = ApiSignUp::Create();
        client->Request({}, {}, Bind(this, [&](int code) {
                            reported = code;
                            if (test.callerGivesUp) client->Done();
                        }));
        Refuse(test.code);
        Settle(*client);
        // reported stays 0 when the error callback was never called.
        EXPECT_EQ(reported, test.reachesCaller ? test.code : 0);
        // The bool converts to 0 or 1, so this also rules out a second window for the same
        // failure.
        EXPECT_EQ(m_Windows.size(), test.opensWindow);
        EXPECT_EQ(ConnectionManager::instance().active(), !test.opensWindow);
        PressClose();
        EXPECT_TRUE(client->done());
    }

    m_Windows.clear();
    // The same 20301 that opened a window for SignUp opens none for GetMeta; there it only makes
    // IsUpServerVersion() true.
    Refuse(20301);
    Settle(*AnyClient::Call("GetMeta"));
    EXPECT_THAT(m_Windows, IsEmpty());
    EXPECT_TRUE(MasterDataManager::instance().IsUpServerVersion());
}

TEST_F(ApiTest, AnErrorInJsonGivesItsCodeAndAnUnreadableOneItsStatus) {
    MasterDataManager::instance().LoadImmediately();
    // Both answers have HTTP status 503. The readable one is reported by its own code with status
    // 0, the cut-off one by status 503 with code 0.
    for (const char* body : {R"({"meta": {"errorCode": 20307}})", "{"}) {
        m_Server.Answer(503, body, "Content-Type: application/json\r\n");
        Settle(*AnyClient::Call("GetMeta"));
        PressClose();
    }
    ASSERT_THAT(m_Windows, ElementsAre(AllOf(Field(&ErrorInfo::status, 0), Field(&ErrorInfo::code, 20307)),
                                       AllOf(Field(&ErrorInfo::status, 503), Field(&ErrorInfo::code, 0))));
    EXPECT_EQ(m_Windows[0].message, GetText(6000220));
}

TEST_F(ApiTest, ALostSessionIsRenewedOnce) {
    // AES takes a 16-byte initialization vector and, in its shortest form, a 16-byte key.
    const std::string key(16, 'k'), iv(16, 'v');
    Save::SetUUID("device");
    Save::SetEncryptionKey(key);
    Save::SetInitializationVector(iv);
    // Three answers serve a single call: GetAliases is refused with 20100, the client fetches a
    // new session key by itself, and GetAliases is then repeated with it.
    Refuse(20100);
    Succeed("GetSessionKey", "returns { sessionKey: 'fresh' }");
    Succeed("GetAliases");
    Settle(*AnyClient::Call("GetAliases"));
    EXPECT_THAT(m_Windows, IsEmpty());
    const auto renewal = BodyOf<Api::GetSessionKey::Request::Body>(m_Server.requests().at(1));
    // The renewal identifies the device by its UUID, encrypted with the saved key and vector and
    // then Base64-encoded. Decrypting it here shows the server side could recover "device".
    EXPECT_EQ(DecryptAes(DecodeBase64(renewal.params().encryptedvalue()).value(), key, iv), "device");
    EXPECT_EQ(BodyOf<Api::GetAliases::Request::Body>(m_Server.requests().at(2)).meta().sessionkey(), "fresh");

    // The renewal works but the repeated call is refused again. That opens a window for getAliases
    // and does not start another renewal.
    Refuse(20100);
    Succeed("GetSessionKey", "returns { sessionKey: 'useless' }");
    Refuse(20100);
    Settle(*AnyClient::Call("GetAliases"));
    PressClose();
    // Now the renewal itself is refused. The window names getSessionKey, although the call that
    // was made is GetAliases.
    Refuse(20100);
    Refuse(20100);
    Settle(*AnyClient::Call("GetAliases"));
    EXPECT_THAT(m_Windows, ElementsAre(Field(&ErrorInfo::url, EndsWith("/getAliases")),
                                       Field(&ErrorInfo::url, EndsWith("/getSessionKey"))));
}

TEST_F(ApiTest, SoundAnswersAreStored) {
    // Each row holds an endpoint, its returns and a check of what was stored. The save is not
    // reset between rows, so later rows use new values, such as token 8 and then 9, and the empty
    // GetCollectionComponents data has to remove the 12 stored by the row before it.
    // SetTermsOfServiceVersion needs no returns because its "2" comes from the meta.
    const std::tuple<const char*, const char*, bool (*)()> cases[] = {
        {"RegisterDevice", "returns { uuid: 'u' encryptionKey: 'k' }", [] { return Save::GetEncryptionKey() == "k"; }},
        {"SignUp", "returns { friendId: 'f' detail { lastPlayDate: '5' createdAtDate: '6' } }",
         [] { return Save::GetFriendId() == "f" && Save::GetCreatedAtDate() == 6; }},
        {"SetTermsOfServiceVersion", "", [] { return Save::GetTermOfService() == "2"; }},
        {"UpdateTutorialStep", "returns { tutorialSteps { type: 1 step: 10 } }",
         [] { return Save::GetProgressStep(1) == 10; }},
        {"GetAccountState", "returns { accountState { allHaveBgmIds: 1010 age: 20 } }",
         [] { return Save::GetBgmDictionary().contains(1010) && Save::GetInputAge() == 20; }},
        {"SetAccountData", "returns { detail { name: 'n' } }",
         [] { return Save::GetUserName() == "n" && Save::GetAliasId() == 1010; }},
        {"StartMatch", "returns { matchId: 'm' }", [] { return Save::GetMatchId() == "m"; }},
        {"TokenClearMatch", "returns { currentProgressStageId: 4 }",
         [] { return Save::GetCurrentProgressStage() == 4; }},
        {"UnlockStage", "returns { token: 8 }", [] { return Save::GetToken() == 8; }},
        {"SubmitChallengeLetter", "returns { token: 9 }", [] { return Save::GetToken() == 9; }},
        {"BuySpAction", "returns { updatedMaterials { id: 6 num: 2 } }", [] { return Save::GetMaterialCount(6) == 2; }},
        {"EndChallengeLetterMatch", "returns { materials { id: 1 num: 3 } }",
         [] { return Save::GetMaterialCount(1) == 3; }},
        {"GetAliasAchievement", "returns { aliasAchievements { conditionsType: 1 progress: 7 } }",
         [] { return AliasOrganizer::instance().GetAliasAchievement().at(1) == 7; }},
        {"GetInteractionMarks", "returns { interactionMarks { zorCodeId: 12 } }",
         [] { return Save::GetinteractionMarksZorCode() == std::vector{12}; }},
        {"GetCollectionComponents", "returns { interactionMarksData {} }",
         [] { return Save::GetinteractionMarksZorCode().empty(); }},
        {"GetHomeComponents", "returns { accountStateData { accountState { banStatus: 2 } } }",
         [] { return Save::GetBanStatus() == 2; }},
        {"SendPremiumPass", "returns { accountState { banStatus: 3 } }", [] { return Save::GetBanStatus() == 3; }},
    };
    for (const auto& [endpoint, returns, isStored] : cases) {
        Succeed(endpoint, returns);
        Settle(*AnyClient::Call(endpoint));
        ASSERT_THAT(m_Windows, IsEmpty()) << endpoint;
        EXPECT_TRUE(isStored()) << endpoint;
    }
}

TEST_F(ApiTest, AnAnswerWithAFlawStoresNothingOfItsOwn) {
    FillSave();
    const std::string before = SavedState();
    // Every row comes with a valid meta and a flaw in its returns. Several put sound data first:
    // EndMatch gives 5 of material 1 before an entry without a num, and SignUp gives a session key
    // before a date that is not a number. An unchanged save therefore shows that the whole answer
    // is checked before any of it is written.
    const std::pair<const char*, const char*> cases[] = {
        {"SignUp", "returns { sessionKey: 's' }"},
        {"SignUp", "returns { sessionKey: 's' detail { name: 'n' lastPlayDate: '5' createdAtDate: 'x' } }"},
        {"EndMatch", "returns { materials { id: 1 num: 5 } materials { id: 7 } }"},
        {"BuySpAction", "returns { updatedMaterials { id: 1 num: 5 } updatedMaterials {} }"},
        {"GetAccountState", "returns {}"},
        {"SetAccountData", "returns {}"},
        {"GetHomeComponents", "returns { accountStateData {} }"},
        {"GetCollectionComponents", "returns {}"},
        {"SendPremiumPass", "returns {}"},
        {"GetAliasAchievement", "returns { aliasAchievements {} aliasAchievements {} }"},
    };
    for (const auto& [endpoint, returns] : cases) {
        m_Windows.clear();
        Succeed(endpoint, returns);
        Settle(*AnyClient::Call(endpoint));
        // The HTTP status was 200, yet the window reports 92002, the status given to an answer
        // whose content cannot be accepted.
        EXPECT_THAT(m_Windows, ElementsAre(Field(&ErrorInfo::status, 92002))) << endpoint;
        EXPECT_EQ(SavedState(), before) << endpoint;
        PressClose();
    }
}

TEST_F(ApiTest, NoEndpointStoresATruncatedEmptyOrGarbledAnswer) {
    FillSave();
    const std::string before = SavedState();
    const std::string meta = Encode("DefaultPath", Meta());
    // Besides broken bytes, the list has an answer that parses well but whose serverTime is not a
    // number, so a successful parse alone is not enough. The second entry is a valid meta short of
    // its last byte.
    const std::string answers[] = {"", meta.substr(0, meta.size() - 1), "\xFF\xFF\xFF garbage", meta + "\x12\x7F",
                                   Encode("DefaultPath", "meta { serverTime: 'noon' versions {} endpoints {} }")};
    const auto* schema = Api::DefaultPath::descriptor()->file();
    // Walking the schema's top-level messages covers each endpoint, so one added there is tested
    // without a change here.
    for (int i = 0; i < schema->message_type_count(); ++i) {
        const std::string& endpoint = schema->message_type(i)->name();
        for (const std::string& answer : answers) {
            m_Windows.clear();
            m_Server.Answer(200, answer, PROTOBUF);
            Settle(*AnyClient::Call(endpoint));
            ASSERT_THAT(m_Windows, ElementsAre(Field(&ErrorInfo::status, 92002))) << endpoint;
            PressClose();
        }
    }
    EXPECT_EQ(SavedState(), before);
    // Here the meta itself was bad, so not even the server time was stored. This must be checked
    // before the next loop, which sends a valid meta.
    EXPECT_EQ(AppSaveData::app().serverTime, 0);

    // A meta alone is all that these need.
    const std::set<std::string> consents = {"SetPrivacyPolicyVersion", "SetTermsOfServiceVersion"};
    for (int i = 0; i < schema->message_type_count(); ++i) {
        const std::string& endpoint = schema->message_type(i)->name();
        // For these two the versions in the meta are the result itself. SavedState contains both
        // consent versions, so a correct store would look like a change.
        if (consents.contains(endpoint)) continue;
        m_Server.Answer(200, meta, PROTOBUF);
        Settle(*AnyClient::Call(endpoint));
        // A meta alone may be accepted or refused depending on the endpoint. Closing in either
        // case leaves the connection active for the next one.
        PressClose();
        ASSERT_EQ(SavedState(), before) << endpoint;
    }
}

TEST_F(ApiTest, AnUploadHasEightPartsAndNoSecret) {
    const auto client = std::make_shared<ApiUploadChallengeLetterData>(m_Server.Url("/store"));
    // The explicit length keeps the zero byte inside the data; built from the literal alone, the
    // string would end after "gh". The later search for all five bytes shows that the upload does
    // not cut it either.
    client->Request({.key = "k", .bucket = "pail", .Policy = "p", .challengeData = std::string("gh\0st", 5)}, {});
    m_Server.Answer(403, "<Error/>", "Content-Type: application/xml\r\n");
    Settle(*client);

    const std::string& request = m_Server.requests().at(0);
    std::vector<std::string> parts;
    // Collects the form field names in order. The leading space in the pattern keeps filename="
    // from matching, and 7 is the pattern's length, so at lands on the first character of the
    // name.
    for (size_t at = 0; (at = request.find(" name=\"", at)) != request.npos;) {
        at += 7;
        parts.push_back(request.substr(at, request.find('"', at) - at));
    }
    // The order counts: S3 form uploads ignore fields that come after the file, so file has to be
    // last.
    EXPECT_THAT(parts, ElementsAre("key", "X-Amz-Algorithm", "X-Amz-Credential", "X-Amz-Date", "Policy",
                                   "X-Amz-Signature", "X-Amz-Security-Token", "file"));
    EXPECT_THAT(request, AllOf(HasSubstr("multipart/form-data; boundary="), HasSubstr(std::string("gh\0st", 5)),
                               Not(HasSubstr("pail")), Not(HasSubstr("X-APP-SECRET"))));
    // For this upload the raw response body becomes the message, and the method is given as
    // "AwsUpload" instead of an HTTP verb.
    EXPECT_THAT(m_Windows, ElementsAre(AllOf(Field(&ErrorInfo::status, 403), Field(&ErrorInfo::method, "AwsUpload"),
                                             Field(&ErrorInfo::message, "<Error/>"))));
}

TEST_F(ApiTest, ATableIsDownloadedIntoTheCacheAfterARetry) {
    Save::SetEndPointMasterData(m_Server.Url("/master"));
    Save::SetMasterDataVersionServer("40.0.0");
    const TaskHandle load = StartTask(MasterDataManager::instance().LoadPbfDictionary_Server("zorCode.pbf", {}));
    m_Server.Answer(500);
    // The loader creates its request internally, so there is none to pass to Settle; the recorded
    // window is the signal instead.
    m_Server.ServeUntil([&] { return !m_Windows.empty(); });
    PressRetry();
    m_Server.Answer(200, "rows");
    m_Server.ServeUntil([&] { return !load.running(); });
    // Request 0 got the 500, so this is the retry. The address joins the endpoint, the server's
    // data version and the file name in its original case.
    EXPECT_THAT(m_Server.requests().at(1), StartsWith("GET /master/40.0.0/zorCode.pbf "));
    // The cache is read under the lower-case name, although the download asked for "zorCode.pbf".
    EXPECT_EQ(Data::MasterDataFile::Load("zorcode.pbf"), "rows");
}

TEST_F(ApiTest, TheSecretGoesOnlyToTheConfiguredHosts) {
    const std::string server = m_Server.Url("");
    EXPECT_THAT(RequestHeader::CreateApiHeader(server + "/file"), SizeIs(2));
    // Each address contains the configured server text but leads elsewhere: as user information
    // before an @, with a digit added at its end, or inside the path of another host. Comparing by
    // prefix or substring would accept some of them. One header instead of two means that the
    // secret was left out.
    for (const std::string& url :
         {server + "@elsewhere.invalid/", server + "1/", "https://elsewhere.invalid/" + server}) {
        EXPECT_THAT(RequestHeader::CreateApiHeader(url), SizeIs(1)) << url;
    }
}

TEST(BaseRequestTest, ComposesItsAddress) {
    BaseRequest request;
    request.SetBaseUri("B");
    request.SetPath("/p");
    EXPECT_EQ(request.url(), "B/p");
    request.SetResource("r");
    request.SetQuery("q");
    // The limit comes first and the offset second. Both are appended to the query with "&", after
    // the "/?" that follows the resource.
    request.SetPaging(10, 20);
    EXPECT_EQ(request.url(), "B/p/r/?q&_limit=10&_offset=20");
}

}  // namespace
}  // namespace App::Network
