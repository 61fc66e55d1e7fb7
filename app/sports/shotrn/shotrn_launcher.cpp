/*
 * Throws clays from three launch points and counts the launches to tell when the game should get
 * harder. For a normal clay, Shoot works out the flight and hands it to an idle ClayShotWork slot,
 * whose state machine goes from Delay through Simulate, where the launch line shows, to Shoot and
 * back to Idle. The slots move on when ShotUpdate is called, and a successful launch comes back to
 * the machine through OnShot. A special launch skips the slots and throws at once. Setup has to
 * run first, since it builds the slots and the list of points.
 */
#include "app/sports/shotrn/shotrn_launcher.h"

#include "app/sports/common/player/player_base.h"
#include "app/sports/shotrn/shot_util.h"
#include "app/sports/shotrn/shotrn_world_parts.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnClayInjectionMachine);

using ClayShotWork = ShotrnClayInjectionMachine::ClayShotWork;

void ClayShotWork::Initialize(Ref<LineController> lineController, Ref<Transform> parentTransform,
                              float baseHorizontalAngle, float noticeRenderLength, Callback<Ref<ShotrnClay>> onShot) {
    m_SimulateLineController = std::move(lineController);
    m_ParentTransform = std::move(parentTransform);
    m_BaseHorizontalAngle = baseHorizontalAngle;
    m_NoticeRenderLength = noticeRenderLength;
    m_OnShot = std::move(onShot);
    ADD_STATES(m_StateMachine, (Idle, Enter), (Delay, Enter, Update), (Simulate, Enter, Update, Exit),
               (Shoot, Enter, Update));
    m_StateMachine.Add(State::None);
    m_StateMachine.ChangeState(State::Idle);
}

// Takes its own copy of the shot, so the caller can reuse the parameter for the next clay. Without
// a delay the slot goes straight to Simulate; with a delay of 0.5 it waits in Delay first.
void ClayShotWork::Setup(Ref<ShotrnClay> shotTargetClay, Ref<Transform> shotTransform,
                         const ShotrnClayShotParameter& shotParameter, float delayTime) {
    m_ShotTransform = std::move(shotTransform);
    m_ShotTargetClay = std::move(shotTargetClay);
    m_ClayShotParameter = shotParameter;
    m_DelayTime = delayTime;
    m_Timer.Reset();
    m_StateMachine.ChangeState(delayTime <= 0 ? State::Simulate : State::Delay);
}

void ClayShotWork::Release() {
    m_OnShot = {};
    m_Timer.Reset();
    m_ShotTargetClay = {};
}

void ClayShotWork::StateIdleEnter() {
    m_ShotTargetClay = {};
    m_ShotTransform = {};
    m_NodeController = {};
    m_Timer.Reset();
}

void ClayShotWork::StateDelayEnter() {
    m_Timer.Reset();
    m_Timer.SetStartTime(m_DelayTime);
}

void ClayShotWork::StateDelayUpdate() {
    m_Timer.Update();
    if (m_Timer.IsTimeOut()) m_StateMachine.ChangeState(State::Simulate);
}

// Samples the start of the flight to find the tilt of the launch line. With a flight of 2 seconds
// and a render length of 0.5, t grows by 0.0625 and stops before 1.0, so the last of 16 samples is
// at 0.9375.
void ClayShotWork::StateSimulateEnter() {
    const ShotrnClayShotParameter& shot = m_ClayShotParameter;
    const Vec3 p0 = m_ShotTransform ? m_ShotTransform->position() : Vec3(0);
    const float end = shot.endTime;
    Vec3 first = p0, last = p0;
    for (int b = 0; b < POINT_MAX; ++b) {
        const float t = static_cast<float>(b) * end / POINT_MAX;
        // A flight time of 0 leaves the loop at once; first and last are then both p0 and the
        // angle is 0.
        if (!(t < end * m_NoticeRenderLength)) break;
        const Vec3 sample =
            ShotUtil::CalculateObliqueProjectionByTime(
                p0, shot.v0, shot.verticalAngle, shot.horizontalAngle + m_BaseHorizontalAngle, shot.gravityScale, t) +
            ShotUtil::AddCurve(shot.direction, shot.curveChangeRateAnimationCurve, shot.curve, end > 0 ? t / end : 0);
        if (b == 0) first = sample;
        last = sample;
    }
    // Just the first and last samples count, and depth is ignored: a rise of 1 over a run of 1
    // gives 45 degrees.
    const float angle = glm::degrees(std::atan2(last.y - first.y, last.x - first.x));
    m_Timer.SetStartTime(shot.noticeRenderTime);
    if (m_SimulateLineController) m_NodeController = m_SimulateLineController->Pop(p0, angle);
}

