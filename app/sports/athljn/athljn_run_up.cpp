/*
 * Lays out the timing marks of the run-up and grades the user's taps against them. Initialize
 * loads the settings, creates and places the marks, and fills a queue in running order; entering
 * Start takes the first mark, and Play watches it. A tap message or the line running past the mark
 * broadcasts an evaluation, and either one moves on to the next mark until the queue is empty and
 * the state is Finish. The full list stays beside the queue, so Reset can refill it without
 * creating anything.
 */
#include "app/sports/athljn/athljn_run_up.h"

#include "app/sports/athljn/athljn_debug_menu.h"
#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_work.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/ordered_float.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Athljn {
namespace {

constexpr float MARK_LIFT = 0.01f;

// Changes the width along x and leaves the other two axes as the prefab has them.
void ScaleX(const Ref<Transform>& node, float scale) {
    if (!node) return;
    const Vec3 old = node->localScale();
    node->SetLocalScale({scale, old.y, old.z});
}

// A missing node reads as x = 0, so edges() can still fill all six values.
float X(const Ref<Transform>& node) {
    return node ? node->position().x : 0.0f;
}

/// Instance 0 of an effect, moved to the jumper and played.
void PlayAt(EffectTable::ID id, const Ref<AthljnPlayer>& player) {
    const Ref<Fwk::EffectComponent> effect = AthljnWork::instance().effectOrganizer.GetEffect(id);
    if (!effect || !player) return;
    effect->transform()->SetPosition(player->transform()->position());
    effect->Play();
}

}  // namespace

REGISTER(AthljnRunUpSettingDataModel);
REGISTER(AthljnRunUpTimingCollider);
REGISTER(AthljnPlayerRunUpCollider);
REGISTER(AthljnRunUpTimingOrganizer);

void AthljnRunUpTimingCollider::Initialize(const AthljnRunUpTimingObjectData& data) {
    m_NormalizedPos = data.normalizedPosition;
    m_Id = data.id;
    m_HasBarrier = data.hasBarrier;
    ScaleX(m_GoodParentTransform, data.goodScale);
    ScaleX(m_GreatParentTransform, data.greatScale);
    ScaleX(m_PerfectParentTransform, data.perfectScale);
    gameObject()->SetName(std::to_string(data.id));
}

// World positions are read anew on every call. The callers rely on rising order: [0] is the edge
// the jumper reaches first, [2] and [3] enclose the perfect centre, and [5] is the far edge.
AthljnMarkEdges AthljnRunUpTimingCollider::edges() const {
    return {X(m_R1), X(m_R2), X(m_R3), X(m_R4), X(m_R5), X(m_R6)};
}

// Half the full length of the mark, so R1 at 10 and R6 at 12 give 1. Evaluation passes it on as
// the scale for the distance from the centre.
float AthljnRunUpTimingCollider::halfDistance() const {
    if (!m_R1 || !m_R6) return 0;
    return Distance(m_R1->position(), m_R6->position()) / 2;
}

// The values are local to the parent, so the line keeps its offset while the parent moves.
void AthljnPlayerRunUpCollider::Setup(Vec3 scale, float posOffset, float yPosOffset) {
    transform()->SetLocalScale(scale);
    transform()->SetLocalPosition({0, yPosOffset, posOffset});
    transform()->SetLocalRotation(Quat(Vec3(0, glm::radians(-90.0f), 0)));
}

std::string AthljnRunUpTimingOrganizer::GetSettingFileResourcePath(int variation) const {
    return fmt::format("{}{}", SETTING_FILE_RESOURCE_PATH, variation);
}

void AthljnRunUpTimingOrganizer::OnCreate() {
    ADD_STATES(m_State, (NotInitialized), (Initialized), (Start, Enter), (Play, Update), (Finish));
}

