/*
 * Runs the UFO's whole outing: when it appears, which power-up it carries, how it moves and how it
 * leaves. The launcher counts down while the UFO is idle, draws a power-up and calls Spawn, and
 * from there the UFO's state machine goes Spawn, SpawnWait, Fly, then Hit or Escape, and back to
 * Idle, which lets the countdown go on. In Fly, the path walker turns the distance due in a tick
 * into a new place on an animated path. The launcher needs its Setup before SpawnUpdate does
 * anything, and a path must be drawn before it can be walked.
 */
#include "app/sports/shotrn/shotrn_ufo.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/shotrn/shotrn_effect_organizer.h"
#include "app/sports/shotrn/shotrn_efficacy.h"
#include "app/sports/shotrn/shotrn_layout.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "app/sports/shotrn/shotrn_world_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnUFOPathController);
REGISTER(ShotrnUFO);
REGISTER(ShotrnUFOEfficacyIconSetting);

namespace {

using ID = EffectTable::ID;
constexpr float MIN_VELOCITY = 0.0001f;
// Normalised time between two samples of a walk, so a whole path takes about 400 samples. A larger
// step cuts corners in the measured distance, a smaller one poses the animation more often.
constexpr float PATH_STEP = 0.0025f;

}  // namespace

// The path walker ---------------------------------------------------------------------------------------------------

void ShotrnUFOPathController::OnCreate() {
    m_Animator = GetComponent<Animator>();
    // The animator stays off until Sample first needs it, so the path object is not played on its
    // own before then.
    if (Promised(m_Animator, this)) m_Animator->SetEnabled(false);
    m_PathAnimationTable = {{PathType::Path1, "Path1"}, {PathType::Path2, "Path2"}, {PathType::Path3, "Path3"}};
    for (const PathType path : {PathType::Path1, PathType::Path2, PathType::Path3}) m_UFOPathChoicer.Add(path, 33);
}

void ShotrnUFOPathController::OnDestroy() {
    m_UFOPathPairArray.clear();
    m_PathAnimationTable.clear();
    m_UFOPathChoicer.Release();
}

// Unlocks GetPathDataParam, which until this has run just returns its stored sample.
PathType ShotrnUFOPathController::SetupRandomPath() {
    m_Initialize = true;
    m_CurrentPathType = m_UFOPathChoicer.Choice(PathType::None);
    return m_CurrentPathType;
}

const ShotrnUFOPathController::UFOPathPair* ShotrnUFOPathController::GetUFOPathPair(PathType pathType) const {
    const int bits = ToInt(pathType);
    for (const UFOPathPair& pair : m_UFOPathPairArray) {
        // An entry fits when it holds all the bits asked for, so one entry may serve several
        // paths: an entry of 3 fits a request for 2, but an entry of 1 does not fit a request for
        // 3. A request of 0 fits the first entry.
        if ((ToInt(pair.pathType) & bits) == bits) return &pair;
    }
    return nullptr;
}

Ref<GameObject> ShotrnUFOPathController::ufoPathObj() const {
    const UFOPathPair* pair = GetUFOPathPair(m_CurrentPathType);
    return pair ? pair->pathObj : nullptr;
}

// Leaves the path object in the sampled pose, and callers read position and rotation from it
// afterwards, so the last call decides what they see. Gives zero when the animator, the path's
// animation name or the path object is missing.
Vec3 ShotrnUFOPathController::Sample(float time, bool isReverse) {
    if (!m_Animator) return Vec3(0);
    if (!m_Animator->enabled()) m_Animator->SetEnabled(true);
    const auto found = m_PathAnimationTable.find(m_CurrentPathType);
    if (found == m_PathAnimationTable.end()) return Vec3(0);
    // Reverse mirrors the time: 0.2 is read at 0.8.
    m_Animator->Play(StateId(found->second), isReverse ? 1 - time : time);
    m_Animator->Advance(m_AddTime);
    const Ref<GameObject> path = ufoPathObj();
    return path ? path->transform()->localPosition() : Vec3(0);
}

