#include "debug/tools/auto_sports_host.h"

#include "app/sequence/sequence_utility.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/global/sports_debug_menu.h"
#include "debug/kit/debug_toast.h"

namespace App {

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

void AutoSportsHost::SetComAll(bool comAll) {
    Sports::SportsDebugMenu::SetComAll(comAll);
}

void AutoSportsHost::RequestDebugTitle() {
    SequenceUtility::RequestChangeDebugTitle(false);
}

void AutoSportsHost::BeginLog(const MailSettings& mail, std::string&) {
    m_MailSender.Initialize(mail.SmtpServer, mail.Port, true);
}

void AutoSportsHost::SendLog(const MailSettings& mail, const std::string& body) {
    try {
        m_MailSender.Send(mail.From, mail.StmpPassword, mail.Subject, body, mail.To);
    } catch (const std::exception& error) {
        Fwk::DebugToast::SharedInstance().PopupMessage(error.what(), COLOR_RED);
    }
}

}  // namespace App
