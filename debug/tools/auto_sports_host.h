#pragma once

#include "debug/kit/auto_sports_organizer.h"
#include "debug/tools/debug_utilities.h"

namespace App {

/// Lets an automatic run boot real matches and mail its log. Hand one to `AutoSportsOrganizer::SetupScript`.
class AutoSportsHost : public AutoSportsOrganizer::Host {
    using MailSettings = AutoSportsOrganizer::MailSettings;

    std::span<const EnumEntry> SportsIds() const override;
    void BootSports(const AutoSportsOrganizer::SportsInfo& info) override;
    void SetComAll(bool comAll) override;
    void RequestDebugTitle() override;
    void BeginLog(const MailSettings& mail, std::string& logs) override;
    /// A mail that cannot be sent is shown as a toast, and the run goes on.
    void SendLog(const MailSettings& mail, const std::string& body) override;

    Fwk::MailSender m_MailSender;
};

}  // namespace App