PathDataParam ShotrnUFOPathController::GetParam(float normalizedTime, bool isReverse) {
    PathDataParam param;
    param.NormalizedTime = normalizedTime;
    param.Position = Sample(normalizedTime, isReverse);
    if (const Ref<GameObject> path = ufoPathObj()) param.Rotate = path->transform()->localRotation();
    return param;
}

// Steps along the animation, adding up the straight distances between samples, until `velocity`
// units are covered. The whole part of `currentTime` counts finished laps and the fraction is the
// place within the lap; both go back out in NormalizedTime, which the caller passes in again on
// the next tick.
const PathDataParam& ShotrnUFOPathController::GetPathDataParam(float currentTime, float velocity, bool isLoop,
                                                               float timeStep, bool isReverse) {
    if (!m_Initialize) return m_ReturnParam;
    m_AddTime = timeStep;
    float lap = std::floor(currentTime);
    float a = currentTime - lap;
    Vec3 previous = Sample(a, isReverse);
    float walked = 0;
    // With no distance to cover the time stays as it was. A step of zero must not enter the loop,
    // as it would never move on.
    if (velocity >= MIN_VELOCITY && timeStep > 0) {
        for (;;) {
            const float next = a + m_AddTime;
            const Vec3 point = Sample(std::min(next, 1.0f), isReverse);
            const float before = walked;
            const float step = glm::distance(previous, point);
            walked += step;
            if (walked >= velocity) {
                // The last step overshoots, so just the needed share of it is taken. With 0.10 to
                // walk, 0.08 behind and a step of 0.04, the share is 0.5 and the time moves by
                // half a step. Sampling again there leaves the path object at the exact spot for
                // the read below.
                const float share = step > 0 ? (velocity - before) / step : 1.0f;
                a = a + m_AddTime * share;
                const Vec3 last = Sample(std::min(a, 1.0f), isReverse);
                walked = before + glm::distance(previous, last);
                break;
            }
            previous = point;
            a = next;
            if (a >= 1) {
                if (isLoop) {
                    lap += 1;
                    // The overshoot past the end is carried into the next lap rather than dropped.
                    a -= 1;
                    continue;
                }
                Sample(1, isReverse);
                // The path ends here even if distance is left over. From 0.999 the result is
                // exactly 1, which StateFlyUpdate takes as the end of the flight.
                lap += 1;
                a = 0;
                break;
            }
        }
    }
    m_ReturnParam.NormalizedTime = a + lap;
    m_ReturnParam.Distance = walked;
    if (const Ref<GameObject> path = ufoPathObj()) {
        m_ReturnParam.Position = path->transform()->localPosition();
        m_ReturnParam.Rotate = path->transform()->localRotation();
    }
    return m_ReturnParam;
}

// The UFO ----------------------------------------------------------------------------------------------------------

void ShotrnUFO::OnInitialize() {
    ADD_STATES(m_StateMachine, (DeInitialize, Enter), (Idle, Enter), (Wait, Enter), (Spawn, Enter, Update),
               (SpawnWait, Enter, Update), (Fly, Enter, Update, Exit), (Hit, Enter, Update),
               (Escape, Enter, Update, Exit), (Debug, Enter));
    m_StateMachine.ChangeState(State::Idle);
    transform()->SetRotation(Euler(0, 180, 0));
    SwitchOff();
    // A head that was already set is kept; the search by name is the fallback.
    if (!m_HeadTransform) m_HeadTransform = transform()->FindDescendant("Head");
}

void ShotrnUFO::OnUpdate() {
    m_StateMachine.Update();
    // Copied after the update, so the reflected field shows the state the tick ended in.
    m_StateName = EnumName(m_StateMachine.currentState());
}

void ShotrnUFO::Setup(const ShotrnUFOParameter& parameter, Ref<ShotrnUFOPathController> pathController) {
    m_Parameter = parameter;
    m_UFOPathController = std::move(pathController);
}

