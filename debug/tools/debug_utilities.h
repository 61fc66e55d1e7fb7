#pragma once

#include "engine/canvas/label.h"
#include "engine/net/mail.h"
#include "framework/core/singleton.h"

namespace Fwk {

class MailSender {
public:
    void Initialize(const std::string& smtpServer, int port, bool enableSsl) {
        m_Client = {smtpServer, port, enableSsl};
    }
    /// Blocks until the server has answered. Throws when sending fails, as it does before `Initialize`.
    void Send(const std::string& sendMailAddress, const std::string& password, const std::string& subject,
              const std::string& body, const std::vector<std::string>& receiveMailAddress) const;

private:
    MailServer m_Client;
};

/// A text and a button that closes it.
class DebugLogWindow : public Component {
    REFLECT(DebugLogWindow, Component, FIELDS(m_Log), METHODS(OnClickButton))

public:
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    void SetLog(std::string_view log) { m_Log->SetText(log); }
    void OnClickButton();

    Callback<> onClickButton;

private:
    Ref<Label> m_Log;
};

/// Marks the debug menu's object, and knows the panel that the menu and the read-outs share.
class DebugOrganizer : public SingletonBehaviour<DebugOrganizer> {
    REFLECT(DebugOrganizer, Component, FIELDS(m_Panel))

public:
    Ref<GameObject> panel() const { return m_Panel; }

private:
    Ref<GameObject> m_Panel;
};

}  // namespace Fwk
