/*
 * Asks for the friend list, and when the letter's sender is not on it, opens a window that offers
 * a friend request; accepted, cancelled or needless, the step ends by running the owner's return
 * callback. One flag spans the whole step: it is up from Open until the window has finished
 * opening, and goes up again for good once a request is sent.
 */
#include "app/sports/common/phase/result_phase_challenger.h"

#include "app/network/api_clients.h"
#include "app/sports/common/sports_boot_parameter.h"
#include "app/ui/common/windows/ui_window_friend_request.h"
#include "schema/api/Api.pb.h"

namespace App::Sports {

// Takes its own copies of the letter's fields, so the step keeps no reference to the boot
// parameter.
ResultPhaseChallenger::ResultPhaseChallenger(const ChallengeLetterBootParameter& letter)
    : m_SenderId(letter.accountId),
      m_StageId(letter.stageId),
      m_ProfileIconId(letter.playerData.profileIconId),
      m_ZorCode(letter.playerData.zorCode),
      m_UserName(letter.playerData.playerName),
      m_TitleName(letter.playerData.titleName),
      m_CreatedAt(letter.createdAt) {}

ResultPhaseChallenger::~ResultPhaseChallenger() {
    Release();
}

void ResultPhaseChallenger::Open() {
    m_InProcessing = true;
    Api::GetFriendList::Request::Params params;
    params.set_gettype("all");
    Network::ApiGetFriendList::Create()->Request(params);
    // The request goes nowhere: the list is taken as empty, so that the step never waits for it.
    OnFriends({});
}

void ResultPhaseChallenger::OnFriends(const std::vector<std::string>& friendIds) {
    // A sender who is a friend already ends the step before a window is created.
    if (std::ranges::count(friendIds, m_SenderId) > 0) return Return();
    m_WindowHandle =
        UI::Common::UIWindowFriendRequestController::Create(Bind(this, &ResultPhaseChallenger::ShowWindow));
}

void ResultPhaseChallenger::ShowWindow(Ref<UI::Common::UIWindowFriendRequestController> window) {
    m_FriendRequestWindow = window;
    window->onClickRequest = Bind(this, &ResultPhaseChallenger::OnClickRequest);
    window->onClickCancel = Bind(this, &ResultPhaseChallenger::OnClickCancelRequest);
    window->Setup({.profileIconId = m_ProfileIconId,
                   .stageId = m_StageId,
                   .zorCode = m_ZorCode,
                   .userName = m_UserName,
                   .title = m_TitleName,
                   .startDate = m_CreatedAt});
    // Until this callback clears the flag, both request and cancel are ignored.
    window->Open(Bind(this, [this] { m_InProcessing = false; }));
}

void ResultPhaseChallenger::OnClickRequest() {
    // Tests and raises the flag in one go, so a second click, or a cancel after the request, does
    // nothing.
    if (std::exchange(m_InProcessing, true)) return;
    Api::SendFriendRequest::Request::Params params;
    params.set_requestaccountid(m_SenderId);
    Network::ApiSendFriendRequest::Create()->Request(params);
    // Unanswered, the request ends as a failure does: the step is over.
    Return();
}

void ResultPhaseChallenger::OnClickCancelRequest() {
    if (!m_InProcessing) Return();
}

void ResultPhaseChallenger::Return() {
    // The callback leaves the member before it runs, so a second Return cannot run the same one
    // again.
    std::exchange(onReturn, {})();
}

void ResultPhaseChallenger::Release() {
    UI::Common::UIWindowFriendRequestController::Destory(m_FriendRequestWindow, m_WindowHandle);
}

}  // namespace App::Sports
