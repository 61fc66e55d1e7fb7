/*
 * Builds the pool of targets for a match, lends out idle clays for launches and decides which
 * targets a shot hits. Setup requests the objects and waits until their callbacks have put each
 * one into m_TargetArray, which the other methods then search. Launches reserve clays through
 * GetIdleClay; shots either test what is under the reticle now, or mark targets first and hit the
 * marked ones together. Hits and losses go out through the callbacks given to Setup. Release lets
 * go of the targets before it removes the objects behind them.
 */
#include "app/sports/shotrn/shotrn_target_organizer.h"

#include "app/sports/common/player/player_base.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/shotrn/shotrn_layout.h"
#include "app/sports/shotrn/shotrn_ufo.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "app/sports/shotrn/shotrn_world_parts.h"
#include "engine/canvas/rect_transform.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnTargetOrganizer);

namespace {

/// The layer of the HUD whose canvas the hit test measures in.
constexpr int HIT_LAYER = 0;
/// The UFO is the flying robot's body, made bigger, as it carries a prize.
constexpr float UFO_SCALE = 1.8f;

}  // namespace

// The parameter structs come by reference and are read after the coroutine has been suspended, so
// the caller must keep them alive until the task ends.
Task ShotrnTargetOrganizer::Setup(Ref<ShotrnEffectOrganizer> effectOrganizer, Ref<AimController> aimController,
                                  bool isExtra, bool spawnFlitvane, const ShotrnExtraParameter& extraParameter,
                                  const ShotrnUFOParameter& ufoParameter,
                                  const ShotrnEarlyShotBonusParameter& earlyShotBonusParameter,
                                  Callback<Ref<ShotrnTargetBase>> onHit, Callback<Ref<ShotrnClay>> onLostClay) {
    m_AimController = std::move(aimController);
    m_EarlyShotBonusParameter = earlyShotBonusParameter;
    m_EffectOrganizer = std::move(effectOrganizer);
    m_OnHit = std::move(onHit);
    m_OnLostClay = std::move(onLostClay);
    m_TargetArray.clear();
    const Fwk::GameObjectHandlePtr root =
        Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    m_Handles.push_back(root);
    while (!root->IsDone()) co_await NextTick();
    m_TargetRoot = root->gameObject();
    m_TargetRoot->SetName("TargetRoot");
    // The callbacks fill the array as objects become ready, so completion is judged by count: one
    // pool of clays, or two with the flying robots, which share the pink clay's score.
    m_ExpectedCount = POOL_CLAY_NUMBER * (spawnFlitvane ? 2 : 1);
    RequestTargets(CLAY_PINK_RESOURCE_ADDRESS, POOL_CLAY_NUMBER, extraParameter.clayPinkScore, TargetType::ClayPink,
                   false);
    if (spawnFlitvane)
        RequestTargets(FLIT_VANE_RESOURCE_ADDRESS, POOL_CLAY_NUMBER, extraParameter.clayPinkScore, TargetType::Flitvane,
                       true);
    while (static_cast<int>(m_TargetArray.size()) < m_ExpectedCount) co_await NextTick();
    if (isExtra) co_await LoadExtraResources(extraParameter, ufoParameter);
    SetTargetMoveEnable(true);
}

void ShotrnTargetOrganizer::RequestTargets(const char* address, int count, int score, TargetType type, bool addClay) {
    for (int index = 0; index < count; ++index) {
        m_Handles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
            address, m_TargetRoot, Bind(this, [this, score, type, addClay](Fwk::GameObjectHandlePtr handle) {
                const Ref<GameObject> object = handle->gameObject();
                Ref<ShotrnClay> clay = object->GetComponent<ShotrnClay>();
                // The component is added only for templates requested with addClay; for the others
                // its absence is a data error.
                if (!clay && addClay) clay = object->AddComponent<ShotrnClay>();
                if (!clay) throw DataError(fmt::format("a clay's template has no ShotrnClay"));
                clay->SetOnLost(Bind(this, &ShotrnTargetOrganizer::OnLostClay));
                AddTarget(clay, score, type);
            })));
    }
}