// The steps build on one another: the marks are created from the loaded entries and can be placed
// only when their objects exist. If no entries were loaded, the queue stays empty and Start leads
// straight to Finish.
Task AthljnRunUpTimingOrganizer::Initialize(int variation, Ref<AthljnPlayer> player) {
    m_Player = player;
    co_await LoadDataModel(variation, m_DataModel);
    if (m_DataModel) m_Datas = m_DataModel->timingObjectDatas;
    co_await CreateMarks();
    PlaceMarks();
    m_State.ChangeState(State::Initialized);
}

Task AthljnRunUpTimingOrganizer::CreateMarks() {
    if (m_Datas.empty()) co_return;
    m_TimingRootHandle = Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    co_await m_TimingRootHandle->CreateWait();
    const Ref<GameObject> root = m_TimingRootHandle->gameObject();
    root->SetName("TimingRoot");
    // The requests all go out before the waits below. Arrows are added only for barrier entries,
    // in entry order, and PlaceMarks counts on that order to pair them again.
    for (const AthljnRunUpTimingObjectData& data : m_Datas) {
        m_TimingColliderHandles.push_back(
            Fwk::GameObjectOrganizer::CreateGameObject(std::string(TIMING_OBJECT_PATH), root));
        if (data.hasBarrier) {
            m_BarrierArrowHandles.push_back(
                Fwk::GameObjectOrganizer::CreateGameObject(std::string(BARRIER_ARROW_OBJECT_PATH), root));
        }
    }
    for (const auto& handle : m_TimingColliderHandles) co_await handle->CreateWait();
    for (const auto& handle : m_BarrierArrowHandles) co_await handle->CreateWait();
}

void AthljnRunUpTimingOrganizer::PlaceMarks() {
    const AthljnRunway runway = AthljnWork::instance().metaDataManager->runway();
    const AthljnStageParameter& stage = AthljnWork::instance().parameter->stageParameter;
    // Counts arrows separately from marks: if entries 0 and 2 of three have a barrier, they take
    // arrows 0 and 1.
    size_t arrow = 0;
    for (size_t i = 0; i < m_TimingColliderHandles.size(); ++i) {
        const Ref<GameObject> object = m_TimingColliderHandles[i]->gameObject();
        const Ref<AthljnRunUpTimingCollider> mark =
            object ? object->GetComponent<AthljnRunUpTimingCollider>() : nullptr;
        if (!mark) throw DataError(fmt::format("{} has no AthljnRunUpTimingCollider", TIMING_OBJECT_PATH));
        // Handle i was created from entry i, which is why the sorting has to wait until after this
        // loop.
        const AthljnRunUpTimingObjectData& data = m_Datas.at(i);
        mark->Initialize(data);
        Vec3 position =
            runway.GetPosition_Between_RunUpTimingObjectDeployStartPos_And_FinalRunUpPos(data.normalizedPosition);
        if (data.hasBarrier && arrow < m_BarrierArrowHandles.size()) {
            if (const Ref<GameObject> sign = m_BarrierArrowHandles[arrow++]->gameObject()) {
                // The parent comes first, so that the position, angles and scale from the stage
                // parameters are relative to the mark, and the sign moves along when the mark is
                // placed below.
                sign->transform()->SetParent(object->transform(), Keep::LocalPose);
                sign->transform()->SetLocalPosition(stage.barrierArrowPos);
                sign->transform()->SetLocalEulerAngles(stage.barrierArrowEuler);
                sign->transform()->SetLocalScale(stage.barrierArrowScale);
            }
        }
        position.y += MARK_LIFT;
        object->transform()->SetPosition(position);
        m_TimingColliderList.push_back(mark);
    }
    // The entries may be listed in any order, but the queue is used from the front: 0.7, 0.2, 0.5
    // must become 0.2, 0.5, 0.7 or the jumper would be graded against a mark further on.
    std::ranges::sort(m_TimingColliderList, {}, [](const auto& mark) { return OrderedFloat{mark->normalizedPos()}; });
    m_TimingColliderQueue.assign(m_TimingColliderList.begin(), m_TimingColliderList.end());
}

