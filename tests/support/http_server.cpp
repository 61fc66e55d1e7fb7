/*
 * Answers HTTP requests on a loopback port without a thread of its own. Serve takes one small step
 * per call: it accepts a client if none is held, reads what has come, and sends the front of
 * m_Answers once the request is whole. The sockets do not block, so a request or an answer may
 * take several calls. HangUp ends the connection after an answer, which leaves the state ready for
 * the next client.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Testing {
namespace {

bool IsWholeRequest(const std::string& bytes) {
    constexpr std::string_view LENGTH = "Content-Length: ", BLANK_LINE = "\r\n\r\n";
    const size_t headEnd = bytes.find(BLANK_LINE);
    if (headEnd == std::string::npos) return false;
    const size_t lengthAt = bytes.find(LENGTH);
    // With no length in the head, `lengthAt` lies past `headEnd` or is npos, and the body counts
    // as empty. A head ending at 60 with a length of 5 is whole at 60 + 4 + 5 = 69 bytes.
    const size_t length = lengthAt < headEnd ? std::stoul(bytes.substr(lengthAt + LENGTH.size())) : 0;
    return bytes.size() >= headEnd + BLANK_LINE.size() + length;
}

}  // namespace

HttpServer::HttpServer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, 4) != 0 ||
        getsockname(m_Listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen");
    }
    // The port was bound as 0, so the system chose a free one; getsockname has put it into
    // `address`.
    m_Port = ntohs(address.sin_port);
    setenv("no_proxy", "127.0.0.1", 1);
}

HttpServer::~HttpServer() {
    HangUp();
    close(m_Listener);
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_Port, path);
}

void HttpServer::Answer(int status, const std::string& body, const std::string& headers) {
    AnswerRaw(fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                          body.size(), headers, body));
}

void HttpServer::Serve() {
    pollfd waiting{m_Client < 0 ? m_Listener : m_Client, POLLIN};
    poll(&waiting, 1, 1);
    if (m_Client < 0) m_Client = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK);
    if (m_Client >= 0) Receive();
    if (m_IsRequestWhole && !m_Answers.empty()) Send();
}

void HttpServer::Receive() {
    std::array<char, 1 << 16> buffer;
    const ssize_t count = recv(m_Client, buffer.data(), buffer.size(), 0);
    if (count == 0) HangUp();
    if (count <= 0) return;
    m_Received.append(buffer.data(), size_t(count));
    m_IsRequestWhole = IsWholeRequest(m_Received);
    if (m_IsRequestWhole) m_Requests.push_back(m_Received);
}

void HttpServer::Send() {
    std::string& answer = m_Answers.front();
    const ssize_t count = send(m_Client, answer.data(), answer.size(), MSG_NOSIGNAL);
    // What the socket did not take stays at the front for the next Serve.
    if (count > 0) answer.erase(0, size_t(count));
    if (!answer.empty()) return;
    m_Answers.pop_front();
    HangUp();
}

void HttpServer::HangUp() {
    if (m_Client >= 0) close(m_Client);
    m_Client = -1;
    m_Received.clear();
    m_IsRequestWhole = false;
}

}  // namespace Testing
