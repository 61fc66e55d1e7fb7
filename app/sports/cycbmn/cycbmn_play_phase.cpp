/*
 * Runs one BMX race from loading to the result, as a state machine over data shared with the
 * riders. OnPhaseStart builds the course, HUD, effect pools, riders and cameras in a coroutine and
 * opens a gate at its end; until then OnPhaseUpdate does nothing. From then on OnPhaseUpdate
 * drives the states, the race organizer, the sound, the HUD and the timers, in that order. The
 * states move on by timers and by broadcast messages: Ready leads to the intro, Goal to the
 * finish. CycbmnWork holds what the phase and the riders share, and OnPhaseEnd takes down what the
 * start has built.
 */
#include "app/sports/cycbmn/cycbmn_play_phase.h"

#include "app/data/sports_data_utility.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/cycbmn/cycbmn_camera.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "app/sports/cycbmn/cycbmn_placement_editor.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_player_control.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "app/sports/cycbmn/cycbmn_stadium_root.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/physics.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

using Announce = UI::Sports::Layout::UILayoutCycbmnController::AnnounceType;
using NaviType = UI::Sports::Parts::InputNaviType;
using Type = CycbmnCameraType;
using Se = SeAlias::Id;
using Id = EffectTable::ID;
// Length given to the timer of the Intro state; Intro2 follows when it runs out, unless a touch
// skips ahead.
constexpr float INTRO_TIME = 1;

// The check for the sound manager keeps a play without one silent; StateFinishEnter guards its
// call in the same way.
void PlaySe(Data::RowId id) {
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().Play(id, true);
}

bool AllowAllEffect() {
    return PerformanceSettingsData::SharedInstance().AllowAllEffect();
}

}  // namespace

REGISTER(CycbmnPlayPhase);

int CycbmnPlayPhase::LitLamps(int lamps, float remaining, float signalTime, bool ranOut) {
    if (ranOut) return lamps;
    if (remaining > signalTime || lamps <= 0) return 0;
    const float steps = static_cast<float>(lamps - 1);
    const float lit = steps - std::trunc((remaining / signalTime) / (signalTime / steps));
    // A signalTime of 0 with nothing remaining divides 0 by 0, and casting the NaN to int would be
    // undefined, so a value that is not finite becomes 0. With a single lamp steps is 0, the
    // divisor is infinite, and the lamp stays dark until ranOut.
    return std::isfinite(lit) ? std::max(0, static_cast<int>(lit)) : 0;
}