// The number is the array's size before the push, so it runs on across types: the thirteenth
// target gets 12 whatever its type. Initialize comes before the push, so no search meets a target
// without its score and type.
void ShotrnTargetOrganizer::AddTarget(Ref<ShotrnTargetBase> target, int score, TargetType type) {
    // Each target has a name of its own, so that a path finds it.
    target->gameObject()->SetName(fmt::format("{}{:02}", EnumName(type), m_TargetArray.size()));
    target->Initialize(m_EffectOrganizer, score, type, HIT_RADIUS);
    m_TargetArray.push_back(std::move(target));
}

Task ShotrnTargetOrganizer::LoadExtraResources(const ShotrnExtraParameter& extraParameter,
                                               const ShotrnUFOParameter& ufoParameter) {
    m_TargetChoicer.Release();
    m_TargetChoicer.Add(TargetType::ClayPink, extraParameter.clayPinkProbabillityPercent);
    m_TargetChoicer.Add(TargetType::ClayGreen, extraParameter.clayGreenProbabillityPercent);
    m_TargetChoicer.Add(TargetType::ClayBlue, extraParameter.clayBlueProbabillityPercent);
    m_TargetChoicer.Add(TargetType::ClayBlack, extraParameter.clayBlackProbabillityPercent);
    // Adds three more colours and the UFO to the earlier count. For a pool of n this makes 4n + 1
    // targets, or 5n + 1 with the flying robots.
    m_ExpectedCount += 3 * POOL_CLAY_NUMBER + 1;
    RequestTargets(CLAY_GREEN_RESOURCE_ADDRESS, POOL_CLAY_NUMBER, extraParameter.clayGreenScore, TargetType::ClayGreen,
                   false);
    RequestTargets(CLAY_BLUE_RESOURCE_ADDRESS, POOL_CLAY_NUMBER, extraParameter.clayBlueScore, TargetType::ClayBlue,
                   false);
    RequestTargets(CLAY_BLACK_RESOURCE_ADDRESS, POOL_CLAY_NUMBER, extraParameter.clayBlackScore, TargetType::ClayBlack,
                   false);
    // The path has to be ready before the UFO is requested, because the UFO's callback hands
    // m_PathController to its Setup.
    const Fwk::GameObjectHandlePtr path =
        Fwk::GameObjectOrganizer::CreateGameObject(UFO_PATH_RESOURCE_ADDRESS, SportsInformation::sportsWorldRoot());
    m_Handles.push_back(path);
    while (!path->IsDone()) co_await NextTick();
    m_PathController = path->gameObject()->GetComponent<ShotrnUFOPathController>();
    if (!m_PathController) throw DataError(fmt::format("{} has no ShotrnUFOPathController", UFO_PATH_RESOURCE_ADDRESS));
    // The callback holds ufoParameter by reference, and the wait on m_UFO below keeps this
    // coroutine from ending before the callback has used it.
    m_Handles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
        FLIT_VANE_RESOURCE_ADDRESS, m_TargetRoot, Bind(this, [this, &ufoParameter](Fwk::GameObjectHandlePtr handle) {
            handle->gameObject()->transform()->SetLocalScale(Vec3(UFO_SCALE));
            const Ref<ShotrnUFO> ufo = handle->gameObject()->AddComponent<ShotrnUFO>();
            ufo->Setup(ufoParameter, m_PathController);
            AddTarget(ufo, 0, TargetType::UFO);
            m_UFO = ufo;
        })));
    while (!m_UFO) co_await NextTick();
    while (static_cast<int>(m_TargetArray.size()) < m_ExpectedCount) co_await NextTick();
}

Task ShotrnTargetOrganizer::LoadIconSetting() {
    const Fwk::GameObjectHandlePtr handle =
        Fwk::GameObjectOrganizer::CreateGameObject(ShotrnClayIconSetting::PATH, SportsInformation::sportsWorldRoot());
    m_Handles.push_back(handle);
    co_await handle->CreateWait();
    m_IconSetting = handle->gameObject()->GetComponent<ShotrnClayIconSetting>();
}

