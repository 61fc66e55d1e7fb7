/*
 * Checks two independent helpers: the conversion of sport records and the movement along a plotted
 * path. Records go from a float to a whole number and from there to text, returned as a string or
 * written to a label, so the table follows each value through all the steps. The first path tests
 * share a small closed square whose lengths are easy to work out by hand. The last one compares
 * the cached nearest-point search with a plain scan of the same points.
 */
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_record.h"
#include "app/sports/common/path/path_controller.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

using SportsRecordTest = Testing::EngineTest;

TEST_F(SportsRecordTest, EncodesAndShowsEachFamily) {
    GameObject::Create()->AddComponent<AppSaveData>();
    AppSaveDataUtility::SetLanguageId(2);
    MasterDataManager::instance().LoadImmediately();
    const Ref<Label> label = GameObject::Create<RectTransform>()->AddComponent<Label>();

    using enum RecordTypeAlias::Id;
    // Each row holds the format, the measured value, the whole number stored for it, the returned
    // text and the label's text. Encoding cuts off and does not round: 59.9996 seconds become
    // 59999 thousandths. A time of 6000 seconds is held at 5999999, and negative records show
    // dashes. For 12345 hundredths of a point only the whole part is held, 123 to 99, so the text
    // is 99.45.
    const std::tuple<RecordTypeAlias::Id, float, int, const char*, const char*> cases[] = {
        {TimeType_XX_XXX, 9.58f, 9580, "9.580", "09.580"},
        {TimeType_XX_XXX, 59.9996f, 59999, "59.999", "59.999"},
        {TimeType_XX_XXX, 0.0004f, 0, "0.000", "00.000"},
        {TimeType_XX_XX_XXX, 0.007f, 7, "0:00.007", "00:00.007"},
        {TimeType_XX_XX_XXX, 6000, 5999999, "99:59.999", "99:59.999"},
        {TimeType_XX_XX_XXX, 65.123f, 65123, "1:05.123", "01:05.123"},
        {TimeType_XX_XX_XXX, -0.002f, -2, "--:--.---", "--:--.---"},
        {PointType_XXX, 12.9f, 12, "12 pts", "12 pts"},
        {PointType_XX_XX, 123.45f, 12345, "99.45 pts", "99.45"},
        {PointType_XXX_XX, 0.05f, 5, "0.05 pts", "000.05"},
        {DistanceType_XX_XX, 8.03f, 803, "8.03 m", "8.03 m"},
        {DistanceType_XX_XX, -0.01f, -1, "--.-- m", "--.-- m"},
        {DistanceType_XX_XX_XXX, 1.5f, 150000, "1.50 m", "1.50 m"},
        {DistanceType_XX_XX_XXX, 8.95999f, 895999, "8.95 m", "8.95 m"},
        {DistanceType_XX_XX_XXX, -0.00001f, -1, "--.-- m", "--.-- m"},
    };
    for (const auto& [format, value, record, plain, counter] : cases) {
        EXPECT_EQ(SportsRecord::GetEncodeRecord(format, value), record);
        EXPECT_EQ(SportsRecord::GetRecordString(format, record), plain);
        SportsRecord::GetRecordString(format, record, *label);
        EXPECT_EQ(label->text(), counter);
    }
    EXPECT_EQ(SportsRecord::GetRecordString(None, 0), "ERROR");
}

// Each side is 1 long and the last point repeats the first, so the plot is 4 long and a side takes
// a quarter of the normalized time.
PathController Square() {
    PathController path;
    path.SetPlot({{0, {0, 0, 0}}, {0, {1, 0, 0}}, {0, {1, 0, 1}}, {0, {0, 0, 1}}, {0, {0, 0, 0}}});
    return path;
}

TEST(PathControllerTest, AdvancesByDistanceAndCountsLaps) {
    const PathController path = Square();
    // One whole side and half of the next end at (1, 0, 0.5).
    EXPECT_NEAR(path.GetPathDataParam(0, 1.5f, false, 5e-5f).Position.z, 0.5f, 1e-3f);
    // A lap counts as 1, so 0.4 along a length of 4 adds 0.1 and 1.95 becomes 2.05. Without
    // looping, as on the next line, the walk stops at the lap's end, 2.
    EXPECT_NEAR(path.GetPathDataParam(1.95f, 0.4f, true, 5e-5f).NormalizedTime, 2.05f, 1e-3f);
    EXPECT_EQ(path.GetPathDataParam(1.95f, 0.4f, false, 5e-5f).NormalizedTime, 2);
    EXPECT_EQ(path.GetPathDataParam(0.25f, 1, true, 0).Distance, 0);
    // With true the path is read from its far end: a quarter back from there lies (0, 0, 1), where
    // reading forwards would give (1, 0, 0).
    EXPECT_EQ(path.GetParam(0.25f, true).Position, Vec3(0, 0, 1));
}

