#include "app/sports/common/path/path_controller.h"

#include "engine/render/renderer.h"

namespace App::Sports {
namespace {

constexpr float SLOWEST_VELOCITY = 0.0001f;
/// About the square root of the hundred points that an event caches, so that the runs and the points of the few runs
/// searched cost alike.
constexpr size_t CACHED_RUN_LENGTH = 10;

float GroundDistance2(Vec2 a, Vec3 b) {
    const Vec2 d{a.x - b.x, a.y - b.z};
    return Dot(d, d);
}

}  // namespace

CachedPoints::CachedPoints(std::vector<CachePathDataPoint> points) : m_Points(std::move(points)) {
    for (size_t begin = 0; begin < m_Points.size(); begin += CACHED_RUN_LENGTH) {
        Run run{begin, std::min(begin + CACHED_RUN_LENGTH, m_Points.size()), m_Points[begin].ground,
                m_Points[begin].ground};
        for (size_t k = run.begin; k < run.end; ++k) {
            run.min = glm::min(run.min, m_Points[k].ground);
            run.max = glm::max(run.max, m_Points[k].ground);
        }
        m_Runs.push_back(run);
    }
}

size_t CachedPoints::Nearest(Vec3 point) const {
    // The gap to a run's bounds is worked out as the distance to a point is, from differences that are no greater, and
    // rounding keeps that order: no point of a run lies nearer than its gap, so a run whose gap exceeds a distance
    // already found holds neither the nearest nor one as near.
    const auto gapTo = [&](const Run& run) {
        const Vec2 outside =
            glm::max(glm::max(run.min - Vec2(point.x, point.z), Vec2(point.x, point.z) - run.max), Vec2(0));
        return GroundDistance2(outside, VEC3_ZERO);
    };
    if (m_Runs.empty()) return 0;
    // The run with the least gap most likely holds the nearest point, and the distance of its own nearest bounds the
    // search before the runs are gone through in order, which keeps the first of those as near.
    const Run* likeliest = &m_Runs.front();
    float leastGap = gapTo(*likeliest);
    for (const Run& run : m_Runs) {
        if (const float gap = gapTo(run); gap < leastGap) {
            leastGap = gap;
            likeliest = &run;
        }
    }
    float bound = std::numeric_limits<float>::max();
    for (size_t k = likeliest->begin; k < likeliest->end; ++k)
        bound = std::min(bound, GroundDistance2(m_Points[k].ground, point));

    size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (const Run& run : m_Runs) {
        if (gapTo(run) > std::min(bound, best)) continue;
        for (size_t k = run.begin; k < run.end; ++k) {
            if (const float d = GroundDistance2(m_Points[k].ground, point); d < best) {
                best = d;
                nearest = k;
            }
        }
    }
    return nearest;
}

void PathController::SetPlot(std::vector<PathDataPoint> points) {
    m_Plot = std::move(points);
    m_Segments.clear();
    m_Length = m_Length2D = 0;
    for (int i = 0; i < lastIndex(); ++i) {
        m_Segments.push_back(Distance(m_Plot[i].position, m_Plot[i + 1].position));
        m_Length += SegmentLength(i);
        m_Length2D += Length(ProjectOnPlane(m_Plot[i + 1].position - m_Plot[i].position, VEC3_UP));
    }
}

PathDataParam PathController::GetParam(float t, bool isReverse) const {
    const float place = static_cast<float>(lastIndex()) * Clamp01(isReverse ? 1 - t : t);
    const int index = std::min(FloorToInt(place), lastIndex() - 1);
    const PathDataPoint &from = m_Plot.at(index), &to = m_Plot.at(index + 1);
    const float share = place - static_cast<float>(index);
    return {t, 0, Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share)};
}

PathDataPoint PathController::UpdateAnimation(float time, bool isReverse) const {
    const PathDataParam sample = GetParam(time, isReverse);
    return {time, sample.Position, sample.Rotate};
}

