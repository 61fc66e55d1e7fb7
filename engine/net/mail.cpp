/*
 * Sends one plain-text mail over SMTP with libcurl, from start to end within the call. SendMail
 * has Format build the whole message, then libcurl pulls it piece by piece through ReadMessage,
 * which shortens a view of the unsent rest. Bad addresses, a missing host and transport errors
 * leave as exceptions.
 */
#include "engine/net/mail.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <stdexcept>

#include "engine/core/encoding.h"

namespace Engine {
namespace {

constexpr long TIMEOUT_SECONDS = 30;
// The longest encoded line MIME allows. As a multiple of 4 it holds whole base64 groups, 57 bytes
// of the body.
constexpr size_t LINE_LENGTH = 76;

// With 70000 bytes left and room for 65536 it hands over 65536, then 4464, then 0, which tells
// libcurl that the message is complete.
size_t ReadMessage(char* buffer, size_t size, size_t count, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const size_t length = unsent.copy(buffer, size * count);
    unsent.remove_prefix(length);
    return length;
}

}  // namespace

std::string Mail::Format() const {
    const std::string recipients = fmt::format("{}", fmt::join(to, ", "));
    // A line break would start a new header. The subject needs no such check, as it is
    // base64-encoded.
    if ((from + recipients).find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("a line break in a mail address");
    }
    std::string message = fmt::format("From: {}\r\nTo: {}\r\n", from, recipients);
    if (!subject.empty()) message += fmt::format("Subject: =?UTF-8?B?{}?=\r\n", EncodeBase64(subject));
    message += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n\r\n";
    const std::string encoded = EncodeBase64(body);
    // 100 encoded characters become lines of 76 and 24. An empty body adds no line.
    for (size_t at = 0; at < encoded.size(); at += LINE_LENGTH) message += encoded.substr(at, LINE_LENGTH) + "\r\n";
    return message;
}

void SendMail(const MailServer& server, const Mail& mail) {
    if (server.host.empty()) throw std::runtime_error("cannot send mail: no server is set");
    const std::string message = mail.Format();
    std::string_view unsent = message;

    // Declared before the handle and so freed after it, because libcurl does not copy the list.
    // The append returns the list's head, hence the release and reset.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(nullptr, &curl_slist_free_all);
    for (const std::string& address : mail.to)
        recipients.reset(curl_slist_append(recipients.release(), address.c_str()));

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), &curl_easy_cleanup);
    CURL* const handle = owner.get();
    // libcurl copies string options, so the temporary may end with this statement.
    curl_easy_setopt(handle, CURLOPT_URL, fmt::format("smtp://{}:{}", server.host, server.port).c_str());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long{server.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE});
    curl_easy_setopt(handle, CURLOPT_USERNAME, mail.from.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, mail.password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, mail.from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &unsent);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    if (const CURLcode result = curl_easy_perform(handle); result != CURLE_OK) {
        throw std::runtime_error(fmt::format("cannot send mail: {}", curl_easy_strerror(result)));
    }
}

}  // namespace Engine
