#pragma once

#include "app/data/timer.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/gymtrn/gymtrn_level_time.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_status.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Gymtrn {

class GymtrnPlayerControl;
class GymtrnWork;

/// The performer: it takes off from the bed, rises on a curve while it plays the plan's motions, hangs at the top,
/// falls while the next list is entered, lands and is graded, until the time is up and it strikes its closing pose.
class GymtrnPlayer : public PlayerBase {
    REFLECT(GymtrnPlayer, PlayerBase,
            FIELDS(m_StateName, m_ExpectedInput, m_IsInputOpen, m_InputCombo, m_Evaluation, m_AisacVolume))

public:
    enum class State {
        Ready,
        StartAction,
        Rising,
        Flight,
        Falling,
        Landing,
        InputConfirmation,
        WaitSpPerformance,
        FinishAction
    };

    void PlayAuraEffect();
    void StopAuraEffect();
    void PlayLevelUp();
    void SetPlanLevel(int level) { m_LevelManager.SetSelectPlanLevel(level); }
    const GymtrnParameter::Character& GetAbilityParam() const;

    Ref<GameObject> rootObject() const { return m_RootObject; }
    Ref<Transform> playerTransform() const { return m_RootObject ? m_RootObject->transform() : nullptr; }
    GymtrnPlayerStatus& playerStatusBit() { return m_StatusBit; }
    const GymtrnPlayerStatus& playerStatusBit() const { return m_StatusBit; }
    const Fwk::AnimatorSimple& animator() const { return m_Animator; }
    const std::shared_ptr<GymtrnPlayerControl>& control() const { return m_Control; }
    State state() const { return m_State.currentState(); }
    int playLevel() const { return m_LevelManager.playLevel(); }
    bool isLevelUpNext() const { return m_LevelManager.isLevelUpNext(); }
    GymtrnPlayLevelManager& levelManager() { return m_LevelManager; }
    bool isInitialized() const { return m_IsInitialized; }

private:
    Task OnInitialize() override;
    void OnRelease() override;
    void OnDestroy() override;
    void RemoveCreated();
    void OnPlayerUpdate() override;
    void OnPlayerLateUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    Task CreateEffects();
    void UpdateMove();
    void UpdateTrampoline();
    void FrameRisingEffects();
    void Land();
    void StartCurve(Vec3 origin, float time);
    static void PlayEffect(const Ref<Fwk::EffectComponent>& effect);
    static void StopEffect(const Ref<Fwk::EffectComponent>& effect);
    void SetFacial(CharacterFacialController::FacialType type);
    void UpdateBotView();

    void StateReadyEnter();
    void StateReadyUpdate();
    void StateStartActionEnter();
    void StateStartActionUpdate();
    void StateRisingEnter();
    void StateRisingUpdate();
    void StateRisingExit();
    void StateFlightEnter();
    void StateFlightUpdate();
    void StateFlightExit();
    void StateFallingEnter();
    void StateFallingUpdate();
    void StateLandingEnter();
    void StateLandingUpdate();
    void StateWaitSpPerformanceEnter();
    void StateFinishActionEnter();
    void StateFinishActionUpdate();

    const GymtrnParameter::CommonSetting& common() const;

    Fwk::StateMachine<State> m_State;
    std::shared_ptr<GymtrnPlayerControl> m_Control;
    GymtrnPlayerStatus m_StatusBit;
    Ref<GymtrnWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<GymtrnParameter> m_Parameter;
    Vec3 m_StartPosition{0};
    bool m_IsInitialized = false;
    bool m_IsUpdateMove = false;
    /// Whether a curve has begun since the routine started; the first take-off has none to continue.
    bool m_HasCurve = false;
    Vec3 m_OldPosition{0};
    Vec3 m_Velocity{0};
    Vec3 m_TrampolinVelocity{0, -0.018f, 0};
    float m_JumpTime = 0;
    Vec3 m_JumpStartPosition{0};
    GymtrnPlayLevelManager m_LevelManager;
    Fwk::GameObjectOrganizer::HandlePtr m_RootHandle;
    Ref<GameObject> m_RootObject;
    Timer m_WaitTimer;
    Ref<Transform> m_BoneRoot;
    /// Played as the fall begins.
    Ref<Fwk::EffectComponent> m_SelectionEffectComponent;
    /// Speed lines, from the moment the bed catches the performer until his rise reaches its top; framed as the stars
    /// are, at his sides and a little behind him.
    Ref<Fwk::EffectComponent> m_TakeOffEffectComponent;
    /// Played through a rise after a Great (0) or a Perfect (1) landing: stars that ring the performer, held midway
    /// between his hips and his head and across the camera's line of sight, so that they frame the skill in any pose.
    std::array<Ref<Fwk::EffectComponent>, 2> m_RisingEffectComponent;
    Ref<Transform> m_Hips, m_Head;
    /// Selection, take-off, the two rising effects, and the input success that the work hands to the input check.
    std::array<Fwk::GameObjectOrganizer::HandlePtr, 5> m_EffectHandles;
    int m_Evaluation = -1;
    float m_AisacVolume = 0.4f;
    /// One is called at each landing that is not a miss.
    std::array<VoiceAlias::Id, 5> commandRandomVoices{VoiceAlias::Id::ACTION01, VoiceAlias::Id::ACTION02,
                                                      VoiceAlias::Id::ACTION03, VoiceAlias::Id::ACTION04,
                                                      VoiceAlias::Id::ACTION05};

    /// What a watcher of the play reads: the state's name, the gesture expected now, whether a list is open, and the
    /// gestures made in a row in it since the last miss.
    std::string m_StateName;
    int m_ExpectedInput = -1;
    bool m_IsInputOpen = false;
    int m_InputCombo = 0;
};

}  // namespace App::Sports::Gymtrn