// The order of the waits matters. The parameters go into m_Work before the riders exist, since
// CycbmnPlayer::OnInitialize copies them from there. The effect instances are requested early and
// collected near the end, so they can be created while the riders and cameras are set up.
Task CycbmnPlayPhase::OnPhaseStart() {
    CycbmnDebugMenu::AddDebugMenu();
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), CycbmnEffectCache::Table());
    m_Work = SportsInformation::work<CycbmnWork>();
    m_Parameter = m_Work->parameter = SportsInformation::parameter<CycbmnParameter>();
    m_PositionParameter = m_Work->positionParameter =
        SportsInformation::sportsSequence()->GetComponent<CycbmnPositionParameter>();
    SetupRaceOrganizer();
    co_await m_Work->courseController().Create();
    co_await m_Work->uiOrganizer().Create();
    co_await m_EffectCacheCreater.IsLoadComplete();
    const int riders = SportsInformation::bootParameter().playableCount;
    // Where the performance settings do not allow all effects, the pool is sized for one rider.
    // With 4 riders and a maximum of 3 per user that makes 3 handles instead of 12.
    const int n = AllowAllEffect() ? riders : 1;
    for (int i = 0; i < CycbmnConstants::ShineEffectMaxPerUser * n; ++i)
        shineHandles.push_back(AppEffectOrganizer::CreateEffectOneShot(Id::SHINE, VEC3_ZERO, QUAT_IDENTITY, false));
    for (int i = 0; i < CycbmnConstants::SuperShineEffectMaxPerUser * n; ++i)
        superShineHandles.push_back(
            AppEffectOrganizer::CreateEffectOneShot(Id::SUPER_SHINE, VEC3_ZERO, QUAT_IDENTITY, false));
    m_Work->effectShineNextIndex = m_Work->effectSuperShineNextIndex = 0;
    co_await m_PositionParameter->InitializePlay();
    // Without enemies no explosion is requested, so explosionHandles stays empty and
    // TakeEffectPool makes an empty pool of it.
    if (m_PositionParameter->existEnemy) {
        const int count = AllowAllEffect() ? CycbmnConstants::ExplosionEffectMax : 2;
        for (int i = 0; i < count; ++i)
            explosionHandles.push_back(
                AppEffectOrganizer::CreateEffectOneShot(Id::SHOTRN_CLAY_HIT_NG, VEC3_ZERO, QUAT_IDENTITY, false));
        m_Work->effectExplosionNextIndex = 0;
    }
    CaptureStageObjects();
    // Chosen before the riders are created, as their OnInitialize calls ActiveItem and then looks
    // up the bike parts.
    SetHandItems();
    // One empty slot per rider. CycbmnPlayer::OnInitialize enters itself only when its index is
    // below this size, so the vector has to be sized before m_PlayerCreater runs. A rider that has
    // not loaded leaves its slot null, which is why readers test the entry.
    m_Work->player.assign(static_cast<size_t>(riders), nullptr);
    co_await m_PlayerCreater.Initialize();
    co_await m_Work->cameraOrganizer()->Initialize();
    CycbmnDebugMenu::AddParameterMenu();
    Fwk::InputOrganizer::instance().SetSwipeEnable(true);
    Fwk::InputOrganizer::instance().SetFlickEnable(true);
    // Just the vertical pull is replaced; x and z keep the values of the physics settings.
    // OnPhaseEnd calls Restore on the same object.
    const Vec3 gravity = Physics::settings().gravity;
    m_Work->physics.SetGravity({gravity.x, m_Parameter->course.Gravity, gravity.z});
    // Rings, mud and robots matter only where a rider meets them; left to meet the course too, every turning ring
    // would be tested against its meshes each tick for overlaps that nothing hears.
    m_Work->physics.SetCollidingLayers("Object", {"Player"});
    co_await TakeEffectPool(shineHandles, m_Work->effectShines, m_Parameter->effect.ShineScaleBase);
    co_await TakeEffectPool(superShineHandles, m_Work->effectSuperShines, m_Parameter->effect.SuperShineScaleBase);
    co_await TakeEffectPool(explosionHandles, m_Work->effectExplosions, m_Parameter->flitvane.ExplodeEffectScale);
    co_await WaitForTips();
    // Copies the state being entered into a plain field, which the header lists for reflection.
    m_State.SetEnterAction(Bind(this, [this] { m_CurrentState = m_State.nextState(); }));
    ADD_STATES(m_State, (WaitSetup, Update), (Intro, Enter, Update), (Intro2, Enter, Update),
               (IntroToStartInput, Enter, Update), (StartInput, Enter, Update), (Play, Enter, Update),
               (PreGoal, Enter, Update), (Goal, Enter, Update), (Finish, Enter));
    // The update of WaitSetup broadcasts Ready, but it cannot run before m_StartRoutineDone is set
    // below, so the crowd sound and the riders are in place by then.
    m_State.ChangeState(State::WaitSetup);
    m_Crowd = SportsInformation::sportsWorldRoot()->AddComponent<Sound::AisacController>();
    m_Crowd->Setup(Se::SE_CYCBMN_CHEER, "crowd_x");
    m_Work->aisac().Initialize(m_Crowd, m_Parameter);
    PlayBootBgm();
    if (!m_Work->player.empty() && m_Work->player.front()) SetNpcLookAt(m_Work->player.front()->gameObject());
    // Has to stay last: once it is set, OnPhaseUpdate uses the states, the sound and the race data
    // without further checks.
    m_StartRoutineDone = true;
}

