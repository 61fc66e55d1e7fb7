#pragma once

// The screens that show nothing and decide the way on in their first step.

#include "app/general/screen_base.h"

namespace Api {
class GetAccountState_Response_Returns;
class GetDetails_Response_Returns;
}  // namespace Api

namespace App::Sequence {

/// Stands between the logo and the title.
class CheckAppVersion : public ScreenBase {
    REFLECT(CheckAppVersion, ScreenBase)

    Task Setup() override;
};

/// Makes sure of a friend id, and sends a new player to the opening story.
class CheckAccount : public ScreenBase {
    REFLECT(CheckAccount, ScreenBase)

public:
    /// Signs up with the server, or refreshes the account. It ends only if a server answers.
    Task StartNetwork();

private:
    Task Setup() override;

    void NetworkSignUp();
    void OnSuccessSignUp() { NetworkUpdateTutorialStep(); }
    void OnFailedSignUp(int /*code*/) {}
    void NetworkUpdateTutorialStep();
    void OnSuccessUpdateTutorialStep() { NetworkPrivacyPolicy(); }
    void NetworkPrivacyPolicy();
    void OnSuccessNetworkPrivacyPolicy() { NetworkTermOfService(); }
    void NetworkTermOfService();
    void OnSuccessNetworkTermOfService() { m_IsNetworkEnd = true; }

    void NetworkGetAccountState();
    void OnSuccessGetAccountState(const Api::GetAccountState_Response_Returns*) { NetworkGetDetails(); }
    void NetworkGetDetails();
    void OnSuccessGetDetails(const Api::GetDetails_Response_Returns* body);

    bool m_IsNetworkEnd = false;
};

/// Stands before the asset download.
class CheckVersion : public ScreenBase {
    REFLECT(CheckVersion, ScreenBase)

public:
    /// Fetches the server's clock and versions. It ends only if a server answers.
    static Task NetworkApiGetMeta();

private:
    Task Setup() override;
};

}  // namespace App::Sequence