// SetWait takes the clay out of Idle, so further calls for the same launch find another one. The
// result is empty when no clay of the type is idle, and callers must check for that.
Ref<ShotrnClay> ShotrnTargetOrganizer::GetIdleClay(TargetType type) {
    for (const Ref<ShotrnTargetBase>& target : m_TargetArray) {
        if (!target || target->targetType() != type || !target->isIdle()) continue;
        const Ref<ShotrnClay> clay = target.As<ShotrnClay>();
        if (!clay) continue;
        clay->SetWait();
        return clay;
    }
    return {};
}

// The caller sizes the array to the number of clays wanted; each slot is overwritten, and stays
// empty where no clay was found.
void ShotrnTargetOrganizer::GetRandomIdleClay(std::vector<Ref<ShotrnClay>>& clayArray, bool isExtra, bool spawnFlitvane,
                                              TargetType ignoreTargetType) {
    if (spawnFlitvane) {
        for (Ref<ShotrnClay>& clay : clayArray) clay = GetIdleClay(TargetType::Flitvane);
        return;
    }
    if (isExtra) {
        // A mask of kinds that may not be drawn. Each drawn kind joins it, so the slots of one
        // launch get different kinds: with blue ignored and pink drawn first, the second slot is
        // left with green or black.
        int exclude = ToInt(ignoreTargetType) | ToInt(TargetType::None);
        for (Ref<ShotrnClay>& clay : clayArray) {
            const TargetType kind = m_TargetChoicer.Choice(TargetType(exclude));
            clay = ToInt(kind) == 0 ? Ref<ShotrnClay>{} : GetIdleClay(kind);
            exclude |= ToInt(kind);
        }
        return;
    }
    for (Ref<ShotrnClay>& clay : clayArray) clay = GetIdleClay(TargetType::ClayPink);
}

// Compares two circles in canvas units. The target's radius is found by projecting a second point,
// hitRadius away along world X, so a distant target gets a smaller circle. With a target radius of
// 30 and a reticle 200 wide, centres 120 apart overlap, since 30 + 100 is more.
bool ShotrnTargetOrganizer::IsUnderAim(const ShotrnTargetBase& target) const {
    if (!m_AimController || !m_AimController->aimAreaRect()) return false;
    const Fwk::UIOrganizer& ui = Fwk::UIOrganizer::instance();
    const Vec3 position = target.transform()->position();
    const Vec2 p = ui.GetWorldToScreenSpaceCameraPos(HIT_LAYER, position);
    const Vec2 edge = ui.GetWorldToScreenSpaceCameraPos(HIT_LAYER, position + Vec3(1, 0, 0) * target.hitRadius());
    const float r = glm::distance(p, edge);
    const Ref<RectTransform> area = m_AimController->aimAreaRect();
    const Ref<Camera> uiCamera = ui.uiCamera();
    // The reticle is a UI element, so its position is projected through the UI camera, into the
    // same layer as the target's.
    const Vec2 a = Fwk::UIOrganizer::GetWorldToScreenSpaceCameraPos(uiCamera, uiCamera, HIT_LAYER, area->position());
    return IsIntersectedCircles(p, r, a, area->sizeDelta().x * 0.5f);
}

void ShotrnTargetOrganizer::HitCheckAllTarget() {
    int count = 0;
    for (const Ref<ShotrnTargetBase>& target : m_TargetArray) {
        if (!target || !target->isFly() || !target->enableHit()) continue;
        if (!target->isActivate() || !IsUnderAim(*target)) continue;
        // The handler runs while the target is still flying; Hit then ends the flight. One shot
        // takes everything under the reticle, and two or more hits send a single DoubleHit.
        m_OnHit(target);
        target->Hit();
        ++count;
    }
    if (count >= 2) MessageSender::Broadcast(ShotrnMessageId::DoubleHit);
}

void ShotrnTargetOrganizer::MightMarkAllTarget() {
    const Ref<UI::Sports::Parts::UISportsShotrnTargetController> marks =
        ShotrnWork::isInstance() ? ShotrnWork::instance().uiOrganizer().target : nullptr;
    for (const Ref<ShotrnTargetBase>& target : m_TargetArray) {
        if (!target || !target->isFly() || !target->enableHit()) continue;
        // Skipping marked targets gives each one a single marker and a single sound. Without a
        // marker UI the target is marked all the same.
        if (!target->isActivate() || target->isMarked() || !IsUnderAim(*target)) continue;
        if (marks) marks->SpawnTargetUI(target);
        target->SetMarked(true);
        PlayerBase::PlaySEAll(ShotrnSe::LOCK_ON);
    }
}

