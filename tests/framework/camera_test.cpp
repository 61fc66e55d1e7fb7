/*
 * Switches a camera between two shots, at x 2 and x 12, and reads the view back from the camera's
 * own transform and field of view. The fixture has already switched to the first shot and run a
 * tick, so a test body starts from a settled view. Changes to shots are checked after a further
 * Step.
 */
#include "framework/camera/main_camera.h"
#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

using Tween = MainCamera::TweenType;

class MainCameraTest : public FrameworkTest {
protected:
    MainCameraTest() {
        m_Main->SwitchSubCamera(m_First->gameObject(), 5);
        Step();
    }

    static Ref<SubCamera> Shot(float x, float fov) {
        const auto shot = GameObject::Create()->AddComponent<SubCamera>();
        shot->SetPosition({x, 0, 0});
        shot->SetAt({x, 0, 10});
        shot->SetFov(fov);
        return shot;
    }
    float x() const { return m_Main->transform()->position().x; }

    Ref<Camera> m_Camera = GameObject::Create()->AddComponent<Camera>();
    Ref<MainCamera> m_Main = m_Camera->gameObject()->AddComponent<MainCamera>();
    Ref<SubCamera> m_First = Shot(2, 20);
    Ref<SubCamera> m_Second = Shot(12, 60);
};

TEST_F(MainCameraTest, TheFirstShotIsTakenAtOnceAndZoomPullsBack) {
    EXPECT_FALSE(m_Main->IsTween());
    m_First->SetZoom(5);
    Step();
    EXPECT_EQ(m_Main->transform()->position(), Vec3(2, 0, -5));
}

TEST_F(MainCameraTest, StillBlendsStartFromTheViewAndMovingOnesFromTheLiveShot) {
    // Half way, a still blend runs from 2, the view at the switch, to 12: 7 when linear, 9.5 for
    // Ease2, which has covered 0.75 by then. A moving one starts from the shot's new place at 4: 4
    // + 0.5 * 8 = 8, or 4 + 0.75 * 8 = 10.
    const std::pair<Tween, float> HALF_WAY[] = {{Tween::Liner, 7},     {Tween::Ease2, 9.5f},   {Tween::Ease3, 7},
                                                {Tween::MoveLiner, 8}, {Tween::MoveEase2, 10}, {Tween::MoveEase3, 8}};
    for (const auto& [type, expected] : HALF_WAY) {
        m_First->SetPosition({2, 0, 0});
        m_Main->SwitchSubCamera(m_First->gameObject());
        Step();
        m_Main->SwitchSubCamera(m_Second->gameObject(), 1, type);
        m_First->SetPosition({4, 0, 0});
        Step(31);
        EXPECT_NEAR(x(), expected, 1e-3f) << EnumName(type);
        // Relies on the moving types being declared from MoveLiner on. They follow the old shot,
        // so it has to stay active until the blend ends.
        EXPECT_EQ(m_First->gameObject()->activeSelf(), type >= Tween::MoveLiner);
        Step(32);
        EXPECT_EQ(x(), 12);
        EXPECT_FALSE(m_First->gameObject()->activeSelf());
    }
}

TEST_F(MainCameraTest, AnIgnoredValueJumpsAfterTheBlend) {
    m_Main->SwitchSubCamera(m_Second->gameObject(), 0.5f, Tween::Liner, MainCamera::TweenParameterBit::IgnoreFov);
    while (m_Main->IsTween()) Step();
    EXPECT_EQ(m_Camera->fieldOfView(), 20);
    Step();
    EXPECT_EQ(m_Camera->fieldOfView(), 60);
}

TEST_F(MainCameraTest, AMovingBlendOntoTheSameShotLeavesItActive) {
    m_Main->SwitchSubCamera(m_First->gameObject(), 0.1f, Tween::MoveLiner);
    Step(10);
    // A finished blend switches the old shot off, but here that is also the new one.
    EXPECT_TRUE(m_First->gameObject()->activeSelf());
}

TEST_F(MainCameraTest, EitherPauseHoldsTheView) {
    m_First->SetPosition({3, 0, 0});
    m_Main->PauseSubCamera(true);
    Step();
    EXPECT_FALSE(m_First->gameObject()->activeSelf());
    m_Main->PauseSubCamera(false);
    TimeManager::instance().Pause();
    Step();
    EXPECT_EQ(x(), 2);
    TimeManager::instance().PauseBreak();
    Step();
    EXPECT_EQ(x(), 3);
}

}  // namespace
}  // namespace Fwk
