#pragma once

#include "debug/kit/auto_sports_organizer.h"
#include "debug/tools/debug_utilities.h"

namespace App {

/// Lets an automatic run boot real matches and keep its log. Hand one to `AutoSportsOrganizer::SetupScript`.
///
/// The log is always written below the user folder, as `AutoTest/<time>.log`. It is also mailed when the environment
/// names a sender, a server and a password (`KELVARO_TEST_MAIL_FROM`, `KELVARO_TEST_MAIL_SERVER` as host or host:port,
/// `KELVARO_TEST_MAIL_PASSWORD`, and `KELVARO_TEST_MAIL_TO`, comma-separated, which defaults to the sender); the mail
/// goes only over TLS with a certificate that checks out.
class AutoSportsHost : public AutoSportsOrganizer::Host {
public:
    using MailSettings = AutoSportsOrganizer::MailSettings;

    /// Stops the test log, whose buffer belongs to the run that this host served.
    ~AutoSportsHost() override;

    /// The built-in settings with what the environment gives over them; empty when it lacks any of the three.
    static std::optional<MailSettings> MailFromEnvironment(const MailSettings& builtIn);

private:
    std::span<const EnumEntry> SportsIds() const override;
    void BootSports(const AutoSportsOrganizer::SportsInfo& info) override;
    /// A closed sport is passed by.
    bool IsPlayable(int sportsId) const override;
    void SetComAll(bool comAll) override;
    void RequestDebugTitle() override;
    /// Points the test log at `logs` and writes its header.
    void BeginLog(const MailSettings& mail, std::string& logs) override;
    /// A mail that cannot be sent is shown as a toast, and the run goes on.
    void SendLog(const MailSettings& mail, const std::string& body) override;

    std::optional<MailSettings> m_Mail;
    Fwk::MailSender m_MailSender;
    /// Relative to the user folder; empty until the first log.
    std::string m_LogFile;
    /// Every block of the run so far, passes of a loop included.
    std::string m_Written;
};

}  // namespace App
