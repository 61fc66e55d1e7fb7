#pragma once

#include "app/sports/cycbmn/cycbmn_player.h"
#include "engine/physics/collider.h"

namespace App::Sports::Cycbmn {

class CycbmnCourseController;
class CycbmnJumpRamp;
class CycbmnMud;

/// The computer riders' waypoints, made once from the placed ramps and mud: an entry and a take-off point for each
/// ramp, up to four points round each mud patch, and the patches as quadrilaterals. Progress is slot 0's.
class CycbmnMovePathData {
public:
    struct Quad {
        Vec3 p0{0}, p1{0}, p2{0}, p3{0};
        float p0Progress = 0, p1Progress = 0, p2Progress = 0, p3Progress = 0;
        float minProgress = 0, maxProgress = 0;
        /// The least and greatest signed squared distance of the corners across the course.
        float signedMinSqrLength = 0, signedMaxSqrLength = 0;
    };
    struct LinkCondition {
        float angleThreshold = 10;
        float maxLength = 1;
    };

    /// Above a corner, from which the ground is probed.
    static constexpr float HeightOffset = 10;
    static constexpr std::string_view CourseObjectName = "Collision";

    explicit CycbmnMovePathData(const CycbmnCourseController& course) : m_Course(course) {}

    void BuildJumpRamp(const std::vector<Ref<CycbmnJumpRamp>>& ramps);
    void BuildMuds(const std::vector<Ref<CycbmnMud>>& muds);
    /// Whether the ground-plane segment crosses no side of any of the quadrilaterals.
    static bool IsThroughSegmentXZ(Vec3 from, Vec3 to, const std::vector<Quad>& checkTargets);
    void DrawPoints(float time) const;

    const std::vector<std::unique_ptr<PointInfo>>& mudAvoidPoints() const { return m_MudAvoidPoints; }
    const std::vector<Quad>& mudQuads() const { return m_MudQuads; }
    const std::vector<std::unique_ptr<PointInfo>>& jumpRampPoints() const { return m_JumpRampPoints; }
    /// The progress of the course line's point nearest to `point`.
    float ClosestProgress(Vec3 point) const;
    /// |d|² signed by the side of the course, where d runs from the nearest course point.
    float SignedSqrLength(Vec3 point, Vec3 closest, float progress) const;
    Vec3 CourseDirection(float progress) const;

private:
    PointInfo* MakePoint(Vec3 position);
    bool TryCreatePoint(Vec3 corner, float radius, std::unique_ptr<PointInfo>& point) const;
    Quad ToQuad(const Mat4& matrix, Vec3 halfSize) const;
    void ConnectLink(std::vector<std::unique_ptr<PointInfo>>& points, LinkCondition condition) const;
    static void SortByProgress(std::vector<std::unique_ptr<PointInfo>>& points);

    const CycbmnCourseController& m_Course;
    std::vector<std::unique_ptr<PointInfo>> m_MudAvoidPoints;
    std::vector<Quad> m_MudQuads;
    std::vector<std::unique_ptr<PointInfo>> m_JumpRampPoints;
};

/// Answers a computer rider's questions about its way ahead: the best ramp or way round mud within a window.
class CycbmnMovePath {
public:
    /// Empty data is a course with no ramps and no mud.
    void Initialize(std::unique_ptr<CycbmnMovePathData> pathData) { m_PathData = std::move(pathData); }
    const CycbmnMovePathData* pathData() const { return m_PathData.get(); }

    /// Offsets are course progress ahead of the rider.
    bool FindJumpRamp(const CycbmnPlayer& player, float nearOffset, float farOffset, const PointInfo*& destination,
                      bool ignoreCheckAngle) const;
    bool FindDestination(const CycbmnPlayer& player, float nearOffset, float farOffset, const PointInfo*& destination,
                         bool ignoreCheckThrough, bool ignoreCheckAngle) const;
    /// A box swept ahead of the rider meets something tagged as mud; `checkLength` is in units.
    bool ExistMudOnForward(const CycbmnPlayer& player, float checkLength) const;
    /// Keeping its place across the course, the rider would meet a patch within `checkLength`.
    bool ExistMudOnBankForward(const CycbmnPlayer& player, float checkLength) const;
    static const PointInfo* GetNext(const PointInfo& current) { return current.next; }

private:
    bool Find(const std::vector<std::unique_ptr<PointInfo>>& points, const CycbmnPlayer& player, float nearOffset,
              float farOffset, const PointInfo*& destination, bool checkThrough, bool checkAngle) const;

    std::unique_ptr<CycbmnMovePathData> m_PathData;
};

}  // namespace App::Sports::Cycbmn
