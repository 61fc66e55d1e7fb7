/*
 * Declares the phase object that runs the bout with two separate state machines, one for the stage
 * of the bout and one for the camera shot. Enter and update handlers belong to those states. The
 * longer staged sequences are routines returning Task, begun by a matching Start method and, apart
 * from the special cut-in, given a callback for their end. Scores, lamps, cameras and tutorial
 * flags are members, so handlers and routines share them through this object.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/fenein/camera/fenein_camera.h"
#include "app/sports/fenein/debug/fenein_debug_menu.h"
#include "app/sports/fenein/fenein_meta_data.h"
#include "app/sports/fenein/fenein_referee.h"
#include "app/sports/fenein/fenein_work.h"
#include "framework/core/state_machine.h"

namespace Engine {
// The class holds TextMesh only through Ref, so the name is enough here; code that calls into it
// needs the full definition.
class TextMesh;
}

namespace App::Sports::Fenein {

/// A fencing bout to five touches: the opening shots, the Allez, the exchanges, the scoring and staging of each
/// point, the pause between points, and the end with the result.
class FeneinPlayPhase : public EventPlayPhase<FeneinWork> {
    REFLECT(FeneinPlayPhase, PlayPhaseBase, FIELDS(m_StateNumber, m_UserScore, m_ComScore, m_ElapsedTime))

public:
    // Values count from 0, so Play is 2 and Finish is 8. Inserting one in the middle shifts all
    // those after it, which matters wherever a state is read as a number. Only PeformCamera and
    // Play have an update handler below; the other states have just an enter handler.
    enum class State { PeformCamera, Allez, Play, LineOut, Hit, DokiDokiHit, SetResult, Result, Finish };

    State state() const { return m_State.currentState(); }
    // Returns a reference to the member, so a caller that keeps it sees later changes and must not
    // outlive the phase.
    const FeneinMetaData& metaData() const { return m_MetaData; }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    void BindGauges();
    void FindStadiumObjects();
    void UpdateMetaData();
    void UpdatePoint();
    void HitStop(float duration);
    void SlowMotion(float duration, float timeScale);
    void ResetPlayer();
    bool CheckSkip();
    void OnUserATBGaugeChanged(float ratio);
    void ActivateUI();
    void DeActivateUI();
    void ShakeNearCamera(float totalTime, float oneTime, Vec3 magnitude);
    void CreateHitEffect(const FeneinMessageData& point);
    // `sent` is taken by reference so that the call can mark the caller's own flag, one of the
    // m_CallTutorial members.
    void SendTutorialOnce(bool& sent, int id);
    // Worked out afresh on each call. With the debug one-shot option on it is true at any score,
    // even 1-0. m_Work is dereferenced first, so it must be set before the call.
    bool gameSet() const { return m_Work->metaDataManager->isGameSet() || FeneinDebugMenu::oneShotPlay(); }

    // Cameras.
    void InitializeCamera();
    void SkipCameraPeform();
    void ChangeCamera(FeneinCameraType type, float time = 0);
    void CrossFadeCamera(FeneinCameraType type, float time);
    Ref<FeneinCameraPlayNear> nearCamera();
    Ref<FeneinBlurCamera> userSpecialCutInCamera();
    Ref<FeneinBlurCamera> comSpecialCutInCamera();
    Ref<FeneinBlurCamera> dokidokiCut1Camera();
    Ref<FeneinBlurCamera> dokidokiCut2Camera();
    Ref<FeneinBlurCamera> dokidokiCut3Camera();
    /// The shot of `type`, looked up once and kept in `cache`.
    template <class Shot>
    Ref<Shot> CachedCamera(Ref<Shot>& cache, FeneinCameraType type);
    template <class Shot>
    Ref<Shot> CameraOf(FeneinCameraType type);
    void StatePreStart1Enter();
    void StatePreStart1Update();
    void StatePreStart2Enter();
    void StatePreStart2Update();
    void StateUserIntro1Enter();
    void StateComIntro1Enter();
    void StatePlayNearEnter();
    void StatePlayNearUpdate();
    void StatePlayFarEnter();
    void StatePlayFarUpdate();
    void StateResult1Enter();

    // Productions. Each start runs its routine on this object, and calls `onComplete` at its end.
    void StartUserIntroProduction(Callback<> onComplete);
    void StartComIntroProduction(Callback<> onComplete);
    void StartAllezProduction(Callback<> onComplete);
    void StartLineOutProduction(Callback<> onComplete);
    void StartHitProduction(Callback<> onComplete);
    void StartDokiDokiHitProduction(Callback<> onComplete);
    // Takes no callback, unlike the other Start methods here, so the caller gets no notice of the
    // end through it.
    void StartSpecialCutInProduction(int playerIndex);
    void StartSetResultProduction(Callback<> onComplete);
    void StartResultProduction(Callback<> onComplete);
    void Start(Task production);
    // `action` may be left out, so the routine has to accept an empty callback.
    Task WaitSeconds(float duration, Callback<> action = {});
    // `blur` is a reference, and a coroutine does not copy what a reference points to. The
    // parameters must therefore live until the wait is over; don't pass a temporary.
    Task WaitBlur(Ref<FeneinBlurCamera> camera, float duration, const FeneinParameter::FeneinCameraBlurParameter& blur);
    // One routine serves both intros, with `user` selecting the side.
    Task COUserIntroProduction(bool user, Callback<> onComplete);
    Task COAllezProduction(Callback<> onComplete);
    Task COLineOutProduction(Callback<> onComplete);
    Task COHitProduction(Callback<> onComplete);
    Task CODokiDokiHitProduction(Callback<> onComplete);
    Task COSpecialCutInProduction(int playerIndex);
    Task COSetResultProduction(Callback<> onComplete);
    Task COResultProduction(Callback<> onComplete);

    void StatePeformCameraEnter();
    void StatePeformCameraUpdate();
    void StateAllezEnter();
    void StatePlayEnter();
    void StatePlayUpdate();
    void StateLineOutEnter();
    void StateHitEnter();
    void StateDokiDokiHitEnter();
    void StateSetResultEnter();
    void StateResultEnter();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer;
    Ref<FeneinWork> m_Work;
    Ref<FeneinParameter> m_Parameter;
    FeneinMetaData m_MetaData;
    FeneinMessageData m_LatestMessageData;
    Ref<GameObject> m_UserLampObj, m_ComLampObj;
    Ref<TextMesh> m_UserScoreBoardTMP, m_ComScoreBoardTMP;
    bool m_UIStartAnimationEnd = false;
    bool m_IsSkipped = false;
    // These belong to the phase object and begin false, so a new phase starts with none marked as
    // sent.
    bool m_CallTutorial1 = false, m_CallTutorial2 = false, m_CallTutorial3 = false, m_CallTutorial4 = false,
         m_CallTutorial5 = false, m_CallTutorial6 = false;
    Fwk::StateMachine<FeneinCameraType> m_CameraState;
    Timer m_CameraTimer;
    bool m_CrossFadeRequest = false;
    bool m_FirstProduction = true;
    // This and the five blur cameras below can be empty until their first lookup, so go through
    // the accessors such as nearCamera() instead of reading the fields.
    Ref<FeneinCameraPlayNear> m_NearCamera;
    Ref<FeneinBlurCamera> m_UserSpecialCutInCamera, m_ComSpecialCutInCamera;
    Ref<FeneinBlurCamera> m_DokiDokiCut1Camera, m_DokiDokiCut2Camera, m_DokiDokiCut3Camera;
    Ref<NonPlayer::FeneinReferee> m_Referee;
    TaskHandle m_IntroCoroutine;
    std::vector<TaskHandle> m_Productions;

    // What a bot and a test read.
    int m_StateNumber = 0;
    int m_UserScore = 0;
    int m_ComScore = 0;
    float m_ElapsedTime = 0;
};

}  // namespace App::Sports::Fenein