// The goal line runs between two marker objects of the stadium. A missing stadium or marker gives
// the origin, so with both markers missing the line shrinks to a point.
void CycbmnPlayPhase::SetupRaceOrganizer() {
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    const auto at = [](const Ref<GameObject>& object) { return object ? object->transform()->position() : VEC3_ZERO; };
    m_Work->raceOrganizer().Initialize(
        {.entryCount = SportsInformation::bootParameter().playableCount,
         .timeScale = m_Parameter->sequence.TimeScale,
         .startTimer = 0,
         .recordFormat = Data::SportsDataUtility::GetSportsRecordType(
             SportsInformation::sportsId(), SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra)),
         .goalLinePosition0 = stadium ? at(stadium->goalLineCommonR()) : VEC3_ZERO,
         .goalLinePosition1 = stadium ? at(stadium->goalLineCommonL()) : VEC3_ZERO});
}

// Both vectors are taken by reference and used again after each wait, so a caller has to pass
// containers that outlive the coroutine, as the members of this phase and of m_Work do. Slot i of
// the pool belongs to handle i; an object that does not appear or lacks the component leaves its
// slot null.
Task CycbmnPlayPhase::TakeEffectPool(std::vector<Fwk::GameObjectHandlePtr>& handles,
                                     std::vector<Ref<Fwk::EffectComponent>>& pool, float scale) {
    pool.assign(handles.size(), nullptr);
    for (size_t i = 0; i < handles.size(); ++i) {
        co_await handles[i]->CreateWait();
        if (!handles[i]->gameObject()) continue;
        const Ref<Fwk::EffectComponent> effect = handles[i]->gameObject()->GetComponent<Fwk::EffectComponent>();
        if (!effect) continue;
        // Stopped here, so a pooled effect starts out idle whatever it did on creation.
        effect->StopImmediate();
        effect->transform()->SetLocalPosition(VEC3_ZERO);
        effect->SetScale(Vec3(scale));
        pool[i] = effect;
    }
    // The pool takes over: with this list empty, OnPhaseEnd finds no handle to remove and destroys
    // the objects through the pool instead.
    handles.clear();
}

// The list is cleared before it is filled, so another play does not add the same jump spots twice.
// Hints without an arrow, or whose arrow has no CycbmnJumpSpot, are passed over.
void CycbmnPlayPhase::CaptureStageObjects() {
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    if (!stadium) return;
    m_Work->jumpSpots().clear();
    for (const CycbmnStadiumRoot::JumpSpotHint& hint : stadium->jumpSpotHints()) {
        if (!hint.spotArrow) continue;
        if (const auto spot = hint.spotArrow->GetComponent<CycbmnJumpSpot>()) m_Work->jumpSpots().push_back(spot);
    }
    const Ref<GameObject> placement = GameObject::Find("PlacementRoot");
    // Renderers of inactive objects are collected too; otherwise an object switched off at this
    // moment would escape the switching of areas later.
    if (placement && stadium->renderSwitcher())
        stadium->renderSwitcher()->Initialize(placement->GetComponentsInChildren<Renderer>(Inactive::Include));
}

// Low graphics quality changes the body model alone; the pedals are the same at each level.
void CycbmnPlayPhase::SetHandItems() const {
    using Node = CharacterConstants::NodeType;
    const bool low = UserSettings::SharedInstance().graphicsQualityLevel() == GraphicsQualityLevel::Low;
    SportsInformation::SetSetupItemInfo({{Node::RotCenter, low ? "bmx_body_m" : "bmx_body"},
                                         {Node::RightToeBase, "bmx_pedal_r"},
                                         {Node::LeftToeBase, "bmx_pedal_l"}});
}

// The timers advance last. The states and the lamps therefore judge the countdown at the same
// value within one pass, and a time that runs out is acted on in the next.
void CycbmnPlayPhase::OnPhaseUpdate() {
    if (!m_StartRoutineDone) return;
    if (m_PositionParameter) CycbmnPlacementEditor::Update(*m_PositionParameter);
    // Edit mode holds the race: states, organizer, HUD and timers stand still while the placement
    // editor above goes on.
    if (m_PositionParameter && m_PositionParameter->isEditMode()) return;
    m_State.Update();
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    race.Update();
    m_Work->aisac().Update();
    UpdateHud();
    // The ring angle shared through m_Work is wrapped at a full turn, so it does not grow and lose
    // precision over a long play: 359 plus a step of 2 becomes 1.
    Vec3 euler = ToEuler(m_Work->ringRotation);
    euler.y = std::fmod(euler.y + Fwk::TimeManager::delta() * m_Parameter->ring.RotateSpeed, 360.0f);
    m_Work->ringRotation = Euler(euler);
    // Rank 0 is the leader. The index is checked at both ends and the slot for null; if a check
    // fails, the earlier look-at target stays.
    const int leader = race.GetPlayerIndexFromRank(0);
    if (leader >= 0 && static_cast<size_t>(leader) < m_Work->player.size() &&
        m_Work->player[static_cast<size_t>(leader)])
        SetNpcLookAt(m_Work->player[static_cast<size_t>(leader)]->gameObject());
    m_CheckTimer.Update();
    m_Work->startTimer().Update();
}