TEST(PathControllerTest, ClosestPointGoesByLength) {
    float time = 0;
    EXPECT_EQ(Square().GetClosestPoint({2, 0, 0.75f}, time), Vec3(1, 0, 0.75f));
    EXPECT_FLOAT_EQ(time, 1.75f / 4);
}

TEST(PathControllerTest, CachedPlacesRunInOrderToTheEnd) {
    struct Recorder : Trackable, IClosestHint {
        std::vector<CachePathDataPoint> seen;
        // Copies the points, as the span is only lent for the call, and returns no range of its
        // own.
        std::optional<CheckRange> TryGetCheckRange(Vec3, std::span<const PathDataPoint>,
                                                   const CachedPoints& cachedPoints) override {
            seen.assign(cachedPoints.points().begin(), cachedPoints.points().end());
            return std::nullopt;
        }
    };
    // Five points: two places fall on the second and fourth, and five divide the plot, so that the fifth is filled.
    for (const int count : {2, 5}) {
        PathController path = Square();
        Recorder recorder;
        path.SetClosestHint(&recorder);
        path.CreateCache(count);
        float time = 0;
        // Called only so that the path consults the hint and the recorder gets to see the cache;
        // the size check below fails if it did not.
        path.GetClosestPoint({0, 0, 0.9f}, time);
        ASSERT_EQ(recorder.seen.size(), size_t(count));
        for (size_t k = 1; k < recorder.seen.size(); ++k) {
            EXPECT_GE(recorder.seen[k].index, recorder.seen[k - 1].index) << count;
            EXPECT_GE(recorder.seen[k].length, recorder.seen[k - 1].length) << count;
        }
        EXPECT_EQ(recorder.seen.back().index, 4) << count;
    }
}

TEST(PathControllerTest, NearestCachedPointIsTheFirstOfTheNearest) {
    // A serpentine of 23 points, runs of ten and a last of three, which doubles back beside itself, and ends with
    // points that lie on one another as a cache filled out to its count does.
    std::vector<CachePathDataPoint> points;
    for (int i = 0; i < 8; ++i) points.push_back({i, 0, {0, 0.5f * static_cast<float>(i)}});
    for (int i = 0; i < 8; ++i) points.push_back({8 + i, 0, {0.75f, 3.5f - 0.5f * static_cast<float>(i)}});
    for (int i = 0; i < 4; ++i) points.push_back({16 + i, 0, {1.5f, 0.5f * static_cast<float>(i)}});
    for (int i = 0; i < 3; ++i) points.push_back({20, 0, {1.5f, 2}});
    const CachedPoints cache(points);
    // The reference answer: a strict comparison keeps the first of equally near points. Distance
    // is taken on the ground, x and z alone, so a query at height 7 changes nothing.
    const auto scan = [&](Vec3 point) {
        size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (size_t k = 0; k < points.size(); ++k) {
            const Vec2 d{points[k].ground.x - point.x, points[k].ground.y - point.z};
            if (Dot(d, d) < best) {
                best = Dot(d, d);
                nearest = k;
            }
        }
        return nearest;
    };
    // On a point, between the straights where two are as near, beyond the ends, far off, on the repeated end, and
    // where the run nearest by its bounds does not hold the nearest point.
    for (const Vec3& point :
         {Vec3(0, 0, 1), Vec3(0.375f, 7, 2), Vec3(0.375f, 0, 2.25f), Vec3(-3, 0, -3), Vec3(40, 0, 90), Vec3(1.5f, 0, 2),
          Vec3(1.6f, 0, 2.1f), Vec3(0.7f, 0, -0.4f), Vec3(1.1f, 0, 3.6f)}) {
        EXPECT_EQ(cache.Nearest(point), scan(point)) << point.x << ", " << point.z;
    }
    EXPECT_EQ(cache.Nearest(Vec3(0.375f, 0, 2)), 4u) << "of two as near, the first";
    EXPECT_EQ(cache.Nearest(Vec3(1.5f, 0, 2.2f)), 20u) << "of the points on one another, the first";
    // The first run of ten has points at x 0 and 0.75 with z from 0 to 3.5, so its bounds hold
    // this query, yet points 12 and 13 of the second run are nearer, at z 1.5 and 1. They tie, and
    // 12 comes first.
    EXPECT_EQ(cache.Nearest(Vec3(0.74f, 0, 1.25f)), 12u) << "in a later run than the one whose bounds hold the point";
    // An empty cache also answers 0, so the result is an index only when there are points.
    EXPECT_EQ(CachedPoints().Nearest(Vec3(1)), 0u);
}

}  // namespace
}  // namespace App::Sports