// Ignored outside Fly, so a second hit during the hit effect does not restart it.
void ShotrnUFO::Hit() {
    if (Is(State::Fly)) m_StateMachine.ChangeState(State::Hit);
}

void ShotrnUFO::Spawn() {
    if (!Is(State::Idle)) return;
    Activate();
    m_StateMachine.ChangeState(State::Spawn);
}

void ShotrnUFO::FlyEnd() {
    if (Is(State::Fly)) m_StateMachine.ChangeState(State::Escape);
}

void ShotrnUFO::SwitchOff() {
    m_EnableHit = false;
    m_IsActivate = false;
    gameObject()->SetActive(false);
}

void ShotrnUFO::ShowIcon(bool show) {
    if (m_Icon) m_Icon->SetActive(show);
}

// Looked up afresh on each call and may be null, so callers test it.
Ref<Fwk::EffectComponent> ShotrnUFO::Barrier() const {
    return m_EffectOrganizer ? m_EffectOrganizer->GetEffect(ID::SHOTRN_UFO_BARRIER) : nullptr;
}

// Follows the path drawn in StateSpawnEnter, and is null when the parameters hold nothing for that
// path.
const UFOPathInfo* ShotrnUFO::PathInfo() const {
    return m_Parameter.GetPathInfo(m_CurrentPathType);
}

void ShotrnUFO::StateWaitEnter() {
    m_IsMarkable = false;
    SwitchOff();
}

void ShotrnUFO::StateSpawnEnter() {
    // The path comes first because PathInfo looks up its settings by it. Without a walker the UFO
    // still comes down, but its first Fly update sends it into Escape.
    m_CurrentPathType = m_UFOPathController ? m_UFOPathController->SetupRandomPath() : PathType::Path1;
    // Must stay a named local, since `info` may refer to it for the rest of the method.
    const UFOPathInfo fallback;
    const UFOPathInfo& info = PathInfo() ? *PathInfo() : fallback;
    m_Speed = info.speed;
    Activate();
    // The floor keeps the division in StateSpawnUpdate away from zero.
    m_SpawnSeconds = std::max(info.ufoSpawnPeformTime, 0.01f);
    m_UFOSpawnPeformTimer.SetStartTime(m_SpawnSeconds);
    m_SpawnStartPos = info.spawnStartPos;
    m_SpawnEndPos = info.spawnEndPos;
    if (const Ref<Fwk::EffectComponent> barrier = Barrier()) {
        if (barrier->transform()->parent() != transform()) {
            barrier->transform()->SetParent(transform(), Keep::LocalPose);
            barrier->transform()->SetLocalPosition(Vec3(0));
        }
        barrier->Play();
    }
    // About half the flights are mirrored: a start at x = 3 becomes x = -3. StateFlyUpdate reads
    // the same flag, so the choice holds for the whole flight.
    m_Reverse = Random::Range(0, 100) < 51;
    if (m_Reverse) {
        m_SpawnStartPos.x = -m_SpawnStartPos.x;
        m_SpawnEndPos.x = -m_SpawnEndPos.x;
    }
    transform()->SetPosition(m_SpawnStartPos);
}

void ShotrnUFO::StateSpawnUpdate() {
    // Two seconds of descent with 0.5 gone gives a rate of 0.25. The place is set before the
    // timeout test, so the UFO is put at its end point before it starts to hover.
    const float rate = Clamp01(m_UFOSpawnPeformTimer.GetAddTime() / m_SpawnSeconds);
    transform()->SetPosition(Engine::Lerp(m_SpawnStartPos, m_SpawnEndPos, rate));
    if (m_UFOSpawnPeformTimer.IsTimeOut()) {
        m_StateMachine.ChangeState(State::SpawnWait);
        return;
    }
    m_UFOSpawnPeformTimer.Update();
}

void ShotrnUFO::StateSpawnWaitEnter() {
    m_UFOSpawnPeformTimer.SetStartTime(HOVER_SECONDS);
}