// Index 0 is the user's rider, as elsewhere in this phase where player.front() is taken. Leaving
// early without a layout also protects UpdateLamps, which uses the layout unchecked.
void CycbmnPlayPhase::UpdateHud() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    const SportsRaceOrganizer& race = m_Work->raceOrganizer();
    layout->Timer()->SetTime(race.GetEncodeTimer(0), SportsInformation::recordFormat());
    layout->Rank()->SetRank(race.GetRank(0));
    UpdateLamps();
}

// Works while the countdown runs and also in the pass in which it runs out; without that extra
// pass the last lamp would stay dark.
void CycbmnPlayPhase::UpdateLamps() {
    Timer& countdown = m_Work->startTimer();
    const bool ranOut = countdown.IsTimeOutMoment();
    if (!countdown.isUpdate() && !ranOut) return;
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    const Ref<CycbmnSignal> signal = stadium ? stadium->signal() : nullptr;
    const int lamps = signal ? signal->Count() : 0;
    m_LitLamps = LitLamps(lamps, countdown.GetDecTime(), m_Parameter->ui.StartSignalTime, ranOut);
    // This also guards the pointer: without a signal the lamp count is 0, LitLamps returns 0, and
    // the loop that uses signal is not reached.
    if (m_LitLamps < 1) return;
    // One sound per countdown, at the first lit lamp; StateStartInputEnter arms it again.
    if (!m_CallSignalSe) {
        PlaySe(Se::SE_CYCBMN_START_SIGNAL);
        m_CallSignalSe = true;
    }
    const auto lights = m_Work->uiOrganizer().layout()->startSignal();
    // Lamps already lit are set again, so a slow frame that jumps over a step still lights the
    // lamps in between. The stadium signal and the HUD show the same count.
    for (int i = 0; i < m_LitLamps; ++i) {
        signal->SetSignal(i);
        lights->SetSignal(i);
    }
}

