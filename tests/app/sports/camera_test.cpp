#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "engine/animation/animator_controller.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

enum class Shot { Fixed, Follow, Unused };

class TurnedCamera : public CameraFollowObject {
    void PreSetupParameter() override { m_BasePositionAngle.y = 90; }
};

class TwoShots : public CameraOrganizer<Shot> {
    Task OnInitialize() override {
        CreateCamera<CameraNormal>(Shot::Fixed);
        CreateCamera<TurnedCamera>(Shot::Follow);
        Change(Shot::Fixed);
        co_return;
    }
};

class SportsCameras : public Testing::EngineTest {
protected:
    SportsCameras() {
        GameObject::Create()->AddComponent<Fwk::GameObjectOrganizer>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        Build(R"({"components": [{"type": "WorldRoot", "m_MainCamera": "MainCamera"}],
                  "children": [{"template": "Prefabs/World/Cameras"}]})");
        m_Shots = GameObject::Create()->AddComponent<TwoShots>();
        m_Shots->StartTask(m_Shots->Initialize());
    }

    static Vec3 Eye() { return Fwk::WorldRoot::instance().mainCamera()->transform()->position(); }

    Ref<TwoShots> m_Shots;
};

TEST_F(SportsCameras, AFollowCameraTurnsRoundItsTargetAndShakesInRealTime) {
    const Vec3 rest{-0.55f, 0.3f, 0};
    const auto follow = m_Shots->GetCamera<TurnedCamera>(Shot::Follow);
    m_Shots->Change(Shot::Follow);
    Step();
    EXPECT_LT(Distance(Eye(), rest), 1e-5f);
    EXPECT_LT(Distance(follow->at(), Vec3(2, 0, 0)), 1e-5f);

    Fwk::TimeManager::SetScale(0);
    follow->NoRandomShakeEnable(0.2f, 0.1f, {0, 1, 0});
    Step();
    EXPECT_NEAR(Eye().y, rest.y - 1, 1e-5f);
    Step(15);
    EXPECT_LT(Distance(Eye(), rest), 1e-5f);
}

TEST_F(SportsCameras, ACrossFadeSwitchesInTheSecondUpdateUnlessOverruled) {
    m_Shots->CrossFadeChange(Shot::Follow, 0.5f);
    Step();
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Fixed));
    Step();
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Follow));

    m_Shots->CrossFadeChange(Shot::Follow, 0.5f);
    m_Shots->Change(Shot::Fixed);
    Step(3);
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Fixed));
    EXPECT_THROW(m_Shots->Change(Shot::Unused), std::out_of_range);
}

TEST_F(SportsCameras, AnAnimatedShotHasTheCameraFromItsPlayUntilItIsGone) {
    const auto flight = GameObject::Create()->AddComponent<CameraUseAnimator>();
    flight->Play("camera_result_qza001");
    Step();
    const Vec3 fixed = Eye();

    flight->SetController(Assets::Load<AnimatorController>("Prefabs/Cameras/camera_result_qza"));
    flight->Play("camera_result_qza001");
    Step();
    const Vec3 start = Eye();
    Step(60);
    EXPECT_GT(Distance(start, fixed), 1);
    EXPECT_GT(Distance(Eye(), start), 0.1f);

    Destroy(flight->gameObject());
    Step(2);
    EXPECT_EQ(Eye(), fixed);
}

}  // namespace
}  // namespace App::Sports
