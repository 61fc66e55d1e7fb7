/*
 * Joins automatic runs to the game: it boots the matches, feeds performance readings to the test
 * log, and saves and mails the text. `BeginLog` has to come first, as it settles the mail settings
 * and the file name and points the log at the run's buffer; until then `SendLog` does nothing.
 * Each later `SendLog` adds a block to the text kept here, and the destructor detaches the log
 * from the buffer.
 */
#include "debug/tools/auto_sports_host.h"

#include <charconv>

#include <fmt/chrono.h>

#include "app/data/sports/sports_constants.h"
#include "app/sequence/sequence_utility.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/global/auto_sports_log.h"
#include "app/sports/global/sports_debug_menu.h"
#include "debug/kit/debug_toast.h"
#include "debug/tools/profiling/fps_graph.h"
#include "debug/tools/profiling/profile_manager.h"
#include "engine/platform/files.h"

namespace App {
namespace {

using Sports::AutoSportsLog;

// Used when the server is given without a port.
constexpr int SUBMISSION_PORT = 587;

// An unset variable and an empty one both come back as an empty string, so callers need just one
// test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> SplitAddresses(const std::string& list) {
    std::vector<std::string> addresses;
    size_t begin = 0;
    while (begin <= list.size()) {
        // Without a further comma `find` gives `npos`, which `min` turns into the list's end;
        // `begin` then passes the size and ends the loop. "a, b,,c" gives a, b and c, as blanks
        // are erased and empty parts dropped.
        const size_t end = std::min(list.find(',', begin), list.size());
        std::string address = list.substr(begin, end - begin);
        std::erase(address, ' ');
        if (!address.empty()) addresses.push_back(std::move(address));
        begin = end + 1;
    }
    return addresses;
}

AutoSportsLog::Readers PerformanceReaders() {
    return {.fps =
                [] {
                    const Fwk::FPSGraph::Fps& fps = Fwk::FPSGraph::Fps::instance();
                    return std::array{fps.current(), fps.min(), fps.average()};
                },
            .samplers =
                [] {
                    std::vector<AutoSportsLog::Readers::Sampler> samplers;
                    // Checked first so that taking a reading doesn't depend on a profile manager;
                    // without one the list is empty.
                    if (!Fwk::ProfileManager::isExistInstance()) return samplers;
                    for (const auto& status : Fwk::ProfileManager::instance().GetAllSamplerStatus()) {
                        samplers.push_back({status.name, status.sampleBlockCount, status.max, status.average});
                    }
                    return samplers;
                },
            .managedMemory = &Fwk::FPSGraph::Memory::GetMonoMemory,
            .totalMemory = &Fwk::FPSGraph::Memory::GetTotalMemory,
            .reset =
                [] {
                    Fwk::FPSGraph::Fps::instance().Reset();
                    if (Fwk::ProfileManager::isExistInstance()) Fwk::ProfileManager::instance().ResetSamplerStatus();
                }};
}

/// Named for the time, and never over the log of an earlier run.
std::string NewLogFile() {
    const std::string stem = fmt::format("AutoTest/{:%Y%m%d_%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::string name = stem + ".log";
    // A second log named within the same second gets `_2`, the next `_3`, as long as the earlier
    // files exist.
    for (int number = 2; std::filesystem::exists(Files::userFolder() / name); ++number) {
        name = fmt::format("{}_{}.log", stem, number);
    }
    return name;
}

}  // namespace

// An empty result means that the run goes unmailed. That covers a malformed port as well as a
// missing sender, server or password.
std::optional<AutoSportsHost::MailSettings> AutoSportsHost::MailFromEnvironment(const MailSettings& builtIn) {
    MailSettings mail = builtIn;
    const std::string from = Environment("KELVARO_TEST_MAIL_FROM");
    const std::string server = Environment("KELVARO_TEST_MAIL_SERVER");
    const std::string password = Environment("KELVARO_TEST_MAIL_PASSWORD");
    if (from.empty() || server.empty() || password.empty()) return std::nullopt;
    mail.From = from;
    mail.StmpPassword = password;
    const size_t colon = server.rfind(':');
    // "host:465" is cut at the last colon. With no colon the position is `npos`, so the whole text
    // is the host and the port set below stays.
    mail.SmtpServer = server.substr(0, colon);
    mail.Port = SUBMISSION_PORT;
    if (colon != std::string::npos) {
        const std::string port = server.substr(colon + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), mail.Port);
        // The parse has to use up the whole text, so "25x" is refused although it starts with a
        // number. An empty port after the colon fails in `from_chars`, and 70000 fails the range
        // check.
        if (error != std::errc{} || end != port.data() + port.size() || mail.Port <= 0 || mail.Port > 65535) {
            return std::nullopt;
        }
    }
    mail.To = SplitAddresses(Environment("KELVARO_TEST_MAIL_TO"));
    // Also reached when the list holds nothing but commas and blanks.
    if (mail.To.empty()) mail.To = {from};
    if (const std::string subject = Environment("KELVARO_TEST_MAIL_SUBJECT"); !subject.empty()) mail.Subject = subject;
    return mail;
}

