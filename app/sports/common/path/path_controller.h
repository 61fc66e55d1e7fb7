#pragma once

#include "app/sports/common/path/path_data.h"

namespace App::Sports {

/// A place on a path.
struct PathDataParam {
    /// The whole part counts laps.
    float NormalizedTime = 0;
    /// How far an advance went; 0 for a plain sample.
    float Distance = 0;
    Vec3 Position{0};
    Quat Rotate{1, 0, 0, 0};
};

/// A point of a path, with the length of the path up to it and where the point lies seen from above (x, z), which a
/// search over the cached points reads without going back to the path.
struct CachePathDataPoint {
    int index = 0;
    float length = 0;
    Vec2 ground{0};
};

/// The cached points of a path, which do not change once made, with the bounds seen from above of each run of them:
/// the search for the nearest passes over the runs that lie wholly farther than a point already found.
class CachedPoints {
public:
    CachedPoints() = default;
    explicit CachedPoints(std::vector<CachePathDataPoint> points);

    std::span<const CachePathDataPoint> points() const { return m_Points; }
    bool empty() const { return m_Points.empty(); }
    size_t size() const { return m_Points.size(); }
    const CachePathDataPoint& operator[](size_t k) const { return m_Points[k]; }

    /// The index of the point nearest `point` seen from above, the first of those as near; 0 when there are none.
    size_t Nearest(Vec3 point) const;

private:
    struct Run {
        size_t begin = 0, end = 0;
        Vec2 min{0}, max{0};
    };

    std::vector<CachePathDataPoint> m_Points;
    std::vector<Run> m_Runs;
};

/// Narrows the search for a closest point to the stretch where an event knows it to be.
class IClosestHint {
public:
    struct CheckRange {
        int startPlotIndex = 0;
        int endPlotIndex = 0;
        float startPlotLength = 0;
    };

    virtual ~IClosestHint() = default;
    /// Nothing to have the whole path searched.
    virtual std::optional<CheckRange> TryGetCheckRange(Vec3 point, std::span<const PathDataPoint> plots,
                                                       const CachedPoints& cachedPoints) = 0;
};

/// Answers lookups on a polyline. Time runs from 0 to 1, evenly over the points.
class PathController {
public:
    /// A path needs two points; with fewer the controller is not valid, and its lookups throw.
    void SetPlot(std::vector<PathDataPoint> points);
    bool isValid() const { return m_Plot.size() >= 2; }
    float length() const { return m_Length; }
    /// Seen from above.
    float length2D() const { return m_Length2D; }

    /// `t` is clamped. `isReverse` samples at 1 - t, and still reports t.
    PathDataParam GetParam(float t, bool isReverse = false) const;
    PathDataPoint UpdateAnimation(float time, bool isReverse = false) const;
    /// Goes `velocity` units on from `currentTime`, in steps of `timeStep`. A path that does not loop stops at its end.
    PathDataParam GetPathDataParam(float currentTime, float velocity, bool isLoop, float timeStep,
                                   bool isReverse = false) const;

    /// Remembers the length up to `cacheCount` evenly spread points, for the hint, which is not asked without them.
    void CreateCache(int cacheCount);
    void SetClosestHint(Ref<IClosestHint> hint) { m_ClosestHint = hint; }
    /// On the line of the nearest segment, which may be beyond the path's ends. `normalizedTime` goes by length.
    Vec3 GetClosestPoint(Vec3 point, float& normalizedTime) const;

private:
    float SegmentLength(int from) const { return m_Segments.at(static_cast<size_t>(from)); }
    int lastIndex() const { return static_cast<int>(m_Plot.size()) - 1; }
    Vec2 GroundOf(int index) const { return {m_Plot.at(index).position.x, m_Plot.at(index).position.z}; }

    std::vector<PathDataPoint> m_Plot;
    /// The length from each point to the next, which the searches along the path add up on every tick.
    std::vector<float> m_Segments;
    CachedPoints m_CachedPoints;
    Ref<IClosestHint> m_ClosestHint;
    float m_Length = 0;
    float m_Length2D = 0;
};

/// The paths of a track, by lane.
class TrackLaneController : public Component {
    REFLECT(TrackLaneController, Component, FIELDS(m_TrackLanes))

public:
    void SetPathControllers(std::vector<PathController> controllers) { m_PathControllers = std::move(controllers); }
    const PathController& path(int lane) const { return m_PathControllers.at(lane); }

    PathDataParam GetParam(int lane, float t) const { return path(lane).GetParam(t); }
    PathDataParam GetPathDataParam(int lane, float currentTime, float velocity, bool isLoop, float timeStep,
                                   bool isReverse = false) const {
        return path(lane).GetPathDataParam(currentTime, velocity, isLoop, timeStep, isReverse);
    }
    Vec3 GetClosestPoint(int lane, Vec3 point, float& normalizedTime) const {
        return path(lane).GetClosestPoint(point, normalizedTime);
    }
    float GetLength(int lane) const { return path(lane).length(); }
    float GetLength2D(int lane) const { return path(lane).length2D(); }

private:
    void OnCreate() override;

    /// Markers for authoring, which are never drawn.
    std::vector<Ref<GameObject>> m_TrackLanes;
    std::vector<PathController> m_PathControllers;
};

}  // namespace App::Sports
