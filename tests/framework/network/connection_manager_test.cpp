/*
 * Runs queued web requests against a local test server and compares what the callbacks logged with
 * what the server received. The server answers only while it is being served, so the tests pump it
 * between ticks until a condition holds. Handlers append to one log, whose order and length tell
 * which callback ran and when.
 */
#include "framework/network/connection_manager.h"

#include "tests/support/engine_fixture.h"
#include "tests/support/http_server.h"

namespace Fwk::Network {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class ConnectionManagerTest : public Testing::EngineTest, public Trackable {
protected:
    ConnectionManagerTest() : m_Queue(*GameObject::Create()->AddComponent<ConnectionManager>()) { Step(); }

    void ServeUntil(const std::function<bool()>& condition) {
        // Serving comes before the condition in each pass, so an answer can go out and be seen. A
        // failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return m_Server.Serve(), condition(); }, 60));
    }

    void ServeUntilLogged(size_t count) {
        ServeUntil([&] { return m_Log.size() >= count; });
    }

    void Download(const Files::Path& path, float timeout = -1) {
        m_Queue.File(m_Server.Url(), {}, path, m_OnFinish, m_OnError, timeout);
        ServeUntilLogged(m_Log.size() + 1);
    }

    Testing::HttpServer m_Server;
    ConnectionManager& m_Queue;
    std::vector<std::string> m_Log;
    // An HTTP error status such as 404 also ends up here, with its body; the error handler gets
    // failures such as a lost connection or a timeout.
    Connector::Handler m_OnFinish = Bind(this, [this](const Connector& connector) {
        m_Log.push_back(fmt::format("{} {}", connector.webRequest()->status(), connector.webRequest()->body()));
    });
    Connector::Handler m_OnError =
        Bind(this, [this](const Connector& connector) { m_Log.emplace_back(EnumName(connector.error())); });
};

TEST_F(ConnectionManagerTest, RunsOneRequestAtATimeAndTellsWhenItIsBusy) {
    ConnectionManager::AddListenerOfConnection(
        Bind(this, [this](bool busy) { m_Log.push_back(busy ? "busy" : "idle"); }));
    m_Queue.Put(m_Server.Url("/a"), {}, "text", m_OnFinish, m_OnError);
    m_Queue.Delete(m_Server.Url("/b"), {}, m_OnFinish, m_OnError);
    ServeUntil([&] { return !m_Server.requests().empty(); });
    // The first request is unanswered, so these ticks give the second a chance to start if the
    // queue let it.
    Step(5);
    const Ref<Connector> connector = m_Queue.GetComponentInChildren<Connector>();
    EXPECT_EQ(connector->method(), Connector::Method::Put);

    m_Server.Answer(200, "one");
    m_Server.Answer(404, "two");
    ServeUntilLogged(4);
    // Busy and idle are told once for the whole queue, not for each request.
    EXPECT_THAT(m_Log, ElementsAre("busy", "200 one", "404 two", "idle"));
    EXPECT_THAT(m_Server.requests(), ElementsAre(StartsWith("PUT /a "), StartsWith("DELETE /b ")));
}

TEST_F(ConnectionManagerTest, AbortCallsNobodyAndAThrowingCallbackIsFatal) {
    m_Queue.Get(m_Server.Url(), {}, m_OnFinish, m_OnError);
    m_Queue.Get(m_Server.Url(), {}, m_OnFinish, m_OnError);
    ServeUntil([&] { return !m_Server.requests().empty(); });
    m_Queue.Abort();
    m_Server.Serve();
    Step(5);
    EXPECT_THAT(m_Log, IsEmpty());

    m_Server.Answer(200);
    // The exception is caught and passed to the error handler as Fatal.
    m_Queue.Get(m_Server.Url(), {}, [](const Connector&) { throw std::runtime_error("no"); }, m_OnError);
    ServeUntilLogged(1);
    EXPECT_THAT(m_Log, ElementsAre("Fatal"));
    // The aborted request and this last one; the one still waiting at the abort was never sent.
    EXPECT_THAT(m_Server.requests(), SizeIs(2));
}

TEST_F(ConnectionManagerTest, ADownloadReplacesItsFileOnlyWhenItIsWholeAndGood) {
    const Files::Path path = userFolder() / "packs/music.cpk";
    m_Server.Answer(200, "first");
    Download(path);
    m_Server.Answer(404, "no such pack");
    Download(path);
    // Promises 100 bytes and sends 4, so the download breaks off half way.
    m_Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    Download(path);
    // No answer is left for this one, so it runs into its 0.1 s limit.
    Download(path, 0.1f);

    // The body is empty after the 200 because a download goes to the file and not into memory.
    EXPECT_THAT(m_Log, ElementsAre("200 ", StartsWith("404"), "Network", "Timeout"));
    EXPECT_EQ(Files::Read(path).bytes, "first");
    // A single entry in the folder means that the failed downloads left no partial file beside the
    // good one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

}  // namespace
}  // namespace Fwk::Network