AutoSportsHost::~AutoSportsHost() {
    // The name is set in `BeginLog`, so a host that never began a log leaves the log's target
    // alone.
    if (!m_LogFile.empty()) AutoSportsLog::SetWriteTo(nullptr);
}

std::span<const EnumEntry> AutoSportsHost::SportsIds() const {
    return EnumEntries<SportsAlias::Id>();
}

void AutoSportsHost::BootSports(const AutoSportsOrganizer::SportsInfo& info) {
    SportsBoot::DebugTitleBoot({.sportsId = static_cast<SportsAlias::Id>(info.sportsId),
                                .characterIndex = info.characterIndex,
                                .variationIndex = info.variationIndex,
                                .comAiLevel = info.comAiLevel,
                                .isExtra = info.isExtra,
                                .bossTypeIndex = info.bossTypeIndex,
                                .unlockSpAction = info.isUnlockSpAction});
}

bool AutoSportsHost::IsPlayable(int sportsId) const {
    return Sports::SportsConstants::IsOpen(static_cast<SportsAlias::Id>(sportsId));
}

void AutoSportsHost::SetComAll(bool comAll) {
    Sports::SportsDebugMenu::SetComAll(comAll);
}

void AutoSportsHost::RequestDebugTitle() {
    SequenceUtility::RequestChangeDebugTitle(false);
}

// The mail settings are settled once here and kept, which is why `SendLog` ignores the ones it is
// handed.
void AutoSportsHost::BeginLog(const MailSettings& mail, std::string& logs) {
    m_Mail = MailFromEnvironment(mail);
    if (m_Mail) m_MailSender.Initialize(m_Mail->SmtpServer, m_Mail->Port, true);
    m_LogFile = NewLogFile();
    // Otherwise the blocks of an earlier run would be written into the new file too.
    m_Written.clear();
    const AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    AutoSportsLog::SetMode({.game = run.canWriteGame(), .performance = run.canWritePerformance()});
    AutoSportsLog::SetReaders(PerformanceReaders());
    AutoSportsLog::SetWriteTo(&logs);
    // Comes last because the mode, the readers and the buffer must be in place before anything is
    // logged.
    AutoSportsLog::LogSpec();
}

// The file is rewritten with the whole run, while a mail carries just the new block: after blocks
// A and B the file holds both, and the second mail holds B. The two have separate handlers, so a
// failed write still lets the mail go out.
void AutoSportsHost::SendLog(const MailSettings&, const std::string& body) {
    if (m_LogFile.empty()) return;
    // Added before the write, so a block whose write failed is included in the next attempt.
    m_Written += body;
    try {
        Files::Replace(Files::userFolder() / m_LogFile, m_Written);
    } catch (const std::exception& error) {
        Fwk::DebugToast::SharedInstance().PopupMessage(error.what(), COLOR_RED);
    }
    if (!m_Mail) return;
    try {
        m_MailSender.Send(m_Mail->From, m_Mail->StmpPassword, m_Mail->Subject, body, m_Mail->To);
    } catch (const std::exception& error) {
        Fwk::DebugToast::SharedInstance().PopupMessage(error.what(), COLOR_RED);
    }
}

}  // namespace App