PathDataParam PathController::GetPathDataParam(float currentTime, float velocity, bool isLoop, float timeStep,
                                               bool isReverse) const {
    float laps = std::trunc(currentTime);
    float time = currentTime - laps;
    const auto arriveAt = [&](float t, float distance) {
        const PathDataParam sample = GetParam(t, isReverse);
        return PathDataParam{laps + t, distance, sample.Position, sample.Rotate};
    };
    // Besides standing still, these are the walks that would never end.
    if (!(velocity >= SLOWEST_VELOCITY) || !(1 + timeStep > 1) || m_Length == 0 || !std::isfinite(velocity + time)) {
        return arriveAt(time, 0);
    }

    Vec3 previous = GetParam(time, isReverse).Position;
    for (float covered = 0;;) {
        const float next = time + timeStep;
        const Vec3 position = GetParam(next, isReverse).Position;
        const float reached = covered + Distance(position, previous);
        if (reached >= velocity) {
            // The last step is cut by the share of the whole walk, not of that step; events are tuned to this.
            const float end = time + (next - time) * velocity / reached;
            return arriveAt(end, covered + Distance(GetParam(end, isReverse).Position, previous));
        }
        previous = position;
        covered = reached;
        time = next;
        if (next < 1) continue;
        if (!isLoop) return arriveAt(1, reached);
        time -= 1;
        laps += 1;
    }
}

void PathController::CreateCache(int cacheCount) {
    m_CachedPoints = {};
    const int step = cacheCount < 1 ? 0 : static_cast<int>(m_Plot.size()) / cacheCount;
    if (step < 1) return;
    std::vector<CachePathDataPoint> points;
    float length = 0;
    for (int i = 1; i <= lastIndex(); ++i) {
        length += SegmentLength(i - 1);
        if (i % step == 0) points.push_back({i, length, GroundOf(i)});
    }
    // A plot that the count divides exactly leaves the last place unfilled; it takes the path's end, so that the
    // places stay in order along the path and none near the end points back at its start.
    points.resize(cacheCount, {lastIndex(), length, GroundOf(lastIndex())});
    m_CachedPoints = CachedPoints(std::move(points));
}

Vec3 PathController::GetClosestPoint(Vec3 point, float& normalizedTime) const {
    IClosestHint::CheckRange range{0, lastIndex(), 0};
    if (m_ClosestHint && !m_CachedPoints.empty())
        range = m_ClosestHint->TryGetCheckRange(point, m_Plot, m_CachedPoints).value_or(range);

    const auto gapTo = [&](int index) { return LengthSquared(m_Plot.at(index).position - point); };
    int nearest = range.startPlotIndex;
    float gapToNearest = gapTo(nearest);
    float lengthToNearest = range.startPlotLength;
    float length = range.startPlotLength;
    for (int i = range.startPlotIndex + 1; i <= range.endPlotIndex; ++i) {
        length += SegmentLength(i - 1);
        const float gap = gapTo(i);
        if (gap >= gapToNearest) continue;
        nearest = i;
        gapToNearest = gap;
        lengthToNearest = length;
    }

    const bool onwards = nearest == 0 || (nearest < lastIndex() && gapTo(nearest + 1) < gapTo(nearest - 1));
    const int first = onwards ? nearest : nearest - 1;
    const Vec3 from = m_Plot.at(first).position;
    const Vec3 direction = Normalized(m_Plot.at(first + 1).position - from);
    const float along = Dot(point - from, direction);
    normalizedTime = InverseLerp(0, m_Length, lengthToNearest - (onwards ? 0 : SegmentLength(first)) + along);
    return from + direction * along;
}

REGISTER(TrackLaneController);

void TrackLaneController::OnCreate() {
    for (const Ref<GameObject>& marker : m_TrackLanes) {
        if (const Ref<Renderer> renderer = marker->GetComponent<Renderer>()) renderer->SetEnabled(false);
    }
}

}  // namespace App::Sports
