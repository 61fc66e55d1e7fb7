#pragma once

#include "app/sports/athljn/athljn_parameter.h"

namespace Engine {
class MeshRenderer;
class MaterialPropertyBlock;
}  // namespace Engine

namespace App::Sports::Athljn {

class AthljnPlayerRunUpCollider;

class AthljnMeasurer;
class AthljnReferee;

/// The record of one attempt.
struct JumpData {
    REFLECT_RECORD(FIELDS(greaterCountInRunUp, perfectCountInRunUp, greaterCountInWarmUp, perfectCountInWarmUp,
                          prevMulti, runUpPower, isFoul, jumpStartPos, landingPos, v0, maxComboCount, distance))
    int greaterCountInRunUp = 0;
    int perfectCountInRunUp = 0;
    int greaterCountInWarmUp = 0;
    int perfectCountInWarmUp = 0;
    /// The power of the latest graded timing.
    float prevMulti = 0;
    float runUpPower = 0;
    bool isFoul = false;
    Vec3 jumpStartPos{0};
    Vec3 landingPos{0};
    /// Units per second at take-off, along the 45-degree line.
    float v0 = 0;
    int maxComboCount = 0;
    /// Units from the board's far edge.
    float distance = 0;
};

/// The runway's points along +x, and the tests and measures on them. Every test compares x alone.
struct AthljnRunway {
    static constexpr Vec3 moveDirection{1, 0, 0};

    Vec3 start{0}, boardStart{0}, boardEnd{0}, sandStart{0}, sandEnd{0};
    AthljnStageParameter stage;

    Vec3 GetPosition_Between_StartPos_And_CrossingBoardStartPos(float normalized) const;
    Vec3 GetPosition_Between_StartPos_And_JumpStartPos(float normalized) const;
    Vec3 GetPosition_Between_RunUpTimingObjectDeployStartPos_And_FinalRunUpPos(float normalized) const;
    float InverseLerp_Between_StartPos_AndCrossingBoardStartPos(float posX) const;
    /// 1 at or before the sand's start, 0 at or past its end.
    float GetSandNormalizedPosition(Vec3 pos) const;
    Vec3 ClampJumpPosition(Vec3 pos) const;

    /// A take-off here is a foul.
    bool IsOverJumpPosition(Vec3 pos) const { return boardEnd.x <= pos.x; }
    /// 0.1 past the board without a take-off.
    bool IsOverForceFaulPosition(Vec3 pos) const { return IsOverJumpPosition(pos - moveDirection * 0.1f); }
    bool IsOverSandStartPosition(Vec3 pos) const { return sandStart.x <= pos.x; }
    bool CanInputSPJump(Vec3 pos) const { return IsOverSandStartPosition(pos); }
    bool CanInputJump(Vec3 pos) const;
    bool OverFinalRunUpPos(Vec3 pos) const;
    bool IsExceededThreshouldPowerByBGM(int perfectCount, int timingMaxCount) const;

    float CalcFlyDistance(Vec3 landingPos) const { return std::abs(boardEnd.x - landingPos.x); }
    Vec3 CalcJumpPos(float jumpPosX) const { return {jumpPosX, 0, boardEnd.z}; }
    Vec3 CalcLandingPos(float flyDistance) const { return boardEnd + moveDirection * flyDistance; }
};

/// What the phase, the jumper, the marks, the referee and the measurer share in one match.
struct AthljnMetaData {
    std::vector<Ref<MeshRenderer>> sandMeshRenderers;
    Ref<Transform> startPosNode, crossingBoardStartPosNode, crossingBoardEndPosNode, sandStartPosNode, sandEndPosNode,
        setResultPosNode;
    JumpData latestJumpData;
    /// The current run of Perfect grades, over claps and marks together.
    int currentComboCount = 0;
    /// Marks and claps of the variation.
    int maxTimingCount = 0;
    Ref<AthljnReferee> refereeGlimbo;
    Ref<AthljnMeasurer> nibbit;
    /// The best record of the field, in millionths of a unit.
    int no1FlyDistance = 0;
};

/// The runway of the stadium's nodes, and the sand's mark.
class AthljnMetaDataManager {
public:
    static constexpr Vec3 moveDirection = AthljnRunway::moveDirection;

    AthljnMetaDataManager(AthljnMetaData& metaData, const AthljnStageParameter& stage);

    /// The runway as its nodes stand now.
    AthljnRunway runway() const;
    AthljnMetaData& metaData() const { return m_MetaData; }
    JumpData& latestJumpData() const { return m_MetaData.latestJumpData; }
    int maxTimingCount() const { return m_MetaData.maxTimingCount; }

    float CalcFlyDistance() const { return runway().CalcFlyDistance(m_MetaData.latestJumpData.landingPos); }
    /// A tap counts for the current mark once its first edge is less than 0.05 ahead of the line's front.
    static bool CanInputRunUpTiming(const AthljnPlayerRunUpCollider& runUpCollider);

    /// Writes the four sand values into every sand mesh.
    void ApplySand();
    /// Starts the mark where `landing` is.
    void StartMark(Vec3 landing, float markSize);
    /// The mark sinks as `rate` goes from 0 to 1.
    void UpdateMark(float rate, float deformScale, float deformTiling);
    void ClearMark();

    float markPosition = 0;
    float deformLevel = 0;
    float markSize = 0;
    Vec4 deformMap{1, 1, 0.5f, 0};

private:
    AthljnMetaData& m_MetaData;
    const AthljnStageParameter& m_Stage;
};

}  // namespace App::Sports::Athljn