void ClayShotWork::StateSimulateUpdate() {
    m_Timer.Update();
    if (m_Timer.IsTimeOut()) m_StateMachine.ChangeState(State::Shoot);
}

// Ends the line when the slot leaves Simulate, by launch or by reset. The reference is emptied
// before EndTween is called, so the slot no longer holds a line that is going away.
void ClayShotWork::StateSimulateExit() {
    if (m_NodeController) std::exchange(m_NodeController, {})->EndTween();
}

// If the clay or the point is gone, or the clay refuses, there is no sound and OnShot is not
// called, so the launch does not count. The slot goes idle on its next update either way.
void ClayShotWork::StateShootEnter() {
    if (!m_ShotTargetClay || !m_ShotTransform) return;
    if (m_ShotTargetClay->Shoot(m_ClayShotParameter, m_ShotTransform->position(), m_BaseHorizontalAngle, 0)) {
        PlayerBase::PlaySEAll(ShotrnSe::FIRING);
        m_OnShot(m_ShotTargetClay);
    }
}

void ShotrnClayInjectionMachine::Setup(const ShotrnClayInjectionMachineParameter& clayInjectionParameter,
                                       const ShotrnGameLogicParameter& stageParameter,
                                       Ref<LineController> simulateLineController, int clayNum,
                                       Callback<> onShotSpeedLevelUp, Callback<> onShotIntervalLevelUp,
                                       Callback<> onDelayLevelUp) {
    transform()->SetPosition(clayInjectionParameter.clayInjectionMachineInitialPos);
    m_BaseHorizontalAngle = clayInjectionParameter.clayBaseHorizontalAngle;
    m_HorizontalShootLengthAtSpecialMinMaxValue = clayInjectionParameter.injectionHorizontalLengthMinMax;
    m_ClaySpeedLevelUpEveryNum = stageParameter.claySpeedLevelUpEveryNum;
    m_ClayShotIntervalLevelUpEveryNum = stageParameter.clayShotIntervalLevelUpEveryNum;
    m_ClayDelayLevelUpEveryNum = stageParameter.clayDelayLevelUpEveryNum;
    m_OnShotSpeedLevelUp = std::move(onShotSpeedLevelUp);
    m_OnShotIntervalLevelUp = std::move(onShotIntervalLevelUp);
    m_OnDelayLevelUp = std::move(onDelayLevelUp);
    m_ShotTransformTempArray.assign(static_cast<size_t>(std::max(clayNum, 1)), {});
    m_ShotTransformCacheArray = {m_ShotLeftTransform, m_ShotMiddleTransform, m_ShotRightTransform};
    // Checked before any slot is built, because Shoot later reads the points without asking
    // whether they are there.
    if (std::ranges::any_of(m_ShotTransformCacheArray, [](const Ref<Transform>& point) { return !point; }))
        throw DataError("the clay launcher lacks one of its three launch points");
    m_ClayShotWorkArray.clear();
    for (int index = 0; index < clayNum; ++index) {
        auto work = std::make_unique<ClayShotWork>();
        work->Initialize(simulateLineController, transform(), m_BaseHorizontalAngle,
                         clayInjectionParameter.noticeRenderLength, Bind(this, &ShotrnClayInjectionMachine::OnShot));
        m_ClayShotWorkArray.push_back(std::move(work));
    }
}

// The steps build on each other: the turned direction gives the landing point, that gives the
// launch speed, and the speed gives the flight time. The parameter is filled in even when all
// slots are busy and the result is false.
bool ShotrnClayInjectionMachine::Shoot(GameRule gameRule, Ref<ShotrnClay> shotTarget,
                                       ShotrnClayShotParameter& shotParameter, bool isSpLanch, float delayTime) {
    if (!shotTarget) return false;
    const Ref<Transform> point = GetIdleShotTransform(gameRule, isSpLanch);
    if (!point) return false;
    const Vec3 p0 = point->position();
    const Vec3 forward = transform()->forward();
    const Vec3 direction = Euler(0, shotParameter.horizontalAngle + m_BaseHorizontalAngle, 0) * forward;
    const Vec3 landing = p0 + direction * shotParameter.distance;
    shotParameter.direction = direction;
    shotParameter.v0 =
        ShotUtil::CalculateInitVelocity(p0, landing, shotParameter.verticalAngle, shotParameter.gravityScale);
    shotParameter.endTime =
        ShotUtil::CalculateTimeWhenDropped(p0, landing, shotParameter.v0, shotParameter.verticalAngle);
    // A special launch starts around the middle point, shifted by a random amount along the
    // world's x axis. It returns false although the clay may fly, because no slot was taken, and
    // it does not raise m_CurrentShotCount, so it does not bring a level-up closer.
    if (isSpLanch) {
        PlayerBase::PlaySEAll(ShotrnSe::FIRING);
        shotTarget->SetShootTimeStamp(++m_ShootTimeStamp);
        const Vec3 right{1, 0, 0};
        const Vec3 at =
            m_ShotMiddleTransform->position() + right * m_HorizontalShootLengthAtSpecialMinMaxValue.randomValue();
        shotTarget->Shoot(shotParameter, at, m_BaseHorizontalAngle, 0);
        return false;
    }
    for (const std::unique_ptr<ClayShotWork>& work : m_ClayShotWorkArray) {
        if (!work->available()) continue;
        work->Setup(shotTarget, point, shotParameter, delayTime);
        return true;
    }
    return false;
}