void ShotrnTargetOrganizer::HitCheckAllMarkedTarget() {
    int count = 0;
    for (const Ref<ShotrnTargetBase>& target : m_TargetArray) {
        // The reticle isn't tested again, as the mark stands for it. A marked clay past its
        // endTime is passed over, because it is no longer hittable.
        if (!target || !target->isFly() || !target->enableHit() || !target->isActivate() || !target->isMarked())
            continue;
        // Hit comes before the handler here, so a clay has already left Fly when the handler sees
        // it, but its fly time and mark are still in place.
        target->Hit();
        m_OnHit(target);
        ++count;
    }
    if (count >= 1 && count <= 3) PlayerBase::PlaySEAll(ShotrnSe::SHOT_LOCK_3);
    if (count == 4) PlayerBase::PlaySEAll(ShotrnSe::SHOT_LOCK_4);
    if (count == 5) PlayerBase::PlaySEAll(ShotrnSe::SHOT_LOCK_5);
}

float ShotrnTargetOrganizer::CalcEarlyBonus(TargetType type, float flyTime) const {
    const EarlyShotBonusInfo& info = m_EarlyShotBonusParameter.GetEarlyShotBonusInfo(type);
    const float span = info.timeRangeMax - info.timeRangeMin;
    // The bonus falls from bonusMax to nothing across the time range. For 1 to 3 seconds and a
    // bonus of 100, a hit at 1.5 gives u = 0.25 and a bonus of 75. An empty range would divide by
    // zero, so it acts as a step: full bonus before the limit, none from it on.
    const float u =
        span == 0 ? (flyTime < info.timeRangeMin ? 0.0f : 1.0f) : Clamp01((flyTime - info.timeRangeMin) / span);
    return Engine::Lerp(0.0f, static_cast<float>(info.bonusMax), 1 - u);
}

bool ShotrnTargetOrganizer::IsAllTargetIdleState() const {
    // The UFO isn't in this list, so it never holds up the answer.
    for (const TargetType type : {TargetType::ClayPink, TargetType::Flitvane, TargetType::ClayGreen,
                                  TargetType::ClayBlue, TargetType::ClayBlack}) {
        if (!IsAllClayIdleState(type)) return false;
    }
    return true;
}

bool ShotrnTargetOrganizer::IsAllClayIdleState(TargetType type) const {
    // A type with no targets counts as idle, so colours that were not loaded don't block the
    // check.
    return std::ranges::all_of(m_TargetArray, [type](const Ref<ShotrnTargetBase>& target) {
        return !target || target->targetType() != type || target->isIdle();
    });
}

bool ShotrnTargetOrganizer::IsClayFly() const {
    return std::ranges::any_of(m_TargetArray,
                               [](const Ref<ShotrnTargetBase>& target) { return target && target->isFly(); });
}

void ShotrnTargetOrganizer::ResetTargetState() {
    for (const Ref<ShotrnTargetBase>& target : m_TargetArray) {
        // Only waiting clays go back at once; those in flight finish first, so targets may still
        // be busy after this call.
        if (target && target->targetType() != TargetType::UFO && !target->isIdle()) target->SetIdle();
    }
}

void ShotrnTargetOrganizer::Release() {
    for (Ref<ShotrnTargetBase>& target : m_TargetArray) {
        if (target) target->Release();
        target = {};
    }
    m_TargetArray.clear();
    // The UFO is in m_TargetArray as well, so this is the second Release it gets and it has to
    // bear that.
    if (m_UFO) m_UFO->Release();
    m_OnHit = {};
    m_OnLostClay = {};
    m_UFO = {};
    m_TargetChoicer.Release();
    for (const Fwk::GameObjectHandlePtr& handle : m_Handles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    m_Handles.clear();
}

}  // namespace App::Sports::Shotrn
