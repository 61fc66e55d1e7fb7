/*
 * Turns touches into a shooter's aiming, firing and reloading. On each tick the control rewrites a
 * set of input bits and a drag distance, and the shooter's state machine then reads them to turn
 * the body or change state, so the control has to run first. The rifle holds the bullet count that
 * decides between a shot and a reload, and callbacks report shots and reloads to whoever bound
 * them. Match messages drive the larger changes: raising and lowering the rifle, leaving the
 * special, and blocking the on-screen input guide. Shooters without a rifle ignore those messages.
 */
#include "app/sports/shotrn/shotrn_player.h"

#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/shotrn/shotrn_debug_menu.h"
#include "app/sports/shotrn/shotrn_layout.h"
#include "app/sports/shotrn/shotrn_target_organizer.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "engine/animation/animator.h"
#include "engine/core/promised.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnRifle);
REGISTER(ShotrnPlayer);

namespace {

using Input = ShotrnInputStatus::Bit;
using Name = ShotrnPlayer::AnimationStateName;
/// A drag turns the aim by the same angle at any frame rate: each tick's pixels count as a sixtieth of a second.
constexpr float DRAG_SECONDS = 1.0f / 60;
// In pixels; a drag no longer than this leaves the rotation untouched.
constexpr float MIN_DRAG = 0.001f;

/// An angle of [0, 360) as one about 0, so that limits below 0 can be met.
float Signed(float degrees) {
    // 350 becomes -10, while 180 itself stays 180.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

// The rifle --------------------------------------------------------------------------------------------------------

void ShotrnRifle::OnCreate() {
    // The rifle's model needs a descendant of this name, since the muzzle flashes take their
    // position and rotation from it.
    m_MuzzleHead = transform()->FindDescendant("rifle_eff");
}

void ShotrnRifle::Setup(float maxRange, int maxBullet) {
    m_MaxRange = maxRange;
    m_MaxBullet = maxBullet;
    Reload();
}

void ShotrnRifle::Shot(bool free) {
    // Free shots and the debug setting leave the count alone. Otherwise it falls by one and stops
    // at 0, so firing an empty rifle can't make it negative.
    if (free || ShotrnDebugPage().bulletInfinity()) return;
    m_CurrentRifleNum = std::max(m_CurrentRifleNum - 1, 0);
}

// The control ------------------------------------------------------------------------------------------------------

ShotrnPlayerControl::ShotrnPlayerControl(ShotrnPlayer& player) : m_Player(player) {
    m_InputStatusBit.Initialize();
    m_ComAi.Add(ComAi::None);
    m_ComAi.Add(ComAi::Start);
    // The AI rests in None. It is started only when the control enters Com below, so a user's
    // shooter never runs it.
    m_ComAi.ChangeState(ComAi::None);
    m_Control.Add(Control::User, {}, Unowned([this] { UpdateUser(); }), {});
    m_Control.Add(Control::Com, Unowned([this] { m_ComAi.ChangeState(ComAi::Start); }),
                  Unowned([this] { m_ComAi.Update(); }), {});
    // The choice is made once, at construction, so the player must already know whether it is the
    // user's.
    m_Control.ChangeState(player.IsUser() ? Control::User : Control::Com);
}

void ShotrnPlayerControl::Update() {
    // Input lives for one tick. Without this clearing, a single release of the finger would fire
    // again on every later tick.
    m_InputStatusBit.Initialize();
    m_InputTouchDelta = Vec2(0);
    m_Control.Update();
}

void ShotrnPlayerControl::RecieveMessage(const MessageData& data) {
    ApplyInputNaviRule(data.id);
}

// Keeps the flag that blocks the input guide: lifted once the start announcement or the special's
// opening is over, set when the game ends or that opening begins. Other messages leave it as it
// was.
void ShotrnPlayerControl::ApplyInputNaviRule(int messageId) {
    switch (messageId) {
        case ShotrnMessageId::GameStartAnnounceEnd:
        case ShotrnMessageId::ExitPlayerSpecialProduction: m_DeactiveInputNaviTarget = false; break;
        case ShotrnMessageId::GameEnd:
        case ShotrnMessageId::EnterPlayerSpecialProduction: m_DeactiveInputNaviTarget = true; break;
        default: break;
    }
}

void ShotrnPlayerControl::UpdateUser() {
    if (!ShotrnWork::isInstance() || ShotrnDebugPage().inputPCMode()) return;
    const auto layout = ShotrnWork::instance().uiOrganizer().layout;
    // Without the layout or its guide the tick is dropped, and the bits stay as Update cleared
    // them, so the shooter sees no input.
    if (!layout || !Promised(layout->inputNaviTarget(), this)) return;
    const auto navi = layout->inputNaviTarget();
    const auto reset = layout->resetButton();
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    using Type = Fwk::InputOrganizer::Type;
    // Opens the guide unless it is blocked or already marked as opened, and returns true only on
    // the tick that opens it.
    const auto showNavi = [&] {
        if (m_DeactiveInputNaviTarget || m_OpendInputNaviTarget) return false;
        navi->SetActive(true);
        navi->Open();
        m_OpendInputNaviTarget = true;
        return true;
    };
    if (input.Is(Type::TouchDown)) {
        m_InputStatusBit.Set(Input::Aim);
        m_InputTouchDelta = input.GetTouchDelta();
        navi->SetActive(false);
    } else if (input.Is(Type::Touch)) {
        m_InputStatusBit.Set(Input::Aim);
        // The reset button is offered while a touch is held, but not while the guide is blocked.
        if (!m_DeactiveInputNaviTarget && reset) reset->SetActive(true);
        m_InputTouchDelta = input.GetTouchDelta();
    } else if (input.Is(Type::TouchUp)) {
        m_InputStatusBit.Set(Input::ShotOrReload);
        showNavi();
        // A release on the button sets both bits. The aiming states test ReloadAndResetAim before
        // ShotOrReload, so such a release resets the aim without firing. The button is hidden only
        // after its area has been tested.
        if (reset && reset->IsInside(input.GetTouchUpPosition())) m_InputStatusBit.Set(Input::ReloadAndResetAim);
        if (reset) reset->SetActive(false);
        m_OpendInputNaviTarget = true;
    } else {
        if (reset) reset->SetActive(false);
        if (showNavi()) m_InputStatusBit.Set(Input::None);
    }
}

void ShotrnPlayerControl::UpdateKeyboardInput() {
    // A development path: the mouse's movement aims and the Z key fires. No control state runs it.
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const Vec3 mouse(input.GetTouchPosition(), 0);
    m_InputTouchDelta = Vec2(mouse - m_PrevMousePos);
    m_PrevMousePos = mouse;
    m_InputStatusBit.Set(Input::Aim);
}

// The shooter ------------------------------------------------------------------------------------------------------

ShotrnPlayer::ShotrnPlayer() = default;
ShotrnPlayer::~ShotrnPlayer() = default;

Task ShotrnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    if (facialController()) facialController()->ChangeFacial(CharacterFacialController::FacialType::Fight);
    m_Work = &ShotrnWork::instance();
    // An index beyond the player list leaves this shooter unlisted, but the rest of the setup
    // still runs.
    if (static_cast<size_t>(playerIndex()) < m_Work->player.size())
        m_Work->player[static_cast<size_t>(playerIndex())] = this;
    m_Control = std::make_unique<ShotrnPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    // ApplyAngles reads both the parameter and the offset, so they must be set before it is
    // called.
    m_Parameter = m_Work->parameter;
    // The aim's limits are counted from this facing: a horizontal range of -40 to 40 allows a yaw
    // of 140 to 220.
    m_OffsetEulerAngles = {0, 180, 0};
    ApplyAngles(transform()->eulerAngles());
    // Taken after the clamp, so the rotation that a reset returns to already lies within the
    // limits.
    m_InitialRotation = transform()->rotation();
    m_VoiceOrganizer = std::make_unique<ShotrnVoiceOrganizer>();
    ActiveItem();
    m_StatusBit.Initialize();
    // Wait has no update, so the shooter stays there until a message such as GameStart moves it
    // on.
    ADD_STATES(m_State, (Wait, Enter), (RifleUp, Enter, Update), (RifleDown, Enter, Update), (Aim, Enter, Update),
               (Shot, Enter, Update, Exit), (Reload, Enter, Update, Exit), (BeginSpecial, Enter, Exit),
               (SpecialAim, Enter, Update), (SpecialShot, Enter, Update, Exit));
    m_State.ChangeState(State::Wait);
}

void ShotrnPlayer::OnPlayerUpdate() {
    // The control goes first so that the state acts on this tick's touch and not on the previous
    // one.
    if (m_Control) m_Control->Update();
    m_State.Update();
    m_StateName = EnumName(m_State.currentState());
    m_Bullets = m_Rifle ? m_Rifle->currentRifleNum() : 0;
}

void ShotrnPlayer::OnRelease() {
    // Drops the bound callbacks so that a released shooter no longer holds or calls what its
    // listeners gave it.
    onShot = {};
    onSpecialShot = {};
    onReload = {};
    onReloadEnter = {};
    onReloadEnd = {};
    if (m_VoiceOrganizer) m_VoiceOrganizer->Release();
    m_VoiceOrganizer.reset();
}

void ShotrnPlayer::OnRecieveMessage(MessageData& data) {
    // Only the user's shooter has a rifle; the others take no part.
    if (!m_Rifle) return;
    switch (data.id) {
        case ShotrnMessageId::GameStart: m_State.ChangeState(State::RifleUp); break;
        case ShotrnMessageId::GameEnd: m_State.ChangeState(State::RifleDown); break;
        // Only noted here and acted on in UpdateAim, so a request that arrives during a shot
        // doesn't cut it off but waits until the shooter aims again.
        case ShotrnMessageId::ForceReload: m_StatusBit.Set(ShotrnPlayerStatus::Bit::ForceReload); break;
        case ShotrnMessageId::ExitPlayerSpecial: OnEndSpecial(); break;
        case ShotrnMessageId::DecreaseLife: OnDamage(); break;
        case ShotrnMessageId::DoubleHit: FillMagazine(); break;
        default: break;
    }
    if (m_Control) m_Control->ApplyInputNaviRule(data.id);
}

void ShotrnPlayer::OnEndSpecial() {
    // The special leaves the magazine empty: the shooter reloads before its next shot.
    if (const Ref<Fwk::EffectComponent> aura = m_Work->effectOrganizer.GetSPEffect(character())) aura->Stop();
    m_Rifle->SetEmpty();
    m_State.ChangeState(State::Reload);
}

// Takes the rifle from the shooter's item slot, reusing a component already on the item and adding
// one otherwise. A missing slot or object throws, so the result is never null for lack of an item.
Ref<ShotrnRifle> ShotrnPlayer::AttachRifleComponent() {
    if (itemInfo().size() <= ShotrnWork::ItemIndex || !itemInfo()[ShotrnWork::ItemIndex].gameObject)
        throw DataError("the shooter holds no rifle");
    const Ref<GameObject> item = itemInfo()[ShotrnWork::ItemIndex].gameObject;
    m_Rifle = item->GetComponent<ShotrnRifle>();
    if (!m_Rifle) m_Rifle = item->AddComponent<ShotrnRifle>();
    return m_Rifle;
}

void ShotrnPlayer::HitTarget(const HitResult& hitResult) {
    // During the special this refill is skipped, since special shots use no bullets.
    if (hitResult.success && hitResult.maxAmmo && !isSPState()) FillMagazine();
}

// Refills at once, without the reload state or its animation. Only onReload is called, so
// listeners to the start and end of a reload hear nothing.
void ShotrnPlayer::FillMagazine() {
    if (!m_Rifle) return;
    m_Rifle->Reload();
    onReload(m_Rifle->currentRifleNum());
}

void ShotrnPlayer::ForceChangeSPState() {
    if (!isSPState()) m_State.ChangeState(State::BeginSpecial);
}

void ShotrnPlayer::ForceChangeSpecialState() {
    if (!isSPState()) m_State.ChangeState(State::SpecialAim);
}

void ShotrnPlayer::OnDamage() {
    PlayVoiceOf(ShotrnVoiceOrganizer::VoiceCategory::Damage);
}

void ShotrnPlayer::PlayVoiceOf(ShotrnVoiceOrganizer::VoiceCategory category) {
    if (m_VoiceOrganizer) PlayVoice(m_VoiceOrganizer->PlayVoice(category));
}

void ShotrnPlayer::SetSpeed(float speed) {
    if (m_Animator.animator()) m_Animator.ChangeSpeed(speed);
}

// Brings a requested rotation within the aim's limits and applies it with no roll. The pitch is
// made signed first: with limits of -20 to 20, 350 counts as -10 and is kept, where the raw value
// would be clamped to 20.
void ShotrnPlayer::ApplyAngles(Vec3 euler) {
    const ShotrnPlayerInputParameter& input = m_Parameter->playerInputParameter;
    const float pitch =
        std::clamp(Signed(euler.x), input.minYAngle + m_OffsetEulerAngles.x, input.maxYAngle + m_OffsetEulerAngles.x);
    float yaw = euler.y;
    // One full turn is enough for the angles that arrive here: -170 becomes 190, which can be
    // compared with limits lying around 180.
    if (yaw < 0) yaw += 360;
    yaw = std::clamp(yaw, input.minXAngle + m_OffsetEulerAngles.y, input.maxXAngle + m_OffsetEulerAngles.y);
    // The clamped angles are stored, not the requested ones. Dragging on past a limit therefore
    // builds up nothing that would have to be dragged back.
    m_EulerAngles = {pitch, yaw, 0};
    transform()->SetRotation(Euler(m_EulerAngles.x, m_EulerAngles.y, 0));
}

void ShotrnPlayer::RotateUpdate() {
    const Vec2 delta = m_Control ? m_Control->InputTouchDelta() : Vec2(0);
    if (glm::length(delta) <= MIN_DRAG) return;
    // Adds to the stored angles rather than reading them back from the transform, which avoids a
    // round trip through a quaternion.
    ApplyAngles(m_EulerAngles + DragTurn(delta, m_Parameter->playerInputParameter));
}

// Moving up or down the screen changes the pitch, and moving sideways changes the yaw. Without an
// inverse flag the sign is negative: 60 pixels sideways at a rate of 0.5 give -0.5 degrees, since
// 60 pixels times a sixtieth is 1.
Vec3 ShotrnPlayer::DragTurn(Vec2 pixels, const ShotrnPlayerInputParameter& input) {
    const float vertical = input.inverseInputVertical ? 1.0f : -1.0f;
    const float horizontal = input.inverseInputHorizontal ? 1.0f : -1.0f;
    return {DRAG_SECONDS * pixels.y * vertical * input.rotRateHorizontal,
            DRAG_SECONDS * pixels.x * horizontal * input.rotRateVertical, 0};
}

void ShotrnPlayer::OnResetAim() {
    ApplyAngles(ToEuler(m_InitialRotation));
}

// The checks run in order of priority: reset, forced reload, then the trigger. The drag turns the
// aim only when none of them acts, so the aim doesn't shift on the tick that fires.
void ShotrnPlayer::UpdateAim() {
    const ShotrnInputStatus& input = m_Control->inputStatusBit();
    if (input.Test(Input::ReloadAndResetAim)) {
        OnResetAim();
        if (!m_Rifle->isBulletFull()) m_State.ChangeState(State::Reload);
        return;
    }
    if (m_StatusBit.Test(ShotrnPlayerStatus::Bit::ForceReload)) {
        // Cleared even when the magazine is full, so an unneeded request isn't kept for after the
        // next shot.
        m_StatusBit.Reset(ShotrnPlayerStatus::Bit::ForceReload);
        if (!m_Rifle->isBulletFull()) {
            m_State.ChangeState(State::Reload);
            return;
        }
    }
    if (input.Test(Input::ShotOrReload)) {
        m_State.ChangeState(m_Rifle->currentRifleNum() >= 1 ? State::Shot : State::Reload);
        return;
    }
    RotateUpdate();
}

void ShotrnPlayer::UpdateSpecialAim() {
    // Turning comes first, so the marking below works with this tick's aim.
    RotateUpdate();
    const ShotrnInputStatus& input = m_Control->inputStatusBit();
    // Returns before the trigger test, because a release on the reset button also carries
    // ShotOrReload. There is no reload here and no look at the bullet count.
    if (input.Test(Input::ReloadAndResetAim)) {
        OnResetAim();
        return;
    }
    if (input.Test(Input::Aim) && m_Work->targetOrganizer) m_Work->targetOrganizer->MightMarkAllTarget();
    if (input.Test(Input::ShotOrReload)) m_State.ChangeState(State::SpecialShot);
}

// Places the effect at the muzzle as it stands now and plays it, moving it ahead by the given time
// if that is above 0. Without the effect or a rifle nothing happens.
void ShotrnPlayer::PlayEffectAtMuzzle(EffectTable::ID id, float advance) {
    const Ref<Fwk::EffectComponent> effect = m_Work->effectOrganizer.GetEffect(id);
    if (!effect || !m_Rifle) return;
    const Ref<Transform> muzzle = m_Rifle->muzzleHead();
    effect->transform()->SetPosition(muzzle->position());
    effect->transform()->SetRotation(muzzle->rotation());
    effect->Play();
    if (advance > 0) effect->Simulate(advance);
}

void ShotrnPlayer::StateWaitEnter() {
    Play(Name::WAIT_LOOP);
    // Also discards a forced reload that was still pending.
    m_StatusBit.Initialize();
}

void ShotrnPlayer::StateRifleUpUpdate() {
    if (Finished(Name::RIFLE_UP)) m_State.ChangeState(State::Aim);
    // The aim already follows the drag while the rifle is being raised, although firing has to
    // wait for Aim.
    RotateUpdate();
}

void ShotrnPlayer::StateRifleDownUpdate() {
    if (Finished(Name::RIFLE_DOWN)) m_State.ChangeState(State::Wait);
}

void ShotrnPlayer::StateShotEnter() {
    PlayEffectAtMuzzle(EffectTable::ID::SHOTRN_MUZZLE_FLASH_NORMAL, 0);
    Play(Name::SHOT);
    SetSpeed(m_Parameter->playerParameter.GetShotAnimationScale(character()));
    // The bullet is taken before the callback, which therefore gets what is left: with 5 loaded it
    // reports 4.
    m_Rifle->Shot(false);
    onShot(m_Rifle->currentRifleNum());
}

void ShotrnPlayer::StateShotUpdate() {
    // After the last bullet the reload begins by itself, without another touch.
    if (Finished(Name::SHOT)) m_State.ChangeState(m_Rifle->currentRifleNum() < 1 ? State::Reload : State::Aim);
    RotateUpdate();
}

void ShotrnPlayer::StateReloadEnter() {
    Play(Name::RELOAD);
    SetSpeed(m_Parameter->playerParameter.GetReloadAnimationScale(character()));
    onReloadEnter();
}

void ShotrnPlayer::StateReloadUpdate() {
    if (Finished(Name::RELOAD)) {
        // The bullets come back only when the animation has finished, so a reload that is broken
        // off fills nothing. The magazine is filled before the callbacks report it.
        m_Rifle->Reload();
        m_State.ChangeState(State::Aim);
        onReload(m_Rifle->maxBullet());
        onReloadEnd();
        PlayVoiceOf(ShotrnVoiceOrganizer::VoiceCategory::Reload);
    }
    RotateUpdate();
}

void ShotrnPlayer::StateBeginSpecialEnter() {
    // The opening is shown from the starting pose, and the exit puts this rotation back. The
    // stored aim angles aren't touched, so the next drag goes on from where the player was aiming.
    m_TempRotation = transform()->rotation();
    transform()->SetRotation(m_InitialRotation);
    if (facialController()) facialController()->ChangeFacial(CharacterFacialController::FacialType::Anger);
    if (m_Rifle) m_Rifle->Reload();
    Play(Name::SHOT, 0.2f);
    if (const Ref<Fwk::EffectComponent> aura = m_Work->effectOrganizer.GetSPEffect(character())) {
        aura->transform()->SetPosition(transform()->position());
        aura->Play();
        // Moves the aura on right after starting it, so it is first seen partly developed.
        aura->Simulate(0.5f);
    }
    PlayEffectAtMuzzle(EffectTable::ID::SHOTRN_MUZZLE_FLASH_SPECIAL, 0.17f);
    PlayVoiceOf(ShotrnVoiceOrganizer::VoiceCategory::Special);
}

void ShotrnPlayer::StateBeginSpecialExit() {
    transform()->SetRotation(m_TempRotation);
    // Both effects are cut off at once so that nothing of the opening lingers when the player
    // takes aim again.
    if (const Ref<Fwk::EffectComponent> aura = m_Work->effectOrganizer.GetSPEffect(character())) aura->StopImmediate();
    if (const Ref<Fwk::EffectComponent> flash =
            m_Work->effectOrganizer.GetEffect(EffectTable::ID::SHOTRN_MUZZLE_FLASH_SPECIAL))
        flash->StopImmediate();
}

void ShotrnPlayer::StateSpecialShotEnter() {
    PlayEffectAtMuzzle(EffectTable::ID::SHOTRN_MUZZLE_FLASH_SPECIAL, 0);
    Play(Name::SHOT);
    SetSpeed(m_Parameter->playerParameter.GetShotAnimationScale(character()));
    // No bullet is taken from the rifle, and the callback carries no count.
    onSpecialShot();
}

void ShotrnPlayer::StateSpecialShotUpdate() {
    // Returns to the special's aim whatever the magazine holds, unlike a normal shot, which may
    // lead to a reload.
    if (Finished(Name::SHOT)) m_State.ChangeState(State::SpecialAim);
    RotateUpdate();
}

}  // namespace App::Sports::Shotrn