void ShotrnClayInjectionMachine::ShotUpdate() {
    for (const std::unique_ptr<ClayShotWork>& work : m_ClayShotWorkArray) work->Update();
}

void ShotrnClayInjectionMachine::ImmediateReset() {
    for (const std::unique_ptr<ClayShotWork>& work : m_ClayShotWorkArray) {
        if (!work->available()) work->ForceResetIdle();
    }
}

void ShotrnClayInjectionMachine::Release() {
    m_OnShotSpeedLevelUp = {};
    m_OnShotIntervalLevelUp = {};
    m_OnDelayLevelUp = {};
    for (const std::unique_ptr<ClayShotWork>& work : m_ClayShotWorkArray) work->Release();
    m_ClayShotWorkArray.clear();
}

// Finds a launch point that no clay is showing its line at; Single keeps to the middle one. Slots
// still in Delay do not block their point. With left in use and a shuffled order of left, right,
// middle, the result is right. It is empty when all slots are simulating or all three points are
// taken, and Shoot then gives up.
Ref<Transform> ShotrnClayInjectionMachine::GetIdleShotTransform(GameRule gameRule, bool isSpLanch) {
    if (isSpLanch) {
        ShufleShotTransformCacheArray();
        return m_ShotTransformCacheArray.front();
    }
    if (gameRule == GameRule::Single) return m_ShotMiddleTransform;
    std::ranges::fill(m_ShotTransformTempArray, Ref<Transform>{});
    size_t used = 0;
    for (size_t index = 0; index < m_ClayShotWorkArray.size() && index < m_ShotTransformTempArray.size(); ++index) {
        if (m_ClayShotWorkArray[index]->simulating())
            m_ShotTransformTempArray[used++] = m_ClayShotWorkArray[index]->usedShotTransform();
    }
    if (used >= m_ClayShotWorkArray.size()) return {};
    ShufleShotTransformCacheArray();
    if (used == 0) return m_ShotTransformCacheArray.front();
    for (const Ref<Transform>& point : m_ShotTransformCacheArray) {
        if (std::ranges::find(m_ShotTransformTempArray, point) == m_ShotTransformTempArray.end()) return point;
    }
    return {};
}

void ShotrnClayInjectionMachine::ShufleShotTransformCacheArray() {
    // Swaps a random entry into the last open place, then shortens the open part: with three
    // points, n is 3, then 2. The index k must stay below n, so this relies on Random::Range
    // leaving out its upper end.
    for (size_t n = m_ShotTransformCacheArray.size(); n >= 2; --n) {
        const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
        std::swap(m_ShotTransformCacheArray[k], m_ShotTransformCacheArray[n - 1]);
    }
}

// The clay gets the stamp from before the increment: at 4 it is stamped 4 and the counter moves to
// 5. Level-ups fall on multiples of the launch count, so with steps of 4 and 6 both are due at
// launch 12.
void ShotrnClayInjectionMachine::OnShot(Ref<ShotrnClay> clay) {
    clay->SetShootTimeStamp(m_ShootTimeStamp);
    ++m_CurrentShotCount;
    ++m_ShootTimeStamp;
    // A step of 0 or less switches that level-up off, and testing it first avoids a remainder by
    // zero.
    const auto due = [this](int every) { return every > 0 && m_CurrentShotCount % every == 0; };
    if (due(m_ClaySpeedLevelUpEveryNum)) m_OnShotSpeedLevelUp();
    if (due(m_ClayShotIntervalLevelUpEveryNum)) m_OnShotIntervalLevelUp();
    if (due(m_ClayDelayLevelUpEveryNum)) m_OnDelayLevelUp();
}

}  // namespace App::Sports::Shotrn
