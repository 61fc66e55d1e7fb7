#pragma once

#include "app/general/screen_base.h"

namespace Api {
class GetDetails_Response_Returns;
class GetResumableGame_Response_Returns;
}  // namespace Api

namespace App::UI::Common {
class UIWindowConfirmationController;
}

namespace App::Sequence {

/// The last step of start-up. Without a server no match is ever left unfinished, so it passes straight on to the home
/// map. With one, `CreateUI`, `NetworkGetResumableGame` and `CheckNextSequence` offer to resume or retire it.
class CheckResumableMatch : public ScreenBase {
    REFLECT(CheckResumableMatch, ScreenBase)

public:
    using Answer = Api::GetResumableGame_Response_Returns;
    enum class NextSequenceState { Home, Match, RegisterRanking, Challenge };

    Task CreateUI();
    Task NetworkGetResumableGame();
    void CheckNextSequence();
    /// A letter comes before a match.
    static NextSequenceState Decide(const Answer& answer);

private:
    Task Setup() override;
    void OnDestroy() override;

    void OnSuccess(const Answer* answer);
    void NextSequence();
    void Ask(int messageTextId, Callback<> onYes, Callback<> onNo);
    void RequestSports();
    void RequestChallengeLetter();
    void OnSenderDetails(const Api::GetDetails_Response_Returns* returns);
    void NetworkRetireMatch();
    void NetworkRetireChallengeLetter();
    void NetworkRegisterRanking();

    std::shared_ptr<const Answer> m_NetworkParam;
    Fwk::ResourceHandlePtr m_ConfirmationHandle;
    Ref<UI::Common::UIWindowConfirmationController> m_WindowConfirmation;
    NextSequenceState m_NextSequenceState = NextSequenceState::Home;
};

}  // namespace App::Sequence
