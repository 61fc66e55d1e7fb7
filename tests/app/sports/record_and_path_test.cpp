#include "app/data/master_data_manager.h"
#include "app/general/save_data/app_save_data.h"
#include "app/general/save_data/app_save_data_utility.h"
#include "app/sports/common/path/path_controller.h"
#include "app/sports/common/sports_record.h"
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

PathController Square() {
    PathController path;
    path.SetPlot({{0, {0, 0, 0}}, {0, {1, 0, 0}}, {0, {1, 0, 1}}, {0, {0, 0, 1}}, {0, {0, 0, 0}}});
    return path;
}

TEST(PathControllerTest, AdvancesByDistanceAndCountsLaps) {
    const PathController path = Square();
    EXPECT_NEAR(path.GetPathDataParam(0, 1.5f, false, 5e-5f).Position.z, 0.5f, 1e-3f);
    EXPECT_NEAR(path.GetPathDataParam(1.95f, 0.4f, true, 5e-5f).NormalizedTime, 2.05f, 1e-3f);
    EXPECT_EQ(path.GetPathDataParam(1.95f, 0.4f, false, 5e-5f).NormalizedTime, 2);
    EXPECT_EQ(path.GetPathDataParam(0.25f, 1, true, 0).Distance, 0);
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
        std::optional<CheckRange> TryGetCheckRange(Vec3, std::span<const PathDataPoint>,
                                                   std::span<const CachePathDataPoint> cachedPoints) override {
            seen.assign(cachedPoints.begin(), cachedPoints.end());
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
        path.GetClosestPoint({0, 0, 0.9f}, time);
        ASSERT_EQ(recorder.seen.size(), size_t(count));
        for (size_t k = 1; k < recorder.seen.size(); ++k) {
            EXPECT_GE(recorder.seen[k].index, recorder.seen[k - 1].index) << count;
            EXPECT_GE(recorder.seen[k].length, recorder.seen[k - 1].length) << count;
        }
        EXPECT_EQ(recorder.seen.back().index, 4) << count;
    }
}

}  // namespace
}  // namespace App::Sports
