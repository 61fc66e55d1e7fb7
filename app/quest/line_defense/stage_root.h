#pragma once

// The stage of a line-defence scene: its three lanes, each from the far end where enemies enter to the near end at
// the defence line, and the quest camera's data. Beside it, a follower that drags an object after a target.

#include "app/quest/line_defense/line_defense_data.h"
#include "framework/core/singleton.h"

namespace App::Sequence::QuestLineDefense {

class StageRoot : public Fwk::SingletonBehaviour<StageRoot> {
    REFLECT(StageRoot, SingletonBehaviour, FIELDS(m_CameraData, m_LaneLeft, m_LaneCenter, m_LaneRight))

public:
    struct LaneSetting {
        REFLECT_RECORD(FIELDS(m_From, m_To))
        /// The far end, where enemies enter.
        const Ref<Transform>& from() const { return m_From; }
        /// The near end, the defence line.
        const Ref<Transform>& to() const { return m_To; }
        Vec3 GetCenterPosition() const;
        /// Looking towards the line.
        Quat GetForwardRotation() const;
        /// Looking towards the enemies.
        Quat GetBackwardRotation() const;

        Ref<Transform> m_From;
        Ref<Transform> m_To;
    };

    const DataModels::CameraData* cameraData() const { return m_CameraData.get(); }
    /// The centre lane for any value but `Left` and `Right`.
    const LaneSetting& GetLane(LaneId laneId) const;
    /// The lane whose near end is nearest; a tie between the sides goes right, a tie with the centre to the centre.
    LaneId GetLaneId(Vec3 worldPosition) const;

    void SetLanes(LaneSetting left, LaneSetting center, LaneSetting right);

private:
    std::shared_ptr<DataModels::CameraData> m_CameraData;
    LaneSetting m_LaneLeft;
    LaneSetting m_LaneCenter;
    LaneSetting m_LaneRight;
};

/// Each late update moves its object a share of the way to the target: a step per frame, not per second.
class TransformFollower : public Component {
    REFLECT(TransformFollower, Component, FIELDS(m_FollowRatio, m_TargetTransform))

public:
    /// Follows `target` from now on, starting on it.
    void Initialize(Ref<Transform> targetTransform, float followRatio);
    float followRatio() const { return m_FollowRatio; }
    void SetFollowRatio(float ratio) { m_FollowRatio = ratio; }
    const Ref<Transform>& targetTransform() const { return m_TargetTransform; }
    void SetTargetTransform(Ref<Transform> target) { m_TargetTransform = std::move(target); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float m_FollowRatio = 1;
    Ref<Transform> m_TargetTransform;
    Ref<Transform> m_CachedTransform;
};

}  // namespace App::Sequence::QuestLineDefense
