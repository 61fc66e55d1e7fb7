#pragma once

#include "app/data/timer.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/tabsin/player/tabsin_player_gauges.h"
#include "app/sports/tabsin/tabsin_shot.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Tabsin {

class TabsinBall;
class TabsinWork;
class TabsinPlayerControl;

/// What a player is besides its state.
enum class TabsinPlayerStatus {
    None,
    MoveCommand,
    Special,
    ForceSwing,
    ReverseSide,
    SadAnimationEnd,
    HappyAnimationEnd,
    ForceLaugh
};

/// What the control asks of its player for one frame.
enum class TabsinInputStatus {
    None,
    Toss,
    Serve,
    Recieve,
    EvaluationTap,
    PowerShot,
    SpinShot,
    CutShot,
    Swing,
    EvaluationTapLeft,
    EvaluationTapRight,
    Left,
    Right,
    Special,
    LeftFlick,
    RightFlick
};

/// Where the racket meets the ball in each shot motion of one character, relative to the player facing +z. A data
/// asset, "Parameter/Tabsin/ShotOffset/chr_<name>_shot_offset_data".
class TabsinPlayerShotOffsetData : public Asset {
public:
    struct ShotOffsetData {
        REFLECT_RECORD(FIELDS(animationHash, shotPos))
        int animationHash = 0;
        Vec3 shotPos{0};
    };

    REFLECT(TabsinPlayerShotOffsetData, Asset, FIELDS(shotOffsetDatas))

public:
    static std::string GetResourcePath(CharacterAlias::Id characterId);
    /// Zero for a motion without an entry.
    Vec3 GetShotOffsetPos(int animationHash) const;

    std::vector<ShotOffsetData> shotOffsetDatas;
};

/// One of the two players: the user (index 0, at the +z end) or the computer. It serves, runs to each ball inside
/// its area, returns it with a graded stroke, is knocked back or stunned, keeps its stamina and special gauges, and
/// celebrates or sulks at each point. Its control sets the input bits first in each frame.
class TabsinPlayer : public PlayerBase, public IReset {
    REFLECT(TabsinPlayer, PlayerBase,
            FIELDS(prevPower, speedDiff, latestSwingProbability, m_Tossed, m_Served, m_StateNumber, m_ReachGrade))

public:
    enum class State {
        Wait,
        FrontFormWait,
        ServeWait,
        ServeToss,
        ServeShot,
        RecieveWaitShotMethodInput,
        RecieveMissed,
        RecieveShot,
        RecieveAfter,
        HitBack,
        Move,
        Damage,
        Win,
        Lose
    };

    TabsinPlayer();
    ~TabsinPlayer() override;

    void RegisterEffects();
    void Reset() override;
    bool isReady() const { return m_IsReady; }

    State state() const { return m_State.currentState(); }
    TabsinPlayerControl& control() { return *m_Control; }
    Flags<TabsinPlayerStatus>& playerStatusBit() { return m_StatusBit; }
    const Flags<TabsinPlayerStatus>& playerStatusBit() const { return m_StatusBit; }
    Flags<TabsinInputStatus>& inputStatusBit() { return *m_InputStatusBit; }
    const TabsinCharacterParameter& characterParameter() const { return *m_CharacterParameter; }
    const TabsinAIParameter& aiParameter() const { return *m_AIParameter; }
    TabsinPlayerStaminaManager& staminaManager() { return m_StaminaManager; }
    const TabsinPlayerStaminaManager& staminaManager() const { return m_StaminaManager; }
    TabsinPlayerSpecialManager& specialManager() { return m_SpecialManager; }
    Ref<Transform> leftHandItemTransform() const { return m_LeftHandItemTransform; }
    /// The anchor that the stamina gauge follows.
    Ref<Transform> staminaAnchor() const { return m_StaminaAnchor; }
    Vec3 staminaUIPos() const;
    Vec3 forward() const { return m_OriginRot * Vec3(0, 0, 1); }
    Vec3 right() const { return m_OriginRot * Vec3(1, 0, 0); }
    Quat forwardRotation() const { return m_OriginRot; }
    Vec3 originPos() const { return m_OriginPos; }
    float shotStunTime() const { return m_ShotStunTimer.GetDecTime(); }
    bool isOpponentPlayer() const { return playerIndex() == 1; }
    bool isSpecial() const { return m_StatusBit.Test(TabsinPlayerStatus::Special); }

