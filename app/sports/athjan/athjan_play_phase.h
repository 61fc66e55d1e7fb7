#pragma once

#include "app/data/timer.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_creater.h"
#include "app/sports/common/sports_sequence.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Label;
}

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Athjan {

class AthjanParameter;
class AthjanWork;

/// Adds the course loader to the sports sequence before the stadium, and takes it away after the play.
class AthjanSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(AthjanSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;
};

/// The effects loaded ahead of the play.
struct AthjanEffectCache {
    static std::span<const EffectTable::ID> Table();
};

/// The javelin: one throw for each end of the stage's variation, each end with its own course and wind. Only the
/// user throws; the others are the stage's records, or a letter's challenger. A match ranks by its best end, an Extra
/// match by the sum of its measured ends.
class AthjanPlayPhase : public PlayPhaseBase {
    REFLECT(AthjanPlayPhase, PlayPhaseBase, FIELDS(m_StateIndex, m_LoadedEndCount))

public:
    enum class State { WaitSetup, Intro, Intro2, Loading, Fade, Ready, StartInput, Play, PreFinish, Finish };

    State state() const { return m_State.currentState(); }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    void ApplyRecordUI();
    void ShowNpcRecordUI();
    void HideNpcRecordUI();
    void ApplyRingCount(int count);
    void ApplyAirDashCount(int count);
    void ApplyWind();
    void PlayWindEffect(float windPower, Vec3 direction);
    void StopWindEffect();
    void ApplyGhostData();
    void PlayCrowdSe();
    void StopCrowdSe();
    bool CheckSkip();
    void InitializeRankOrganizer();
    int GetGhostRecord(std::span<const int> ghostData) const;
    Task SetupChallengeLetter();
    Task InitializeEffect();
    void ResetEnd();
    void UpdateUI() {}
    Task CreateDebugUI();
    void RemoveDebugUI();
    void UpdateInputView();

    void StateWaitSetupUpdate();
    void StateIntroEnter();
    void StateIntroUpdate();
    void StateIntro2Enter();
    void StateIntro2Update();
    void StateLoadingEnter();
    void StateLoadingUpdate();
    void StateFadeEnter();
    void StateFadeUpdate();
    void StateReadyEnter();
    void StateReadyUpdate();
    void StateStartInputEnter();
    void StateStartInputUpdate();
    void StateStartInputExit();
    void StatePlayEnter();
    void StatePreFinishEnter();
    void StatePreFinishUpdate();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer;
    PlayerCreater m_PlayerCreater;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<AthjanWork> m_Work;
    Ref<AthjanParameter> m_Parameter;
    std::vector<int> m_ChallengeLetterData;
    int m_ResetFrameCount = 0;
    int m_LoadedEndCount = -1;
    std::array<Ref<Fwk::EffectComponent>, 3> m_EffectWinds{};
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandles;
    Fwk::GameObjectHandlePtr m_PoolRootHandle, m_GhostHandle;
    /// The input view of a development build, which none makes.
    Ref<GameObject> m_DebugInputViewObject;
    Ref<Label> m_DebugInputView;
    bool m_IsStarted = false;
    /// For the bot: the state as a number.
    int m_StateIndex = 0;
};

}  // namespace App::Sports::Athjan
