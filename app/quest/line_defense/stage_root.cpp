/*
 * Works out the geometry of the three lanes and drags an object after a target. Each lane is a
 * pair of transforms, and its centre and rotations are derived from their current positions at
 * every call, so moving an end needs no refresh here. A world position is matched to a lane by its
 * distance to the lanes' near ends. The follower is separate from the stage and keeps its own
 * target and ratio.
 */
#include "app/quest/line_defense/stage_root.h"

namespace App::Sequence::QuestLineDefense {

namespace {
float DistanceSquared(Vec3 point, const Ref<Transform>& to) {
    // An unset near end counts as infinitely far, so its lane loses to a lane that has one; with
    // all three unset, GetLaneId gives the centre.
    if (!to) return std::numeric_limits<float>::infinity();
    const Vec3 d = to->position() - point;
    return glm::dot(d, d);
}
}  // namespace

Vec3 StageRoot::LaneSetting::GetCenterPosition() const {
    const Vec3 from = m_From->position();
    return from + (m_To->position() - from) * 0.5f;
}

Quat StageRoot::LaneSetting::GetForwardRotation() const {
    return LookRotation(m_To->position() - m_From->position());
}

Quat StageRoot::LaneSetting::GetBackwardRotation() const {
    return LookRotation(m_From->position() - m_To->position());
}

const StageRoot::LaneSetting& StageRoot::GetLane(LaneId laneId) const {
    switch (laneId) {
        case LaneId::Left: return m_LaneLeft;
        case LaneId::Right: return m_LaneRight;
        default: return m_LaneCenter;
    }
}

LaneId StageRoot::GetLaneId(Vec3 worldPosition) const {
    const float left = DistanceSquared(worldPosition, m_LaneLeft.to());
    const float center = DistanceSquared(worldPosition, m_LaneCenter.to());
    const float right = DistanceSquared(worldPosition, m_LaneRight.to());
    const bool isLeft = left < right;
    // The nearer side is picked first and then has to beat the centre: squared distances of 4
    // left, 9 centre and 1 right give Right.
    return (isLeft ? left : right) < center ? (isLeft ? LaneId::Left : LaneId::Right) : LaneId::Center;
}

void StageRoot::SetLanes(LaneSetting left, LaneSetting center, LaneSetting right) {
    m_LaneLeft = std::move(left);
    m_LaneCenter = std::move(center);
    m_LaneRight = std::move(right);
}

REGISTER(StageRoot);

void TransformFollower::OnCreate() {
    m_CachedTransform = gameObject()->transform();
}

void TransformFollower::Initialize(Ref<Transform> targetTransform, float followRatio) {
    // Fetched here as well as in OnCreate, so the SetPosition below does not depend on which of
    // the two runs first.
    m_CachedTransform = gameObject()->transform();
    m_TargetTransform = std::move(targetTransform);
    m_FollowRatio = followRatio;
    if (m_TargetTransform) m_CachedTransform->SetPosition(m_TargetTransform->position());
}

void TransformFollower::OnLateUpdate() {
    if (!m_TargetTransform) return;
    // The ratio applies to the gap that is left: at 0.25 a gap of 8 shrinks to 6, then to 4.5. At
    // 1 the object lands on the target at once.
    m_CachedTransform->SetPosition(Lerp(m_CachedTransform->position(), m_TargetTransform->position(), m_FollowRatio));
}

REGISTER(TransformFollower);

}  // namespace App::Sequence::QuestLineDefense
