#pragma once

#include "app/sports/common/player/player_base.h"
#include "app/sports/shotrn/shotrn_effect_organizer.h"
#include "app/sports/shotrn/shotrn_match_data.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Shotrn {

class ShotrnPlayer;
class ShotrnWork;
struct ShotrnPlayerInputParameter;

/// A set of bits over an enumeration of bit numbers.
template <class Bit>
class ShotrnBits {
public:
    void Initialize() { m_bit = 0; }
    void Set(Bit bit) { m_bit |= LeftShift(bit); }
    void Reset(Bit bit) { m_bit &= ~LeftShift(bit); }
    void SetFlag(Bit bit, bool on) { on ? Set(bit) : Reset(bit); }
    bool Test(Bit bit) const { return (m_bit & LeftShift(bit)) != 0; }
    static int32_t LeftShift(Bit bit) { return int32_t(1u << (static_cast<uint32_t>(bit) % 32u)); }
    int32_t bits() const { return m_bit; }

private:
    int32_t m_bit = 0;
};

/// This tick's input: the finger down or held, lifted, or lifted over the reset button.
struct ShotrnInputStatusBits {
    enum class Bit { None, Aim, ShotOrReload, ReloadAndResetAim };
};
class ShotrnInputStatus : public ShotrnBits<ShotrnInputStatusBits::Bit>, public ShotrnInputStatusBits {};

struct ShotrnPlayerStatusBits {
    enum class Bit { None, SpecialMoment, ForceReload };
};
class ShotrnPlayerStatus : public ShotrnBits<ShotrnPlayerStatusBits::Bit>, public ShotrnPlayerStatusBits {};

/// The rifle in the shooter's hand: a magazine of two or three, and the muzzle where its flashes play.
class ShotrnRifle : public Component {
    REFLECT(ShotrnRifle, Component, FIELDS(m_CurrentRifleNum, m_MaxBullet))

public:
    void Setup(float maxRange, int maxBullet);
    /// Takes a bullet, unless `free` or the bullets are endless.
    void Shot(bool free);
    void Reload() { m_CurrentRifleNum = m_MaxBullet; }
    void SetEmpty() { m_CurrentRifleNum = 0; }
    int currentRifleNum() const { return m_CurrentRifleNum; }
    int maxBullet() const { return m_MaxBullet; }
    bool isBulletEmpty() const { return m_CurrentRifleNum < 1; }
    bool isBulletFull() const { return m_CurrentRifleNum == m_MaxBullet; }
    Ref<Transform> muzzleHead() const { return m_MuzzleHead ? m_MuzzleHead : transform(); }

private:
    void OnCreate() override;

    Ref<Transform> m_MuzzleHead;
    int m_CurrentRifleNum = 0;
    float m_MaxRange = 0;
    int m_MaxBullet = 0;
};

/// Reads the user's first finger into the input bits and the tick's drag.
class ShotrnPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };

    explicit ShotrnPlayerControl(ShotrnPlayer& player);
    void Update();
    void RecieveMessage(const MessageData& data);
    /// The input guide's rule: which messages allow it and the reset button, and which forbid them.
    void ApplyInputNaviRule(int messageId);

    ShotrnInputStatus& inputStatusBit() { return m_InputStatusBit; }
    Vec2 InputTouchDelta() const { return m_InputTouchDelta; }

private:
    void UpdateUser();
    void UpdateKeyboardInput();

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    Vec2 m_InputTouchDelta{0};
    bool m_DeactiveInputNaviTarget = true;
    bool m_OpendInputNaviTarget = false;
    Vec3 m_PrevMousePos{0};
    ShotrnPlayer& m_Player;
    ShotrnInputStatus m_InputStatusBit;
};

/// The user's shooter: turns under the fixed reticle while a finger drags, fires as it lifts, reloads by itself or
/// over the reset button, and in the special marks what passes under the reticle and hits it all at once.
class ShotrnPlayer : public PlayerBase {
    REFLECT(ShotrnPlayer, PlayerBase, FIELDS(m_EulerAngles, m_StateName, m_Bullets))

public:
    enum class State { Wait, RifleUp, RifleDown, Aim, Shot, Reload, BeginSpecial, SpecialAim, SpecialShot };
    using HitResult = ShotrnHitResult;