void ShotrnUFO::StateSpawnWaitUpdate() {
    if (m_UFOSpawnPeformTimer.IsTimeOut()) {
        m_StateMachine.ChangeState(State::Fly);
        return;
    }
    m_UFOSpawnPeformTimer.Update();
}

void ShotrnUFO::StateFlyEnter() {
    ShowIcon(true);
    m_IsMarkable = true;
    m_CurrentTime = 0;
    // Path positions are offsets from where the descent ended, so this must be read before the UFO
    // is moved.
    m_Origin = transform()->position();
    if (m_UFOPathController) transform()->SetPosition(m_Origin + m_UFOPathController->GetParam(0, false).Position);
    // The barrier plays during the descent and the escape and is stopped for the flight, the part
    // in which the UFO can be hit.
    if (const Ref<Fwk::EffectComponent> barrier = Barrier()) barrier->Stop();
}

void ShotrnUFO::StateFlyUpdate() {
    if (!m_UFOPathController) {
        m_StateMachine.ChangeState(State::Escape);
        return;
    }
    // Speed times the tick's length is the distance to walk: 6 units a second over 1/60 s is 0.1
    // units.
    const PathDataParam& sample = m_UFOPathController->GetPathDataParam(
        m_CurrentTime, m_Speed * Fwk::TimeManager::delta(), false, PATH_STEP, false);
    Vec3 position = sample.Position;
    // Negating x and z turns the path half way round the vertical axis and leaves heights alone.
    if (m_Reverse) position = Vec3(-position.x, position.y, -position.z);
    m_CurrentTime = sample.NormalizedTime;
    transform()->SetPosition(m_Origin + position);
    if (m_CurrentTime >= 1) m_StateMachine.ChangeState(State::Escape);
}

void ShotrnUFO::StateHitEnter() {
    ShowIcon(false);
    Hide();
    // The least time spent in Hit, also used when no effect is free. An effect of 1.2 s extends it
    // to 1.2, one of 0.3 s leaves it at 0.5.
    float seconds = 0.5f;
    if (m_EffectOrganizer) {
        if (const Ref<Fwk::EffectComponent> effect = m_EffectOrganizer->GetIdleClayHitEffect(TargetType::UFO)) {
            effect->transform()->SetPosition(transform()->position());
            effect->Play();
            seconds = std::max(effect->maxDuration(), seconds);
        }
    }
    m_EffectCheckTimer.SetStartTime(seconds);
}

void ShotrnUFO::StateHitUpdate() {
    m_EffectCheckTimer.Update();
    if (!m_EffectCheckTimer.IsTimeOut()) return;
    // Called while the state is still Hit, so a listener does not yet see the UFO as idle.
    m_OnHitEffectEnd(this);
    m_StateMachine.ChangeState(State::Idle);
}

void ShotrnUFO::StateEscapeEnter() {
    ShowIcon(false);
    m_EnableHit = false;
    if (const Ref<Fwk::EffectComponent> barrier = Barrier()) barrier->Play();
}

void ShotrnUFO::StateEscapeUpdate() {
    const UFOPathInfo* info = PathInfo();
    const float speed = info ? info->backHomeSpeed : UFOPathInfo().backHomeSpeed;
    transform()->SetPosition(transform()->position() + Vec3(0, speed * Fwk::TimeManager::delta(), 0));
    // Height alone ends the climb: from y = 5 at 10 units a second it takes about 1.5 s to pass
    // 20.
    if (transform()->position().y > ESCAPE_HEIGHT) m_StateMachine.ChangeState(State::Idle);
}

void ShotrnUFO::StateEscapeExit() {
    // The barrier is a child of the UFO, which Idle switches off, so it is stopped at once.
    if (const Ref<Fwk::EffectComponent> barrier = Barrier()) barrier->StopImmediate();
}

// The icons and the launcher ---------------------------------------------------------------------------------------