    bool IsPlayState() const;
    bool IsLoseStateByBallHit() const;
    bool IsShotableState() const;
    bool IsSPFireable() const;
    /// A computer, or every player while the development switch makes both computers.
    bool IsAI() const { return IsDrivenByCom(); }
    float GetAILevelRate() const;
    float GetAIServeTossStartDelay() const { return m_AIParameter->serveTossStartDelay.Lerp(GetAILevelRate()); }
    float GetAIStunDuration() const { return m_AIParameter->shotStunDuration.Lerp(GetAILevelRate()); }
    bool ContainsBallInColliderArea(const ColliderSetting& colliderSetting) const;
    bool ContainsBallInEvaluationArea(EvaluationType evaluationType) const;
    bool ContainsBallInSmashArea() const;
    /// The grade and power that a receive tap made now would give.
    const EvaluationData& CalcRecievePowerByCurrentInput();

    // The computer's draws.
    EvaluationType RandomEvaluationOnServe() const;
    EvaluationType RandomEvaluationOnRecieve() const;
    int RandomPower(EvaluationType grade) const;
    TabsinShotType RandomShotType();
    bool CalcSwing(TabsinShotType selectedShotType, TabsinShotType enemyShotType);

    void OnRequestMove(Vec3 movePos, State stateAfterMoved, float waitTime);
    void OnSetStamina(float rate);
    void OnIncrementStamina(float incrementAmount);
    void OnDecrementStamina(float decrementAmount);

    int prevPower = 0;
    float speedDiff = 0;
    int latestSwingProbability = 0;

private:
    Task OnInitialize() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    // What the messages of the match do to this player.
    void OnGameEnd(const GameEndMessage& end);
    /// False when the message is not this player's to pass on to its control.
    bool OnServeMessage(int id, const ServeMessage* serve);
    void OnAddPoint(const AddPointMessage& point);
    /// A message about this player's special.
    void OnSpecialMessage(int id);
    void StartSpecialProduction();
    void EndSpecialProduction();
    void RegisterStates();
    void InitializeAI();
    Ref<TabsinBall> ball() const;
    TabsinPlayer* opponent() const;

