/*
 * Measures the runway from its scene nodes and drives the mark that a landing leaves in the sand.
 * `runway()` takes a snapshot of the node positions, and the position tests work on that snapshot
 * by x alone. The mark's four values live in the manager; `StartMark`, `UpdateMark` and
 * `ClearMark` change them and then push them to the meshes through `ApplySand`.
 */
#include "app/sports/athljn/athljn_meta_data.h"

#include "app/sports/athljn/athljn_run_up.h"
#include "app/sports/athljn/athljn_work.h"
#include "engine/render/mesh_renderer.h"

namespace App::Sports::Athljn {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float normalized) {
    return from + (to - from) * std::clamp(normalized, 0.0f, 1.0f);
}

// A missing node counts as the origin, so two missing nodes coincide; the divisions below guard
// against that zero length.
Vec3 PositionOf(const Ref<Transform>& node) {
    return node ? node->position() : Vec3(0);
}

}  // namespace

Vec3 AthljnRunway::GetPosition_Between_StartPos_And_CrossingBoardStartPos(float normalized) const {
    return Between(start, boardStart, normalized);
}

Vec3 AthljnRunway::GetPosition_Between_StartPos_And_JumpStartPos(float normalized) const {
    // A fraction of a fraction: with `startInputJumpNormalizedPos` at 0.1, an input of 0.5 lies
    // 0.05 of the way to the board.
    return Between(start, GetPosition_Between_StartPos_And_CrossingBoardStartPos(stage.startInputJumpNormalizedPos),
                   normalized);
}

Vec3 AthljnRunway::GetPosition_Between_RunUpTimingObjectDeployStartPos_And_FinalRunUpPos(float normalized) const {
    return Between(GetPosition_Between_StartPos_And_CrossingBoardStartPos(stage.runUpTimingObjectDeployNormalizedPos),
                   GetPosition_Between_StartPos_And_CrossingBoardStartPos(stage.finalRunUpNormalizedPos), normalized);
}

float AthljnRunway::InverseLerp_Between_StartPos_AndCrossingBoardStartPos(float posX) const {
    if (boardStart.x == start.x) return 0;
    return std::clamp((posX - start.x) / (boardStart.x - start.x), 0.0f, 1.0f);
}

float AthljnRunway::GetSandNormalizedPosition(Vec3 pos) const {
    if (sandEnd.x == sandStart.x) return 1;
    // Reversed, so it falls along the run: with sand from x 10 to 20, a landing at 13 gives 0.7.
    return 1 - std::clamp((pos.x - sandStart.x) / (sandEnd.x - sandStart.x), 0.0f, 1.0f);
}

Vec3 AthljnRunway::ClampJumpPosition(Vec3 pos) const {
    const float low = GetPosition_Between_StartPos_And_JumpStartPos(1).x;
    // `std::clamp` is undefined when its upper bound is below its lower one, hence the `max` in
    // case the board's end lies before `low`.
    return {std::clamp(pos.x, low, std::max(low, boardEnd.x)), pos.y, pos.z};
}

bool AthljnRunway::CanInputJump(Vec3 pos) const {
    return GetPosition_Between_StartPos_And_CrossingBoardStartPos(stage.startInputJumpNormalizedPos).x <= pos.x;
}

bool AthljnRunway::OverFinalRunUpPos(Vec3 pos) const {
    return GetPosition_Between_StartPos_And_CrossingBoardStartPos(stage.finalRunUpNormalizedPos).x <= pos.x;
}

bool AthljnRunway::IsExceededThreshouldPowerByBGM(int perfectCount, int timingMaxCount) const {
    if (timingMaxCount == 0) return false;
    // Strictly above: at a threshold of 0.5, 5 of 10 is not enough and 6 of 10 is.
    return stage.threshouldPowerByBGM < float(perfectCount) / float(timingMaxCount);
}

AthljnMetaDataManager::AthljnMetaDataManager(AthljnMetaData& metaData, const AthljnStageParameter& stage)
    : m_MetaData(metaData), m_Stage(stage) {}

// Built anew on each call with its own copy of the stage values, so a kept runway does not follow
// nodes that move later.
AthljnRunway AthljnMetaDataManager::runway() const {
    return {.start = PositionOf(m_MetaData.startPosNode),
            .boardStart = PositionOf(m_MetaData.crossingBoardStartPosNode),
            .boardEnd = PositionOf(m_MetaData.crossingBoardEndPosNode),
            .sandStart = PositionOf(m_MetaData.sandStartPosNode),
            .sandEnd = PositionOf(m_MetaData.sandEndPosNode),
            .stage = m_Stage};
}

bool AthljnMetaDataManager::CanInputRunUpTiming(const AthljnPlayerRunUpCollider& runUpCollider) {
    const Ref<AthljnRunUpTimingOrganizer>& marks = AthljnWork::instance().runUpTimingOrganizer;
    return marks && marks->GetDistancePlayerNearTimingObject(runUpCollider) < 0.05f;
}

void AthljnMetaDataManager::ApplySand() {
    for (const Ref<MeshRenderer>& renderer : m_MetaData.sandMeshRenderers) {
        if (!renderer) continue;
        ShaderValues& values = renderer->overrides();
        values.SetFloat("_MarkPosition", markPosition);
        values.SetFloat("_DeformLevel", deformLevel);
        values.SetFloat("_MarkSize", markSize);
        values.SetVector("_DeformMap_ST", deformMap);
    }
}

void AthljnMetaDataManager::StartMark(Vec3 landing, float size) {
    // Only place and size are set here; depth and tiling keep their last values until `UpdateMark`
    // or `ClearMark` changes them.
    markPosition = runway().GetSandNormalizedPosition(landing);
    markSize = size;
    ApplySand();
}

void AthljnMetaDataManager::UpdateMark(float rate, float deformScale, float deformTiling) {
    rate = std::clamp(rate, 0.0f, 1.0f);
    // With a scale of 0.81, a rate of 0.5 gives a depth of 0.405; the clamp keeps the depth from
    // passing the scale.
    deformLevel = rate * deformScale;
    deformMap = {1, 1 - rate * deformTiling, 0.5f, 0};
    ApplySand();
}

void AthljnMetaDataManager::ClearMark() {
    markPosition = deformLevel = markSize = 0;
    deformMap = {1, 1, 0.5f, 0};
    ApplySand();
}

}  // namespace App::Sports::Athljn