// The null checks allow an end that comes before the start has filled these members.
void CycbmnPlayPhase::OnPhaseEnd() {
    if (m_Work) {
        m_Work->physics.Restore();
        if (m_Work->cameraOrganizer()) m_Work->cameraOrganizer()->Release();
        // A restart plays again in the same screen: what this play made goes with it.
        for (auto* pool : {&m_Work->effectShines, &m_Work->effectSuperShines, &m_Work->effectExplosions}) {
            for (const Ref<Fwk::EffectComponent>& effect : *pool) {
                if (effect) Destroy(effect->gameObject());
            }
            pool->clear();
        }
        // These lists still hold something if the phase ends before TakeEffectPool has emptied
        // them; the pools do not know those objects yet.
        for (auto* handles : {&shineHandles, &superShineHandles, &explosionHandles}) {
            for (const Fwk::GameObjectHandlePtr& handle : *handles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
            handles->clear();
        }
        m_Work->courseController().Release();
    }
    if (m_Crowd) Destroy(m_Crowd);
    m_PlayerCreater.Release();
    if (m_PositionParameter) m_PositionParameter->ReleasePlay();
    m_EffectCacheCreater.Release();
    if (m_Work) m_Work->uiOrganizer().Release();
    CycbmnDebugMenu::RemoveDebugMenu();
}

// The guide type comes in as int and is cast back, because the NaviType alias is local to this
// source. Pass ToInt of a NaviType.
void CycbmnPlayPhase::ShowNavi(int naviType, Vec2 position) {
    const auto navi = m_Work->uiOrganizer().inputNavi();
    if (!navi) return;
    navi->SetActive(true);
    navi->SetPos({position.x, position.y, 0});
    navi->Play(static_cast<NaviType>(naviType));
}

void CycbmnPlayPhase::OnRecieveMessage(MessageData& data) {
    const auto& ui = m_Parameter->ui;
    const auto navi = m_Work->uiOrganizer().inputNavi();
    switch (data.id) {
        // Ready leads to Intro from whatever state the race is in: WaitSetup sends it at the
        // start, and the debug loops in CycbmnPlayer send it to run the race again.
        case CycbmnMessageId::Ready: m_State.ChangeState(State::Intro); break;
        case CycbmnMessageId::Goal:
            if (navi) navi->SetActive(false);
            m_State.ChangeState(State::PreGoal);
            break;
        case CycbmnMessageId::HideNavi:
            if (navi && navi->gameObject()->activeSelf()) navi->Close();
            break;
        case CycbmnMessageId::ShowRepeatedTapNavi:
            ShowNavi(ToInt(NaviType::RepeatedTap), ui.RepeatedTapNaviPosition);
            break;
        case CycbmnMessageId::ShowLongTouchNavi: ShowNavi(ToInt(NaviType::LongTouch), ui.LongTouchNaviPosition); break;
        case CycbmnMessageId::ShowReleaseNavi: ShowNavi(ToInt(NaviType::Release), ui.ReleaseNaviPosition); break;
        case CycbmnMessageId::ShowFlickNavi: ShowNavi(ToInt(NaviType::Flick), ui.FlickNaviPosition); break;
        case CycbmnMessageId::ShowTouchNavi: ShowNavi(ToInt(NaviType::Touch), ui.TouchNaviPosition); break;
        case CycbmnMessageId::ShowTouch2Navi: ShowNavi(ToInt(NaviType::Touch2), ui.TouchNaviPosition); break;
        case CycbmnMessageId::ShowAgainNavi: ShowNavi(ToInt(NaviType::Again), ui.TouchNaviPosition); break;
        // The count is read from the first rider, not from the message. ResetCombo in CycbmnPlayer
        // sends this with the count at 0, which hides the display; 1 or more plays it.
        case CycbmnMessageId::JumpCombo: {
            const auto combo = m_Work->uiOrganizer().layout()->combo();
            const Ref<CycbmnPlayer> user = m_Work->player.empty() ? nullptr : m_Work->player.front();
            if (user && user->jumpComboCount() >= 1) {
                combo->Play(user->jumpComboCount());
            } else if (combo->gameObject()->activeSelf()) {
                combo->SetActive(false);
            }
            break;
        }
        case CycbmnMessageId::HideSignal: m_Work->uiOrganizer().layout()->startSignal()->SetActive(false); break;
        default: break;
    }
}

// A ghost scores its recorded time, wherever it is on the course now. The others hand in the
// estimate of GetNoGoalTimer, which is 0 for a rider who has finished. These values have to be in
// place before SetResult.
void CycbmnPlayPhase::OnSetupResult() {
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    for (int p = 0; p < static_cast<int>(m_Work->player.size()); ++p) {
        const Ref<CycbmnPlayer>& rider = m_Work->player[static_cast<size_t>(p)];
        if (!rider) continue;
        if (rider->IsGhost()) {
            race.SetOverwriteGoalTimer(p, rider->GetGhostRecordScore());
        } else {
            race.SetNoGoalTimer(p, rider->GetNoGoalTimer());
        }
    }
    race.SetResult();
}

// Asked by the intro states and by the two timed states after the goal; the countdown and the race
// go on regardless.
bool CycbmnPlayPhase::IsHeld() const {
    return CycbmnDebugMenu::blockGameSequence();
}

// True means that a change of state has been made. The caller must return at once, or its own
// timer check could ask for a second change in the same update.
bool CycbmnPlayPhase::CheckSkip() {
    if (!CycbmnInputWrapper::IsTouchDown()) return false;
    m_Work->uiOrganizer().layout()->UIAnimationSkip();
    m_State.ChangeState(State::IntroToStartInput);
    return true;
}

// A broadcast instead of a direct change of state, because the riders enter their own Ready state
// on the same message.
void CycbmnPlayPhase::StateWaitSetupUpdate() {
    MessageSender::Broadcast(CycbmnMessageId::Ready);
}

// Entered anew on each Ready, so it has to put back what an earlier run may have changed: placed
// objects, drawn areas, lamps, start board, race organizer and HUD.
void CycbmnPlayPhase::StateIntroEnter() {
    if (m_PositionParameter) m_PositionParameter->ResetObjects();
    if (const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find()) {
        if (const auto areas = stadium->renderSwitcher()) {
            // The race begins with areas 0 and 1 drawn; HandleEnterBank and HandleExitBank in
            // CycbmnPlayer switch areas as the user rides on.
            areas->SetRenderEnableAll(false);
            areas->SetRenderEnable(0, true);
            areas->SetRenderEnable(1, true);
        }
        if (stadium->signal()) stadium->signal()->ResetSignals();
        if (stadium->startBoard()) stadium->startBoard()->Stop();
    }
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    race.SetTimeScale(m_Parameter->sequence.TimeScale);
    race.Reset();
    m_Work->courseLineOffset().Initialize(static_cast<int>(m_Work->player.size()) - 1);
    const auto layout = m_Work->uiOrganizer().layout();
    layout->eveluation()->SetActive(false);
    layout->combo()->SetActive(false);
    layout->startSignal()->SetActive(false);
    layout->ringDashGauge()->SetActive(false);
    layout->ringDashButton()->SetActive(false);
    layout->Open();
    m_Work->cameraOrganizer()->Change(Type::Intro, 0);
    m_CheckTimer.SetStartTime(INTRO_TIME);
    m_Work->aisac().Change(CycbmnAisacController::State::GameIn);
}

void CycbmnPlayPhase::StateIntroUpdate() {
    if (IsHeld()) return;
    if (CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Intro2);
}

void CycbmnPlayPhase::StateIntro2Enter() {
    // The camera blend and the timer share one duration, so the state ends as the blend does.
    const float blend = m_Parameter->cameraIntro2.InterpolateTime;
    m_Work->cameraOrganizer()->Change(Type::Intro2, blend);
    m_CheckTimer.SetStartTime(blend);
}

void CycbmnPlayPhase::StateIntro2Update() {
    if (IsHeld()) return;
    if (CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::IntroToStartInput);
}

// A skipped intro lands here as well, so both ways reach the play camera through the same
// cross-fade.
void CycbmnPlayPhase::StateIntroToStartInputEnter() {
    const float fade = m_Parameter->sequence.IntroToStartFadeTime;
    m_Work->cameraOrganizer()->CrossFadeChange(Type::Play, fade, 0, false);
    m_CheckTimer.SetStartTime(fade);
}

void CycbmnPlayPhase::StateIntroToStartInputUpdate() {
    if (m_CheckTimer.IsTimeOut() && !IsHeld()) m_State.ChangeState(State::StartInput);
}

void CycbmnPlayPhase::StateStartInputEnter() {
    SportsUtility::SendTutorialEvent(CycbmnConstants::TutorialOnReady);
    SportsUtility::SendTutorialEvent(CycbmnConstants::TutorialOnReady02);
    SportsUtility::SendTutorialEvent(CycbmnConstants::TutorialOnRingGauge);
    // Moves the riders into their own StartInput state, in step with this one.
    MessageSender::Broadcast(CycbmnMessageId::StartInputStart);
    MessageSender::Broadcast(CycbmnMessageId::ShowLongTouchNavi);
    const auto& sequence = m_Parameter->sequence;
    // A new length is drawn for each start, so the moment of the first lamp varies. Lamps light
    // within the last StartSignalTime of it: a draw of 3.5 with a signal time of 1 leaves at least
    // 2.5 dark.
    m_Work->startTimer().SetStartTime(Random::Range(sequence.StartTimeMin, sequence.StartTimeMax));
    m_CallSignalSe = false;
    m_LitLamps = 0;
    const auto layout = m_Work->uiOrganizer().layout();
    layout->eveluation()->SetActive(true);
    layout->startSignal()->SetActive(true);
    layout->startSignal()->ResetSignals();
    layout->ringDashGauge()->SetActive(true);
    layout->ringDashGauge()->SetValue(0);
    layout->ringDashButton()->SetActive(true);
    layout->PlayAnnounce(Announce::Ready);
    PlaySe(Se::SE_CYCBMN_READY);
}

void CycbmnPlayPhase::StateStartInputUpdate() {
    if (m_Work->startTimer().IsTimeOut()) m_State.ChangeState(State::Play);
}

void CycbmnPlayPhase::StatePlayEnter() {
    m_StartLaterTutorialId = CycbmnConstants::TutorialOnStartLater;
    m_CheckTimer.SetStartTime(m_Parameter->tutorial.DelayTimeFromStart);
    // The organizer starts before the riders hear Start, so the race is under way when they set
    // RaceStart and begin to accept steering.
    m_Work->raceOrganizer().Start();
    MessageSender::Broadcast(MessageId::Start);
    // "Let go!" only to a finger that holds the charge: a rider who waits with none keeps the hold guide, and the
    // rider asks for the let-go guide once the finger goes down.
    const Ref<CycbmnPlayer> user = m_Work->player.empty() ? nullptr : m_Work->player.front();
    if (user && user->playerStatusBit().Test(CycbmnPlayerBit::StartCharge))
        MessageSender::Broadcast(CycbmnMessageId::ShowReleaseNavi);
    const auto layout = m_Work->uiOrganizer().layout();
    // The callback may run later than this state's entry, so it fetches the layout again and tests
    // it instead of holding the one above.
    layout->PlayAnnounce(Announce::Go, Bind(this, [this] {
                             if (const auto hud = m_Work->uiOrganizer().layout()) hud->startSignal()->SetActive(false);
                         }));
    if (const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find(); stadium && stadium->startBoard())
        stadium->startBoard()->Play();
    m_Work->aisac().Change(CycbmnAisacController::State::RaceStart);
}

// Sends two tutorial events in turn. m_StartLaterTutorialId is the next one due:
// TutorialOnStartLater after the first delay, then TutorialOnReady03 after the second, then -1,
// which ends the series.
void CycbmnPlayPhase::StatePlayUpdate() {
    if (!m_CheckTimer.IsTimeOutMoment() || m_StartLaterTutorialId < 0) return;
    SportsUtility::SendTutorialEvent(m_StartLaterTutorialId);
    if (m_StartLaterTutorialId == CycbmnConstants::TutorialOnStartLater) {
        m_StartLaterTutorialId = CycbmnConstants::TutorialOnReady03;
        m_CheckTimer.SetStartTime(m_Parameter->tutorial.DelayTimeFromBeforeTutorial);
    } else {
        m_StartLaterTutorialId = -1;
    }
}

void CycbmnPlayPhase::StatePreGoalEnter() {
    m_Work->cameraOrganizer()->Change(Type::Goal, 0);
    const auto layout = m_Work->uiOrganizer().layout();
    layout->ringDashGauge()->SetActive(false);
    layout->ringDashButton()->SetActive(false);
    layout->PlayAnnounce(Announce::Finish);
    PlaySe(Se::SE_CYCBMN_FINISH);
    // The camera has cut to Goal with a blend of 0 and now moves to Goal2 over the time the user's
    // rider takes to roll out. The same time holds this state; without a first rider it is 1.
    const Ref<CycbmnPlayer> user = m_Work->player.empty() ? nullptr : m_Work->player.front();
    const float t = user ? user->CalculateAfterGoalMovingTime() : 1.0f;
    m_Work->cameraOrganizer()->Change(Type::Goal2, t);
    m_CheckTimer.SetStartTime(t);
}

void CycbmnPlayPhase::StatePreGoalUpdate() {
    if (!IsHeld() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Goal);
}

void CycbmnPlayPhase::StateGoalEnter() {
    m_CheckTimer.SetStartTime(m_Parameter->sequence.GoalCameraTime);
}

void CycbmnPlayPhase::StateGoalUpdate() {
    if (!IsHeld() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

// The last state. It is registered without an update, so it is left by a message such as Ready and
// not by a timer.
void CycbmnPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().StopBGM(0);
}

}  // namespace App::Sports::Cycbmn