void AthljnRunUpTimingOrganizer::Reset() {
    m_DataModel.reset();
    // Marks popped during the last run come back in the same sorted order.
    m_TimingColliderQueue.assign(m_TimingColliderList.begin(), m_TimingColliderList.end());
}

void AthljnRunUpTimingOrganizer::Release() {
    m_DataModel.reset();
    // Objects go from the inside out: the arrows, then the marks that carry them, then the root.
    for (const auto& handle : m_BarrierArrowHandles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    for (const auto& handle : m_TimingColliderHandles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    if (m_TimingRootHandle) Fwk::GameObjectOrganizer::RemoveGameObject(m_TimingRootHandle);
    m_BarrierArrowHandles.clear();
    m_TimingColliderHandles.clear();
    m_TimingColliderList.clear();
    m_TimingColliderQueue.clear();
}

// Skips empty references. When the queue runs out, the current mark is null and the result false,
// which the callers turn into Finish.
bool AthljnRunUpTimingOrganizer::UpdateNextCollider() {
    m_CurrentCollider = nullptr;
    while (!m_TimingColliderQueue.empty() && !m_CurrentCollider) {
        m_CurrentCollider = m_TimingColliderQueue.front();
        m_TimingColliderQueue.pop_front();
    }
    return bool(m_CurrentCollider);
}

float AthljnRunUpTimingOrganizer::GetDistancePlayerNearTimingObject(const AthljnPlayerRunUpCollider& line) const {
    if (!m_CurrentCollider) return NO_MARK;
    // The gap is signed: with the near edge at 10 and the line's front side at 8.5 it is 1.5, and
    // it turns negative once the line reaches the mark.
    return m_CurrentCollider->edges()[0] - line.GetRightSidePosition().x;
}

float AthljnRunUpTimingOrganizer::GetDistancePlayerToTimingObject(const AthljnPlayerRunUpCollider& line,
                                                                  const AthljnRunUpTimingCollider& mark) const {
    return std::abs(mark.transform()->position().x - line.transform()->position().x);
}

Ref<AthljnRunUpTimingCollider> AthljnRunUpTimingOrganizer::GetRunUpTimingColliderNearByPlayer(
    const AthljnPlayerRunUpCollider& line) const {
    Ref<AthljnRunUpTimingCollider> nearest;
    float best = NO_MARK;
    for (const Ref<AthljnRunUpTimingCollider>& mark : m_TimingColliderList) {
        const float distance = mark ? GetDistancePlayerToTimingObject(line, *mark) : NO_MARK;
        // The search covers the whole list, marks already passed included. A null entry counts as
        // NO_MARK and cannot win, and on a tie the earlier mark stays.
        if (distance < best) {
            best = distance;
            nearest = mark;
        }
    }
    return nearest;
}

bool AthljnRunUpTimingOrganizer::IsEnterTimingObject(const AthljnPlayerRunUpCollider& line,
                                                     const Ref<AthljnRunUpTimingCollider>& mark) {
    // Entering means that the line's rear side is past the near edge: with that edge at 10, a line
    // from 9.9 to 10.3 is not in yet, one from 10.1 to 10.5 is. m_PrevCollider keeps the same mark
    // from being reported again in the next frames.
    if (!(mark->edges()[0] < line.GetLeftSidePosition().x) || mark == m_PrevCollider) return false;
    m_PrevCollider = mark;
    return true;
}

bool AthljnRunUpTimingOrganizer::IsOverTimingObject(const AthljnPlayerRunUpCollider& line,
                                                    const AthljnRunUpTimingCollider& mark) const {
    // Over means that even the rear side has left the far edge, so a line still partly on the mark
    // can be tapped.
    return mark.edges()[5] < line.GetLeftSidePosition().x;
}

AthljnRunUpGrade AthljnRunUpTimingOrganizer::Evaluation(const AthljnRunUpTimingCollider& mark) const {
    const AthljnPlayerRunUpCollider& line = *m_Player->runUpCollider();
    AthljnRunUpGrade result;
    result.grade = GradeTimingLine(mark.edges(), line.GetLeftSidePosition().x, line.GetRightSidePosition().x);
    const bool onMark = result.grade != EvaluationType::Miss;
    if (!onMark) {
        const AthljnMarkEdges x = mark.edges();
        // Sweat is shown only when the line lies wholly outside. For a mark from 10 to 12, a line
        // from 9 to 9.5 is off, while one from 9.8 to 10.2 still touches it.
        const bool offMark = line.GetRightSidePosition().x < x[0] || line.GetLeftSidePosition().x > x[5];
        if (offMark) PlayAt(EffectTable::ID::SWEAT_LOOP, m_Player);
        return result;
    }
    // Good and Great share one effect; only Perfect has its own.
    PlayAt(result.grade == EvaluationType::Perfect ? EffectTable::ID::PERFECT : EffectTable::ID::SHINE, m_Player);
    const float distance = Distance(mark.transform()->position(), line.transform()->position());
    result.power = CalcRunUpMulti(m_Player->characterParameter(), distance, mark.halfDistance());
    // A Good hit on a barrier mark still gives power, but no barrier.
    result.hasBarrier = result.grade != EvaluationType::Good && mark.hasBarrier();
    return result;
}

void AthljnRunUpTimingOrganizer::RecieveMessage(MessageData& data) {
    // Taps before Start or after the last mark are ignored, as the state is not Play then.
    if (data.id != AthljnMessageId::UserTapTimingOnRunUp || m_State.currentState() != State::Play) return;
    if (!m_CurrentCollider) return;
    // With the jumper moved by hand, the mark under its line is the one it meant.
    const Ref<AthljnRunUpTimingCollider> nearest =
        AthljnDebugMenu::switches().moveInputControler && m_Player && m_Player->runUpCollider()
            ? GetRunUpTimingColliderNearByPlayer(*m_Player->runUpCollider())
            : nullptr;
    const AthljnRunUpGrade grade = Evaluation(nearest ? *nearest : *m_CurrentCollider);
    MessageSender::Broadcast(AthljnRunUpEvalTimingMessageData(grade.grade, grade.power, grade.hasBarrier));
    // A tap uses up the mark whatever its grade, so a tap that comes too early cannot be repeated
    // on the same mark.
    NextOrFinish();
}

void AthljnRunUpTimingOrganizer::NextOrFinish() {
    if (!UpdateNextCollider()) m_State.ChangeState(State::Finish);
}

void AthljnRunUpTimingOrganizer::StateStartEnter() {
    m_State.ChangeState(UpdateNextCollider() ? State::Play : State::Finish);
}

void AthljnRunUpTimingOrganizer::StatePlayUpdate() {
    if (!m_CurrentCollider || !m_Player || !m_Player->runUpCollider()) return;
    const AthljnPlayerRunUpCollider& line = *m_Player->runUpCollider();
    const AthljnMarkEdges x = m_CurrentCollider->edges();
    m_CurrentDistance = GetDistancePlayerNearTimingObject(line);
    // Signed distance between the centres: edges 10.8 and 11.2 and a line from 10.4 to 10.8 give
    // 11 - 10.6 = 0.4 still to run.
    m_PerfectDistance = (x[2] + x[3]) / 2 - (line.GetLeftSidePosition().x + line.GetRightSidePosition().x) / 2;
    // This test comes before the one for passing, so a line that clears a whole mark in one frame
    // still announces it before the Miss.
    if (IsEnterTimingObject(line, m_CurrentCollider)) {
        MessageSender::Broadcast(AthljnRunUpEnterMessageData(++m_EnterCount));
    }
    if (IsOverTimingObject(line, *m_CurrentCollider)) {
        // Reaching this point means no tap was taken for the mark, since a tap would have replaced
        // it with the next one.
        MessageSender::Broadcast(AthljnRunUpEvalTimingMessageData(EvaluationType::Miss, 0, false));
        NextOrFinish();
    }
}

}  // namespace App::Sports::Athljn