std::shared_ptr<Sprite> ShotrnUFOEfficacyIconSetting::GetSprite(EfficacyType type) const {
    for (const UFOEfficacyData& data : m_Sprites) {
        if (data.type == type) return data.sprite;
    }
    return {};
}

Task ShotrnUFOInjectionMachine::Setup(ShotrnEfficacyOrganizer& efficacyOrganizer,
                                      const ShotrnUFOParameter& ufoParameter, Ref<ShotrnUFO> ufo) {
    m_UFO = std::move(ufo);
    // Kept as a plain pointer, so the organizer must live until Release clears it.
    m_EfficacyOrganizer = &efficacyOrganizer;
    m_UFOSpawnBaseTime = ufoParameter.baseUfoRePopTime;
    m_UFOSpawnTimeOffset = ufoParameter.ufoRePopTimeOffsetMinMaxValue;
    RestartCountdown();
    co_await LoadIconSetting();
    // Release may have run while the icons were loading, and then there is no UFO left to wire up.
    if (!m_UFO) co_return;
    const auto icon = ShotrnWork::instance().uiOrganizer().layout;
    if (icon && icon->ufoIconNode()) {
        icon->ufoIconNode()->Initialize(m_UFO);
        m_UFO->SetIconNode(icon->ufoIconNode());
    }
}

void ShotrnUFOInjectionMachine::RestartCountdown() {
    // A base of 20 s with a drawn offset of -3 gives 17 s.
    m_NextUFOSpawnTimer.SetStartTime(m_UFOSpawnBaseTime + m_UFOSpawnTimeOffset.randomValue());
}

Task ShotrnUFOInjectionMachine::LoadIconSetting() {
    m_IconSettingHandle = Fwk::GameObjectOrganizer::CreateGameObject(ShotrnUFOEfficacyIconSetting::PATH,
                                                                     SportsInformation::sportsWorldRoot());
    co_await m_IconSettingHandle->CreateWait();
    m_IconSetting = m_IconSettingHandle->gameObject()->GetComponent<ShotrnUFOEfficacyIconSetting>();
}

void ShotrnUFOInjectionMachine::SpawnUpdate() {
    if (!m_UFO) return;
    // The countdown stands still during an outing, so the wait is measured from the UFO's return
    // to Idle, not from its last launch.
    if (!m_UFO->isIdle()) return;
    m_NextUFOSpawnTimer.Update();
    if (!m_NextUFOSpawnTimer.IsTimeOut()) return;
    RestartCountdown();
    FlyUFOByRandomPath(m_UFO);
}

void ShotrnUFOInjectionMachine::FlyUFOByRandomPath(Ref<ShotrnUFO> ufo) {
    if (!ufo || !m_EfficacyOrganizer) return;
    // Pass an idle UFO: Spawn ignores a busy one, but its power-up would still be replaced here.
    m_ChoicedEfficacy = m_EfficacyOrganizer->ChoiceRandomEfficacy();
    ufo->SetEfficacyType(m_ChoicedEfficacy, m_EfficacyOrganizer->getEfficacyColor(m_ChoicedEfficacy));
    ufo->Spawn();
    const auto layout = ShotrnWork::instance().uiOrganizer().layout;
    // If the icons have not loaded yet, the UFO flies all the same and the node's picture is not
    // updated.
    if (layout && Promised(layout->ufoIconNode(), this) && m_IconSetting)
        layout->ufoIconNode()->Setup(m_IconSetting->GetSprite(m_ChoicedEfficacy));
}

bool ShotrnUFOInjectionMachine::isUFOFly() const {
    return m_UFO && m_UFO->isFly();
}

// Clearing the UFO also turns later SpawnUpdate calls into no-ops.
void ShotrnUFOInjectionMachine::Release() {
    Fwk::GameObjectOrganizer::RemoveGameObject(m_IconSettingHandle);
    m_EfficacyOrganizer = nullptr;
    m_UFO = {};
}

}  // namespace App::Sports::Shotrn