    // Motions.
    void ChangeAnimation(int hash, bool ignoreLinkState = false, float overrideMotionSpeed = -1,
                         float motionNormalizedTime = 0);
    void ChangeAnimationFixed(int hash, float fixedTime);
    float GetMotionSpeed(int hash) const { return m_CharacterParameter->TryGetMotionSpeed(hash); }
    void ChangeMotionSpeed(float speed);
    void CacheMotionMaxFrame(int hash);
    bool IsOverCurrentMotionFrame(int hash, int frame) const;
    bool IsCurrentMotion(int hash) const;
    bool IsCurrentMotionFinished(int hash) const;
    /// Seconds from a shot motion's start to its contact frame, at its speed.
    float ContactTime(int hash) const;
    void PlayEffect(const Ref<Fwk::EffectComponent>& effect) const;
    void StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate = false) const;
    void ChangeFacial(int facial) const;

    // The frame.
    /// The user steered by the keyboard (the debug page's `SoukiDan`), who walks by W, A, S and D and no longer runs
    /// to the ball by itself.
    bool IsSteeredByKeyboard() const;
    void UpdateKeyboardSteering();
    void UpdateFacing();
    void UpdateBodyHit();
    void UpdateReceiveTap();
    void UpdateStamina();
    void UpdateSpecial();
    void UpdateNeck();
    void OnStaminaChanged(float before);

    // Shot making.
    ShotData GetServeShotDataByCurrentInput();
    ShotData& GetReceiveShotDataByCurrentInput(const EvaluationData& evaluationData);
    RecieveResponse& OnShot(TabsinOrbitType orbitType);
    void OnCalcurateServeShot(const ShotData& shotData, ShotMessage& shotMessage);
    void OnCalcurateRecieveShot(const ShotData& shotData, RecieveResponse& recieveResponse, ShotMessage& shotMessage);
    Vec3 CalcMidPosByBallVelocity2Table(Vec3 from, Vec3 to) const;
    float CalcDistanceToEdge(Vec3 landingPos, Vec3 direction) const;
    float CalcSpeed(const TabsinRecieveOrbitParameter& currentParam, float powerRatio) const;
    Vec3 GetShotOffsetPos(int animationHash) const;
    void RandomShotVoice();
    bool IsRightOf(Vec3 target) const;

    // Serve, receive and movement.
    void OnOpponentShot(const ShotMessage& shot);
    void TransitionRecieveMissedState(State missedAfterState, int shotMotionHash);
    void TransitionRecieveWaitShotMethodInputState(const EvaluationData& evaluationData, int formMotionHash);
    void WhiffByBall(State after);

    void StateWaitEnter();
    void StateFrontFormWaitEnter();
    void StateFrontFormWaitUpdate();
    void StateServeWaitEnter();
    void StateServeWaitUpdate();
    void StateServeTossEnter();
    void StateServeTossUpdate();
    void StateServeShotEnter();
    void StateServeShotUpdate();
    void StateRecieveWaitShotMethodInputUpdate();
    void StateRecieveMissedUpdate();
    void StateRecieveShotEnter();
    void StateRecieveShotUpdate();
    void StateRecieveAfterUpdate();
    void StateHitBackEnter();
    void StateHitBackUpdate();
    void StateHitBackExit();
    void StateMoveEnter();
    void StateMoveUpdate();
    void StateMoveExit();
    void StateDamageEnter();
    void StateDamageUpdate();
    void StateWinEnter();
    void StateWinUpdate();
    void StateLoseEnter();
    void StateLoseUpdate();

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<TabsinPlayerControl> m_Control;
    Flags<TabsinPlayerStatus> m_StatusBit;
    Flags<TabsinInputStatus>* m_InputStatusBit = nullptr;
    TabsinPlayerStaminaManager m_StaminaManager;
    TabsinPlayerSpecialManager m_SpecialManager;
    const TabsinCharacterParameter* m_CharacterParameter = nullptr;
    const TabsinAIParameter* m_AIParameter = nullptr;
    /// The computer's own copy, whose draws are prepared for its level.
    std::unique_ptr<TabsinAIParameter> m_AIState;
    Ref<Transform> m_LeftHandItemTransform, m_PosCenterTransform, m_StaminaAnchor;
    Ref<GameObject> m_Head, m_Spine;
    Vec3 m_OriginPos{0};
    Quat m_OriginRot{1, 0, 0, 0};
    ShotData m_CurrentShotData;
    int m_CurrentMotionHash = 0;
    float m_CurrentMotionSpeed = 1;
    int m_TempMotionHash = 0;
    float m_TempMotionNormalizedTime = 0, m_TempMotionSpeed = 1;
    ShotMessage m_CachedShotMessage;
    ShotData m_CachedShotData;
    EvaluationData m_CachedEvaluationData;
    RecieveResponse m_CachedRecieveResponse;
    Ref<Fwk::EffectComponent> m_SweatEffect, m_HitBackEffect, m_SPEffect, m_SPMaxEffect, m_SPEndEffect, m_BikkuriEffect;
    Ref<TabsinWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<TabsinParameter> m_Parameter;
    std::shared_ptr<TabsinPlayerShotOffsetData> m_ShotOffsetData;
    Timer m_ShotTimer;
    std::map<int, float> m_MotionMaxFrameTable;
    RandomWeightChoicer<EvaluationBit> m_EvaluationChoicerOnServe, m_EvaluationChoicerOnRecieve;
    bool m_Tossed = false;
    float m_ServeShotJustTime = 0;
    bool m_ServeInput = false;
    bool m_Served = false;
    EvaluationData m_EvaluationData;
    int m_MissedShotMotionHash = 0;
    State m_MissedAfterState = State::FrontFormWait;
    Timer m_ShotWaitTimer;
    bool m_IsChangeShotMotion = false;
    bool m_IgnoreShotMotion = false;
    bool m_ShotMade = false;
    Vec3 m_CorrectPos{0};
    Vec3 m_ShotWaitStartPos{0};
    Timer m_ShotStunTimer, m_HitBackTimer;
    float m_HitBackDistance = 0;
    Vec3 m_HitBackDirection{0}, m_HitBackBeforePos{0};
    Timer m_MoveWaitTimer;
    Vec3 m_MoveRequestPos{0}, m_Direction{0};
    State m_StateAfterMoved = State::FrontFormWait;
    float m_Distance = 0, m_Movement = 0;
    bool m_IsDamageEnd = false;
    bool m_IsReady = false;
    /// For the debug view and the tests: the state, and the best timing area that holds the ball now (4 for none).
    int m_StateNumber = 0;
    int m_ReachGrade = 4;
    Fwk::CRI::AudioHandlePtr m_FootStep;
};

}  // namespace App::Sports::Tabsin
