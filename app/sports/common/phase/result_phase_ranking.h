#pragma once

#include "app/data/stage_work.h"
#include "app/sports/common/phase/result_ranking_service.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::Sports::Results {
class UISportsResultRankingController;
class UISportsResultSendingChallengeLetterController;
class UISportsResultWarningGhostDataController;
}  // namespace App::UI::Sports::Results

namespace App::Sports {

/// The step after the result that shows the stage's world and friend rankings, sends this play to someone as a
/// challenge letter, and offers Return and Again. Without the server the rankings are the loaders' and every other
/// request ends at once as a failure or an empty answer.
class ResultPhaseRanking : public Trackable {
public:
    /// The result phase's leave and Again.
    Callback<> onGoToNextSequence, onClickAgain;

    ResultPhaseRanking(bool availableAgain, int stageId,
                       std::unique_ptr<ResultRankingService> service = ResultRankingService::Create());
    ~ResultPhaseRanking() override;

    /// Once: builds the panel, loads the rankings and shows them.
    void Open(Callback<> onOpened = {});
    void Release();
    void ReleaseWarningGhostData();

    void OnClickReturn();
    void OnClickAgain();
    void OnClickSendChallenge();
    void OnClickSendingChallengeCancel();
    void OnClickSendingChallengeDecide();
    void GoToNextSequence();

    bool enableClick() const { return m_EnableClick; }
    /// Whether this play may be sent: not a chain or a daily stage, a recording that exists and is small enough,
    /// the letters explained, and the player not last.
    static bool CanSendChallenge();

private:
    void OnPanelCreated(Ref<UI::Sports::Results::UISportsResultRankingController> panel);
    void OnRankings(ResultRankingService::Rankings rankings);
    void OnDisplayed();
    /// Calls `onClosed` once the warning has shown, unless one is there already.
    void ShowWarningGhostData(Callback<> onClosed);
    void OpenSendingWindow();
    void OnSendingWindowCreated(Ref<UI::Sports::Results::UISportsResultSendingChallengeLetterController> window);
    void OnLetterSent(ResultRankingService::SendResult result, ResultRankingService::SentLetter sent);
    void EnableClick() { m_EnableClick = true; }

    bool m_EnableClick = false;
    bool m_IsOpen = false;
    bool m_AvailableAgain = false;
    bool m_CanSend = false;
    int m_PrevTp = 0;
    Callback<> m_OnOpened;
    std::vector<ChallengeLetterUser> m_FriendUsers, m_RandomUsers;
    std::optional<StageWork> m_StageWork;
    std::unique_ptr<ResultRankingService> m_Service;
    Fwk::ResourceHandlePtr m_ResultRankingHandle, m_SendlingChallengeLetterHandle, m_ResourceHandleWarningGhostData;
    Ref<UI::Sports::Results::UISportsResultRankingController> m_ResultRanking;
    Ref<UI::Sports::Results::UISportsResultSendingChallengeLetterController> m_SendlingChallengeLetter;
    Ref<UI::Sports::Results::UISportsResultWarningGhostDataController> m_WarningGhostData;
};

}  // namespace App::Sports
