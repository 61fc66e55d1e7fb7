#pragma once

#include "app/general/screen_base.h"
#include "app/ui/common/windows/ui_window_web_view.h"
#include "app/ui/startup/ui_terms.h"
#include "framework/core/state_machine.h"

namespace App::Sequence {

/// Asks the player to accept legal documents that are newer than the ones accepted before.
class PrivacyPolicyAndTermsOfService : public ScreenBase {
    REFLECT(PrivacyPolicyAndTermsOfService, ScreenBase)

public:
    /// Those between `BothOfThem` and `Finish` have nothing to do without a server, and pass straight on.
    enum class State { Initialize, BothOfThem, AgeInput, ApprovePushNotification, NetworkPP, NetworkTOS, Finish };

    /// Whether the server has a newer document.
    static constexpr bool IsUpdatePrivacyPoricy() { return false; }
    static constexpr bool IsUpdateTermOfService() { return false; }
    void OnSuccessNetworkPrivacyPolicy() { m_StateMachine.ChangeState(State::NetworkTOS); }
    void OnSuccessNetworkTermOfService() { m_StateMachine.ChangeState(State::Finish); }

private:
    void OnCreate() override;
    Task Setup() override;
    void OnUpdate() override { m_StateMachine.Update(); }
    Task CreateUI();

    void OpenWebViewTermsOfService();
    void OpenWebViewPrivacyPolicy();
    void OpenWebView(int titleTextId, const std::string& url);
    void OpenNotice() { m_UIWinidowDemandToAgree->Open(); }
    void Agree();
    void ReportAgreement();

    void StateInitializeUpdate();
    void StateInitializeExit();
    void StateAgeInputEnter() { m_StateMachine.ChangeState(State::ApprovePushNotification); }
    void StateApprovePushNotificationEnter() { ReportAgreement(); }
    void StateNetworkPPEnter() { m_StateMachine.ChangeState(State::NetworkTOS); }
    void StateNetworkTOSEnter() { m_StateMachine.ChangeState(State::Finish); }
    void StateFinishEnter();

    bool m_IsThroughSequence = false;
    Fwk::StateMachine<State> m_StateMachine;
    Ref<UI::Startup::UIPrivacyPolicyAndTermsOfServiceController> m_UIPrivacyPolicyAndTermsOfService;
    Ref<UI::Startup::UIWindowDemandToAgreeController> m_UIWinidowDemandToAgree;
    Ref<UI::Common::UIWindowWebViewController> m_UIWebView;
};

}  // namespace App::Sequence
