#pragma once

#include "app/sports/common/path/path_controller.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports::Cycbmn {

/// Narrows a closest-point search on the course line by halving it, then backs off a few cached points.
class CycbmnClosestHint : public IClosestHint, public Trackable {
public:
    std::optional<CheckRange> TryGetCheckRange(Vec3 point, std::span<const PathDataPoint> plots,
                                               const CachedPoints& cachedPoints) override;
};

/// The course line, one path of evenly spaced points from the start (progress 0) to the goal (1); every lane has the
/// same. The way of travel at a point is its rotation's local -X.
class CycbmnCourseController : public Trackable {
public:
    static constexpr std::string_view PATH = "PathData/CycbmnPathController_t_qzg_path_Roadpath01";
    static constexpr int LANE_COUNT = 4;

    /// Loads the four lanes. Throws DataError when one cannot be used: a race cannot run without its course.
    Task Create();
    void Release();

    PathDataParam GetParam(int playerIndex, float normalizedTime) const;
    float GetLength(int playerIndex) const;
    /// Seen from above; progress along the course is measured by it.
    float GetLength2D(int playerIndex) const;
    /// `normalizedTime` is the length up to the point over the whole length.
    Vec3 GetClosestPoint(int playerIndex, Vec3 point, float& normalizedTime) const;
    PathDataParam GetPathDataParam(int playerIndex, float currentTime, float velocity, bool isLoop,
                                   bool isReverse) const;
    void SetAddTime(float /*time*/) {}
    bool isLoaded() const { return m_TrackLaneControllerComponent != nullptr; }
    /// Counts the times the paths were set or released, so that a sample kept from them can tell it is out of date.
    uint32_t pathsRevision() const { return m_PathsRevision; }

    /// For tests and tools: a course from points already at hand.
    void SetPaths(Ref<TrackLaneController> lanes, std::vector<PathController> paths);

private:
    const PathController& path(int playerIndex) const;

    Ref<TrackLaneController> m_TrackLaneControllerComponent;
    Fwk::GameObjectHandlePtr m_TrackLaneControllerHandle;
    std::unique_ptr<CycbmnClosestHint> m_Hint;
    uint32_t m_PathsRevision = 0;
};

/// Which of the three tuned lines each computer rider takes on each bank.
class CycbmnCourseLineOffset {
public:
    /// `npcCount` riders after the user's; the debug menu's mode chooses by rider or at random.
    void Initialize(int npcCount);
    void Initialize(int npcCount, int takeLineMode);
    /// -1 for the user's slot and for a bank outside 0 to 2.
    int GetOffsetIndex(int playerIndex, int bankIndex) const;
    int GetBufferIndex(int playerIndex) const { return playerIndex - 1; }

private:
    std::array<std::vector<int>, 3> m_ReferenceIndexOnBank;
};

}  // namespace App::Sports::Cycbmn