    struct AnimationStateName {
        static constexpr const char* WAIT_LOOP = "Cam_tav_shodt0_khn_00_00_loop_Q8";
        static constexpr const char* RIFLE_UP = "Cam_tav_shodt0_khn_00_02_Q8";
        static constexpr const char* RIFLE_DOWN = "Cam_tav_shodt0_khn_00_01_Q8";
        static constexpr const char* SETUP_LOOP = "Cam_tav_shodt0_khn_01_00_loop_Q8";
        static constexpr const char* SHOT = "Cam_tav_shodt0_sho_00_00_Q8";
        static constexpr const char* RELOAD = "Cam_tav_shodt0_sho_01_00_Q8";
    };

    ShotrnPlayer();
    ~ShotrnPlayer() override;

    Ref<ShotrnRifle> AttachRifleComponent();
    void HitTarget(const HitResult& hitResult);
    void ForceChangeSPState();
    void ForceChangeSpecialState();
    void OnDamage();
    void OnEndSpecial();

    ShotrnPlayerControl& control() { return *m_Control; }
    ShotrnPlayerStatus& playerStatusBit() { return m_StatusBit; }
    State state() const { return m_State.currentState(); }
    Ref<ShotrnRifle> rifle() const { return m_Rifle; }
    bool isSPState() const { return state() == State::SpecialAim || state() == State::SpecialShot; }
    /// Degrees of pitch and yaw that a tick's drag of `pixels` turns the aim. The pixels count as a sixtieth of a
    /// second whatever the frame rate, so one gesture turns as far at 30 frames a second as at 60.
    static Vec3 DragTurn(Vec2 pixels, const ShotrnPlayerInputParameter& input);

    Callback<int> onShot;
    Callback<> onSpecialShot;
    Callback<int> onReload;
    Callback<> onReloadEnter;
    Callback<> onReloadEnd;

private:
    Task OnInitialize() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnRelease() override;

    void RotateUpdate();
    /// Limits the angles and sets the rotation, without roll.
    void ApplyAngles(Vec3 euler);
    void OnResetAim();
    void UpdateAim();
    void UpdateSpecialAim();
    void FillMagazine();
    void PlayEffectAtMuzzle(EffectTable::ID id, float advance);
    void PlayVoiceOf(ShotrnVoiceOrganizer::VoiceCategory category);
    void Play(const char* state, float startTime = 0) { m_Animator.ChangeState(state, startTime); }
    bool Finished(const char* state) const { return m_Animator.IsCurrentStateFinish(state); }
    void SetSpeed(float speed);
    CharacterAlias::Id character() const { return characterId(); }

    void StateWaitEnter();
    void StateRifleUpEnter() { Play(AnimationStateName::RIFLE_UP); }
    void StateRifleUpUpdate();
    void StateRifleDownEnter() { Play(AnimationStateName::RIFLE_DOWN); }
    void StateRifleDownUpdate();
    void StateAimEnter() { Play(AnimationStateName::SETUP_LOOP); }
    void StateAimUpdate() { UpdateAim(); }
    void StateShotEnter();
    void StateShotUpdate();
    void StateShotExit() { SetSpeed(1); }
    void StateReloadEnter();
    void StateReloadUpdate();
    void StateReloadExit() { SetSpeed(1); }
    void StateBeginSpecialEnter();
    void StateBeginSpecialExit();
    void StateSpecialAimEnter() { Play(AnimationStateName::SETUP_LOOP); }
    void StateSpecialAimUpdate() { UpdateSpecialAim(); }
    void StateSpecialShotEnter();
    void StateSpecialShotUpdate();
    void StateSpecialShotExit() { SetSpeed(1); }

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<ShotrnPlayerControl> m_Control;
    ShotrnPlayerStatus m_StatusBit;
    Vec3 m_EulerAngles{0};
    Vec3 m_OffsetEulerAngles{0, 180, 0};
    Quat m_TempRotation{1, 0, 0, 0};
    Quat m_InitialRotation{1, 0, 0, 0};
    Ref<ShotrnWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<ShotrnParameter> m_Parameter;
    Ref<ShotrnRifle> m_Rifle;
    std::unique_ptr<ShotrnVoiceOrganizer> m_VoiceOrganizer;
    std::string m_StateName;
    int m_Bullets = 0;
};

}  // namespace App::Sports::Shotrn
