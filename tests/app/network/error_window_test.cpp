// Failures of the server as the player meets them: through the real error window, in the running game.
#include "app/data/data_utility.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/network/api_clients.h"
#include "app/sound/cri_sound_manager.h"
#include "schema/api/Api.pb.h"
#include "tests/app/game_fixture.h"
#include "tests/app/network/loopback_server.h"

namespace App::Network {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
namespace Save = AppSaveDataUtility;

// Each case queues answers on the loopback server, sends requests, waits for the error window and
// presses one of its buttons. What followed is then read from m_Screens, the names of the screens
// about to be created, and m_Calls, the callbacks that ran.
class ServerFailures : public GameTest {
protected:
    void SetUp() override {
        // Start-up has to be over first, or its own choice of server would replace the one set
        // next.
        Settle();
        NetworkConfig::SetServer(NetworkConfig::Server::Local);  // start-up has chosen its own
        sequences().AddPreCreateEvent(Unowned([this](const std::string& name) { m_Screens.push_back(name); }));
    }

    // The code goes into the body and also decides the status: 0 gives 200, and another code such
    // as 10104 gives 400 with 10104 inside. The bare mutable_ calls make the empty submessages
    // present in the serialized body.
    void Answer(int errorCode) {
        Api::GetMeta::Response::Body body;
        body.mutable_meta()->set_errorcode(errorCode);
        body.mutable_meta()->set_servertime("1700000000000");
        body.mutable_meta()->mutable_versions();
        body.mutable_meta()->mutable_endpoints();
        m_Server.Answer(errorCode == 0 ? 200 : 400, body.SerializeAsString(),
                        "Content-Type: application/octet-stream\r\n");
    }

    void Ask(const char* name) { ApiGetMeta::Create()->Request(Note(name)); }

    // Serves until the window object exists and lets it settle before reading the text, which must
    // end in the code in parentheses, such as "(503)".
    void AwaitWindow(int code) {
        m_Server.ServeUntil([] { return bool(GameObject::Find("UIWindowError")); });
        Settle();
        EXPECT_THAT(TextOf("UIWindowError/Window/Message"), EndsWith(fmt::format("({})", code)));
    }

    // Clears the record before the tap, so the first name in m_Screens afterwards is the screen
    // this button led to. "Retry" becomes the path "RetryGroup/RetryButton".
    void Press(const std::string& button) {
        m_Screens.clear();
        TapOn(fmt::format("{0}Group/{0}Button", button));
    }

    LoopbackServer m_Server;
    std::vector<std::string> m_Screens;
};

TEST_F(ServerFailures, TheQueueStandsStillUnderTheWindowUntilRetry) {
    // Three answers serve two requests: the first try gets the 503, and its retry and the second
    // request share the two successes.
    m_Server.Answer(503);
    Answer(0);
    Answer(0);
    Ask("first");
    Ask("second");
    AwaitWindow(503);
    // With the window open, one more round of serving must bring no new request, so the second one
    // is still held back.
    m_Server.Serve();
    EXPECT_EQ(m_Server.requests().size(), 1u);

    Press("Retry");
    m_Server.ServeUntil([&] { return m_Calls.size() == 2; });
    EXPECT_THAT(m_Calls, testing::UnorderedElementsAre("first", "second"));
}

TEST_F(ServerFailures, EachButtonLeadsToAScreenThatOpens) {
    const struct {
        int code;
        const char *layout, *first, *last;
        bool keepsSave = true;
    } cases[] = {
        {10104, "Back", "UserNameInput", "UserNameInput"},
        {14200, "Back", "Title", "Title"},
        {20304, "Store", "Reset", "Title"},  // the desktop has no store page
        {10806, "Title", "Reset", "Title", false},
    };
    // The name marks the save as kept or wiped. It is set only once, so the row that wipes the
    // save has to stay last.
    Save::SetUserName("Marlo");
    for (const auto& [code, layout, first, last, keepsSave] : cases) {
        SCOPED_TRACE(code);
        Answer(code);
        Ask("answered");
        AwaitWindow(code);
        Press(layout);
        // The first screen and the final one are checked apart because a row may pass through
        // another: 20304 opens Reset and ends at Title.
        ASSERT_TRUE(StepUntil([&] { return !m_Screens.empty(); }));
        EXPECT_EQ(m_Screens.front(), first);
        WaitFor(last);
        EXPECT_EQ(Save::GetUserName() == "Marlo", keepsSave);
        Settle();
    }
    // None of the failed requests may have run its callback, whichever button closed the window.
    EXPECT_THAT(m_Calls, testing::IsEmpty());
}

TEST_F(ServerFailures, ABadSoundPackLeadsBackToTheTitle) {
    Save::SetEndPointSound(m_Server.Url(""));
    // The status is a success, so the failure has to come from the content, which is no sound
    // pack.
    m_Server.Answer(200, "<html>Sorry</html>");
    CRISoundManager::instance().InstallSoundData("bgm_download", {}, Note("installed"));
    AwaitWindow(93001);
    Press("Title");
    ASSERT_TRUE(StepUntil([&] { return !m_Screens.empty(); }));
    WaitFor("Title");
    EXPECT_THAT(m_Calls, testing::IsEmpty());
}

TEST_F(ServerFailures, ADownloadOfTablesSurvivesOneAndCompletes) {
    // A bare screen with just the download component stands in for the prefab, and has to be
    // provided before the change to it is requested.
    const auto screen = std::make_shared<Template>();
    screen->root = Value::ParseJson(R"({"components": [{"type": "AssetDownload", "m_FirstState": "Setup"}]})");
    Assets::Provide("Prefabs/Sequence/AssetDownload", screen);
    Save::SetEndPointMasterData(m_Server.Url(""));
    Save::SetMasterDataVersionServer("99.0.0");
    // Answers are queued in the order of pbfList(). The extra 503 sits ahead of the stage.pbf
    // data, so the first try at that table fails and the retry finds the file next in line.
    for (const auto& table : MasterDataManager::instance().pbfList()) {
        if (table.fileName == "stage.pbf") m_Server.Answer(503);
        m_Server.Answer(200, Data::DataUtility::ReadShippedFile("MasterData/" + table.fileName));
    }
    sequences().RequestChange("AssetDownload");
    WaitFor("AssetDownload");
    StepSeconds(1);
    TapOn("Panel/Download");

    AwaitWindow(503);
    // The progress has left zero, so tables were already loaded when the failure came.
    EXPECT_NE(TextOf("Panel/Percent"), "0%");
    EXPECT_NE(TextOf("UIAssetDownload/Body/Title"), "");
    Press("Retry");
    m_Server.ServeUntil([] { return bool(GameObject::Find("UIWindowComplete")); });
    // The local version matches the server's 99.0.0 once the download has completed after the
    // retry.
    EXPECT_EQ(Save::GetMasterDataVersionLocal(), "99.0.0");
    Settle();
    TapOn("UIWindowComplete/Window/Buttons/Ok");
    ASSERT_TRUE(StepUntil([&] { return !m_Screens.empty(); }));
    EXPECT_THAT(m_Screens, ElementsAre("CheckResumableMatch"));
}

}  // namespace
}  // namespace App::Network
