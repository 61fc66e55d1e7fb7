/*
 * Runs HTTP transfers against a small server inside the test and checks their status, error, body
 * and files. Client and server share one thread: the fetch helper polls the transfers and then
 * serves, in turn, until the transfer is done. Answers must therefore be set before the fetch
 * begins.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/http_server.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    std::unique_ptr<HttpTransfer> Fetch(HttpRequest request) {
        auto transfer = std::make_unique<HttpTransfer>(std::move(request));
        // The bound turns a transfer that never ends into a failed expectation instead of a
        // hanging test.
        for (int i = 0; i < 10000 && !transfer->isDone(); ++i) {
            HttpTransfer::PollAll();
            m_Server.Serve();
        }
        EXPECT_TRUE(transfer->isDone());
        return transfer;
    }

    Testing::HttpServer m_Server;
};

TEST_F(HttpTest, PostsAFormAndReadsAnErrorStatusAsAnAnswer) {
    MultipartForm form;
    form.AddText("key", "value");
    // The explicit length keeps the zero byte, at which a plain literal would end.
    form.AddFile("file", "a.bin", "application/octet-stream", std::string("\0\1", 2));
    m_Server.Answer(403, "no", "X-Reason: closed\r\n");

    const auto transfer = Fetch({"POST", m_Server.Url("/up"), {{"Content-Type", form.contentType()}}, form.body()});
    // A 403 is a complete answer, so it counts as no error. Errors stand for transfers that got no
    // whole answer.
    EXPECT_EQ(transfer->error(), HttpTransfer::Error::None);
    EXPECT_EQ(transfer->status(), 403);
    EXPECT_EQ(transfer->body(), "no");
    EXPECT_EQ(transfer->Header("x-reason"), "closed");
    EXPECT_THAT(m_Server.requests().at(0),
                testing::AllOf(testing::StartsWith("POST /up "), HasSubstr(form.contentType()),
                               testing::EndsWith(form.body())));
}

TEST_F(HttpTest, ADownloadIsKeptOnlyWhenWhole) {
    const Files::TempFolder folder;
    const HttpRequest request{.url = m_Server.Url(), .downloadPath = folder.path() / "packs/one"};
    const std::string bytes(1 << 20, 'p');
    m_Server.Answer(200, bytes);
    EXPECT_EQ(Fetch(request)->downloadProgress(), 1);
    EXPECT_EQ(Files::Read(request.downloadPath).bytes, bytes);

    // Ten bytes are promised and five are sent, which leaves the progress at 0.5.
    m_Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf.");
    const auto broken = Fetch(request);
    EXPECT_EQ(broken->error(), HttpTransfer::Error::Network);
    EXPECT_EQ(broken->downloadProgress(), 0.5f);
    // The path held the whole file of the first download. After the failed one nothing is there,
    // not even the older file.
    EXPECT_FALSE(Files::Read(request.downloadPath));
}

TEST_F(HttpTest, TimesOutRefusesOtherSchemesAndCanBeDropped) {
    EXPECT_EQ(Fetch({.url = m_Server.Url(), .timeoutSeconds = 0.02f})->error(), HttpTransfer::Error::Timeout);
    EXPECT_EQ(Fetch({.url = "file:///etc/hostname"})->error(), HttpTransfer::Error::Network);
    {
        const HttpTransfer dropped({.url = m_Server.Url()});
        HttpTransfer::PollAll();
        // Polling has opened the transfer, and leaving the scope while it is unfinished must close
        // it.
        EXPECT_TRUE(HttpTransfer::IsAnyOpen());
    }
    EXPECT_FALSE(HttpTransfer::IsAnyOpen());
}

}  // namespace
}  // namespace Engine
