#pragma once

#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/phase/phase_base.h"
#include "app/ui/sports/result/player_param.h"
#include "framework/sound/audio_handle.h"

namespace Fwk {
class EffectComponent;
}

namespace App::UI::Sports::Parts {
class UISportsWindowCheckTPController;
class UISportsWindowReliefController;
}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Results {
class UISportsResultController;
class UISportsResultIsClearController;
}  // namespace App::UI::Sports::Results

namespace App::Sports {

class ResultWork;
class ResultPhaseChallenger;
class ResultPhaseRanking;

/// The last phase of a match. It shows what the play phase has judged and stored, and leaves by Next, by Again, or by
/// relief: paying TP to count a stage that keeps going wrong as cleared.
class ResultPhase : public PhaseBase {
    REFLECT(ResultPhase, PhaseBase)

public:
    ResultPhase();
    ~ResultPhase() override;
    static bool isChallengeLetter();
    static bool isDebugBoot();
    static bool isWinConsecutiveBattle();
    /// Another battle of the chain follows.
    static bool isWinConsecutiveBattleIgnoreLastStage();
    static bool availableAgain() { return !isChallengeLetter() && !isWinConsecutiveBattleIgnoreLastStage(); }
    bool availableRelief() const;
    /// Next leads to the rankings and the sending of a challenge letter first. The game's server would offer them,
    /// so only a development switch does.
    static bool availableRanking();
    /// The stage that fails and relief count for: in a chain, its first.
    static int GetStageIdByConsiderConsecutiveBattle();

private:
    using Type = UI::Sports::Results::Type;

    /// What the roll shows. Boosts are percentages.
    struct Rewards {
        std::array<int, 6> materials{};
        int tp = 0;
        int profileIconId = 0;
        int boostTpValue = 0;
        int boostMaterialValue = 0;
    };

    Task PhaseStart() override;
    void PhaseUpdate() override;
    void PhaseEnd() override;

    static void PlayResultBgm();
    void CreateResultParameter();
    void SetupRewards();
    Task LoadUI();
    Task LoadMedalEffect();
    Task LoadResultObject();
    Task LoadCamera();
    void SetupUI();

    /// Logs the result of an automatic test match, with each player's average over the run when the run asks for it.
    static void TestAutoLog(int entryCount);
    static bool isAutoTest();

    void OnOpened();
    void PlayGoldMedal();
    void PlayClearBanner();
    void PlayPersonalBest();
    void PlayRewards();
    void ExplainMaterials();
    void ExplainRelief();

    bool AcceptButton() { return m_IsOpened && std::exchange(m_EnableButton, false); }
    void OnClickAgain();
    void OnClickGoToNextPhase();
    void OnClickOpenRelief();
    void ShowRelief();
    void TokenClearMatch();
    void GoToNextSequence();
    /// After a challenge letter: the offer of a friend request to its sender, then the way out.
    void GoResultPhaseChallenger();
    /// Hides the result and opens the ranking step.
    void GoResultPhaseRanking();
    void OpenResultPhaseRanking();
    void LeaveMatch();

    bool m_Decided = false;
    bool m_EnableButton = true;
    bool m_IsOpened = false;
    bool m_IsRewardRolled = false;
    int m_FailCount = 0;
    Type m_Type = Type::None;
    std::unique_ptr<SportsResultObjectBase> m_SportsResultObjectBase;
    std::unique_ptr<ResultPhaseChallenger> m_ResultPhaseChallenger;
    std::unique_ptr<ResultPhaseRanking> m_ResultPhaseRanking;
    Fwk::ResourceHandlePtr m_ResultUIHandle, m_IsClearUIHandle, m_WindowCheckTPHandle, m_WindowReliefHandle;
    Ref<UI::Sports::Results::UISportsResultController> m_ResultController;
    Ref<UI::Sports::Results::UISportsResultIsClearController> m_IsClearController;
    Ref<UI::Sports::Parts::UISportsWindowCheckTPController> m_WindowCheckTP;
    Ref<UI::Sports::Parts::UISportsWindowReliefController> m_WindowRelief;
    Rewards m_Rewards;
    Fwk::GameObjectHandlePtr m_EffectMedalHandle;
    Ref<Fwk::EffectComponent> m_EffectMedal;
    Ref<ResultWork> m_Work;
    /// In rank order.
    std::vector<UI::Sports::Results::PlayerParam> m_Param;
    Fwk::CRI::AudioHandlePtr m_ResultSeHandle;
};

}  // namespace App::Sports
