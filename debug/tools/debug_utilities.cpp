/*
 * Sends mail through the configured server in one blocking call, and lets a log window's button
 * run its callback before the window is hidden.
 */
#include "debug/tools/debug_utilities.h"

namespace Fwk {

REGISTER(DebugLogWindow);
REGISTER(DebugOrganizer);

void MailSender::Send(const std::string& sendMailAddress, const std::string& password, const std::string& subject,
                      const std::string& body, const std::vector<std::string>& receiveMailAddress) const {
    SendMail(m_Client, {sendMailAddress, password, receiveMailAddress, subject, body});
}

void DebugLogWindow::OnClickButton() {
    onClickButton();
    Close();
}

}  // namespace Fwk
