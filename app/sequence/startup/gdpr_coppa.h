#pragma once

#include "app/general/screen_base.h"
#include "app/ui/startup/ui_gdpr_coppa.h"

namespace App::Sequence {

/// The consent screen for regions under the GDPR or COPPA. The start-up chain does not lead here.
class GdprCoppa : public ScreenBase {
    REFLECT(GdprCoppa, ScreenBase)

public:
    static bool isNeetToAgree();
    /// Whether the server has a newer document.
    static constexpr bool isNeedToUpdateNoticePP() { return false; }
    static constexpr bool isNeedToUpdateNoticeTOU() { return false; }

private:
    Task Setup() override;
    void Opened() override { m_IsOpened = true; }

    Task CheckConsent();
    Task ShowDisclosure();
    Task UpdateAgreements();
    // The game keeps nothing that depends on age, and has no server to tell.
    Task InputAge() { co_return; }
    Task SendNoticePP() { co_return; }
    Task SendNoticeTOU() { co_return; }

    bool m_IsOpened = false;
    bool m_IsDisclosureDone = false;
    Ref<UI::Startup::UIGdprCoppaController> m_View;
};

}  // namespace App::Sequence
