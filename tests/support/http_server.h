#pragma once

#include <deque>
#include <string>
#include <vector>

namespace Testing {

/// An HTTP server on the loopback interface that runs on the test's own thread: call `Serve` between ticks.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::string Url(const std::string& path = "/") const;

    /// Queues the answer to one request; each line of `headers` ends in "\r\n". A request with no answer is left
    /// waiting.
    void Answer(int status, const std::string& body = {}, const std::string& headers = {});
    /// Queues bytes to send as they are before hanging up.
    void AnswerRaw(std::string bytes) { m_Answers.push_back(std::move(bytes)); }

    /// Accepts, reads and answers what it can, waiting a millisecond at most.
    void Serve();
    /// Each whole request so far, head and body.
    const std::vector<std::string>& requests() const { return m_Requests; }

private:
    void Receive();
    void Send();
    void HangUp();

    int m_Listener = -1;
    int m_Port = 0;
    int m_Client = -1;
    std::string m_Received;
    bool m_IsRequestWhole = false;
    std::deque<std::string> m_Answers;
    std::vector<std::string> m_Requests;
};

}  // namespace Testing
