#pragma once

#include <string>
#include <vector>

namespace Engine {

struct MailServer {
    std::string host;
    int port = 0;
    /// Nothing is sent, the login included, unless the server offers TLS and its certificate is good.
    bool useTls = true;
};

/// A plain-text message. The sender's address is also the name to log in with.
struct Mail {
    std::string from;
    std::string password;
    std::vector<std::string> to;
    std::string subject;
    std::string body;

    /// The headers and the encoded body. Throws when an address holds a line break.
    std::string Format() const;
};

/// Sends over SMTP, and blocks until that is done. Throws a one-line message when it fails.
void SendMail(const MailServer& server, const Mail& mail);

}  // namespace Engine
