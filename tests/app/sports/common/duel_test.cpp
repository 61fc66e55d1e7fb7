// What fencing and table tennis share: the blur camera and the frame helpers.
#include "app/general/camera/post_effect.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/duel/fenein_blur_camera.h"
#include "app/sports/common/duel/tabsin_util.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

enum class Shot { Near };

/// A shot like fencing's near one: it sets its own values each tick, then lets the blur add its zoom.
class NearCamera : public FeneinBlurCamera {
    void PreSetupParameter() override {
        m_BaseZoomDistance = 0.1f;
        FeneinBlurCamera::PreSetupParameter();
    }
};

class OneShot : public CameraOrganizer<Shot> {
    Task OnInitialize() override {
        CreateCamera<NearCamera>(Shot::Near);
        Change(Shot::Near);
        co_return;
    }
};

/// The curve of the default blur record: to 1 at 36 percent of the time, then level.
Curve ZoomCurve(float start = 0) {
    const float knee = 0.36116293f, slope = (1 - start) / knee;
    return {{{0, start, 0, slope}, {knee, 1, slope, 0}, {1, 1, 0, 0}}};
}

class BlurCamera : public Testing::EngineTest {
protected:
    BlurCamera() {
        GameObject::Create()->AddComponent<Fwk::GameObjectOrganizer>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        Build(R"({"components": [{"type": "WorldRoot", "m_MainCamera": "MainCamera"}],
                  "children": [{"template": "Prefabs/World/Cameras"}]})");
        PostEffectOrganizer::instance().Boot(750, 1334);
        m_Shots = GameObject::Create()->AddComponent<OneShot>();
        m_Shots->StartTask(m_Shots->Initialize());
        m_Camera = m_Shots->GetCamera<NearCamera>(Shot::Near);
        Step();
    }

    /// Runs ticks as a production does, feeding the blur in each.
    void Feed(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            m_Camera->UpdateBlur();
            Step();
        }
    }

    static bool IsBlurring() { return GameObject::FindComponent<BlurControl>()->isEnable; }

    Ref<OneShot> m_Shots;
    Ref<NearCamera> m_Camera;
};

TEST_F(BlurCamera, ABlurDuringAHitStopZoomsAlongItsCurveInRealTimeAndEnds) {
    EXPECT_FLOAT_EQ(m_Camera->zoom(), 0.1f);
    Fwk::TimeManager::SetScale(0);
    m_Camera->StartBlur(1, 0.8f, -0.25f, ZoomCurve());
    Feed(10);
    EXPECT_TRUE(IsBlurring());
    EXPECT_LT(m_Camera->zoom(), 0.1f - 0.05f);
    EXPECT_GT(m_Camera->zoom(), 0.1f - 0.25f);
    Feed(15);
    EXPECT_NEAR(m_Camera->zoom(), 0.1f - 0.25f, 1e-4f);
    Feed(40);
    EXPECT_NEAR(m_Camera->blurRate(), 1, 1e-4f);
    EXPECT_NEAR(m_Camera->zoom(), 0.1f - 0.25f, 1e-4f);

    m_Camera->EndBlur();
    Step(30);
    EXPECT_FALSE(IsBlurring());
    EXPECT_FLOAT_EQ(m_Camera->zoom(), 0.1f);
}

TEST_F(BlurCamera, TheZoomStandsStillUnfedAndHoldsACurvesStartAfterTheEnd) {
    m_Camera->StartBlur(1, 0.8f, -0.2f, ZoomCurve(0.5f));
    Step(30);
    EXPECT_FLOAT_EQ(m_Camera->zoom(), 0.1f - 0.1f);
    Feed(60);
    EXPECT_NEAR(m_Camera->zoom(), 0.1f - 0.2f, 1e-4f);
    m_Camera->EndBlur();
    Step();
    EXPECT_FLOAT_EQ(m_Camera->zoom(), 0.1f - 0.1f);

    // A blur without a curve zooms not, and a new one starts from the beginning.
    m_Camera->StartBlur(0.5f, 0.8f, -0.2f, {});
    Feed(10);
    EXPECT_TRUE(IsBlurring());
    EXPECT_FLOAT_EQ(m_Camera->zoom(), 0.1f);
    m_Camera->StartBlur(0.5f, 0.8f, -0.2f, ZoomCurve());
    EXPECT_EQ(m_Camera->blurRate(), 0);
}

TEST(TabsinUtil, FramesAndSides) {
    EXPECT_FLOAT_EQ(TabsinUtil::Frame2FixedDuration(30), 0.5f);
    EXPECT_FLOAT_EQ(TabsinUtil::Frame2FixedDuration(1), 1 / 60.0f);
    const Vec3 origin{1, 0, 1}, forward{0, 0, 1};
    EXPECT_TRUE(TabsinUtil::IsDirectionSide(origin, {1, 0, 3}, forward));
    EXPECT_FALSE(TabsinUtil::IsDirectionSide(origin, {1, 0, 0}, forward));
    EXPECT_TRUE(TabsinUtil::IsDirectionSide(origin, {4, 0, 1}, forward));
    EXPECT_TRUE(TabsinUtil::IsDirectionSide(origin, origin, forward));
}

}  // namespace
}  // namespace App::Sports
