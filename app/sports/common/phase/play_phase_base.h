#pragma once

#include "app/data/alias/bgm_alias.h"
#include "app/data/timer.h"
#include "app/sports/common/phase/phase_base.h"

namespace App {
class TutorialOrganizer;
}

namespace App::Sports {

class NpcLookAt;
class PlayResultWork;
class SportsTutorialWork;

/// The base of an event's `<Module>PlayPhase`. It serves the message bus, tutorials, pause, hit stop and slow motion,
/// and stores the result. An event overrides the `On…` hooks, none of which needs to call its base.
class PlayPhaseBase : public PhaseBase {
    REFLECT(PlayPhaseBase, PhaseBase)

public:
    PlayPhaseBase();
    ~PlayPhaseBase() override;

    /// Ends the play, once: fades out, calls `OnSetupResult`, and goes on to the result.
    void PlayPhaseFinish();
    /// Turns the heads of the stadium's bystanders.
    void SetNpcLookAt(Ref<GameObject> target);
    void SetFadeInFinishAction(Callback<> action) { m_FadeInFinishAction = std::move(action); }

    /// Raised when a finished play has been judged and stored.
    static Event<const PlayResultWork&>& onResult();

protected:
    /// Builds the players, HUD and cameras, each with `Create`; the work exists already. Throwing reports the fault and
    /// leaves the match.
    virtual Task OnPhaseStart() { co_return; }
    /// Not called during a pause or a hit stop.
    virtual void OnPhaseUpdate() {}
    /// What the releases registered with `Create` and `ReleaseAtEnd` do not: they follow it. Also called when
    /// `OnPhaseStart` was cut short.
    virtual void OnPhaseEnd() {}
    /// Sees every broadcast.
    virtual void OnRecieveMessage(MessageData& /*data*/) {}
    /// Fills `SportsInformation::playResultWork()`, usually through a rank or race organizer's `SetResult`.
    virtual void OnSetupResult() {}
    virtual void OnHitStopEnd() {}

    /// The music that the boot has settled on: the player's choice, the opponent's theme, or else the sport's first.
    static void PlayBootBgm();
    /// Goes on to another tune of the event, unless a choice or an opponent's theme is on.
    static void PlayEventBgm(BgmAlias::Id id);

private:
    Task PhaseStart() final;
    void PhaseEnd() final;
    void PhaseUpdate() final;
    void PhaseRecieveMessage(MessageData& data) final;

    void CreateTutorial();
    void ReleaseTutorial();
    void CreateWork();
    void ReleaseWork();
    void FindNpcs();
    bool ForceFinish();
    /// In an automatic test match: starts the clocks that end a play which cannot end by itself, and logs the start.
    void InitializeAutoTest();
    void UpdateAutoTest();
    void OnFadedOut();
    void StartHitStop(float seconds);
    void EndHitStop();
    void StartSlowMotion(float seconds, float timeScale);
    void EndSlowMotion();

    bool m_IsDebugForceWin = false;
    /// The event's own start has begun.
    bool m_IsEventStarted = false;
    /// The play is over; its result is complete.
    bool m_Decided = false;
    bool m_IsPlayFinish = false;
    Callback<> m_FadeInFinishAction;
    Timer m_HitStopTimer;
    Timer m_SlowMotionTimer;
    /// Ends the play of an event whose user the computer cannot drive; stopped otherwise.
    Timer m_AutoTestSkipTimer;
    /// Ends any automatic test play that runs too long.
    Timer m_AutoTestTimeOutTimer;
    std::vector<Ref<NpcLookAt>> m_LookAtNpcs;
    std::unique_ptr<SportsTutorialWork> m_TutorialWork;
    std::unique_ptr<TutorialOrganizer> m_TutorialOrganizer;
};

}  // namespace App::Sports
