#pragma once

#include "framework/prelude.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::Common {
class UIWindowFriendRequestController;
}

namespace App::Sports {

struct ChallengeLetterBootParameter;

/// The step after a challenge-letter match: it offers a friend request to the letter's sender, unless the two are
/// friends already. Without the server the friend list answers empty and a request ends as a failure.
class ResultPhaseChallenger : public Trackable {
public:
    /// Run once, when the step is over.
    Callback<> onReturn;

    explicit ResultPhaseChallenger(const ChallengeLetterBootParameter& letter);
    ~ResultPhaseChallenger() override;

    void Open();
    void OnClickRequest();
    void OnClickCancelRequest();
    void OnClickCloseFriendRequest() { OnClickCancelRequest(); }
    void Return();
    void Release();

private:
    /// With the account ids of the player's friends.
    void OnFriends(const std::vector<std::string>& friendIds);
    void ShowWindow(Ref<UI::Common::UIWindowFriendRequestController> window);

    std::string m_SenderId;
    int m_StageId = 0;
    int m_ProfileIconId = 0;
    std::string m_ZorCode, m_UserName, m_TitleName, m_CreatedAt;
    bool m_InProcessing = false;
    Fwk::ResourceHandlePtr m_WindowHandle;
    Ref<UI::Common::UIWindowFriendRequestController> m_FriendRequestWindow;
};

}  // namespace App::Sports
