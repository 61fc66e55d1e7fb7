// The post effects and the extra cameras, judged by the pixels that they draw.
#include "app/general/camera/big_screen_camera.h"
#include "app/general/camera/grab_object_camera.h"
#include "app/general/camera/post_effect.h"
#include "app/general/performance/performance_settings_data.h"
#include "engine/render/rendering.h"
#include "framework/camera/world_root.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

/// The world's cameras, with nothing to see but their backgrounds: the main camera's is red.
class PictureEffects : public Testing::EngineTest {
protected:
    PictureEffects() {
        Build(R"({"components": [{"type": "ResourceLoader"}, {"type": "ScreenManager"},
                                 {"type": "WorldRoot", "m_MainCamera": "MainCamera",
                                  "m_ResultViewCamera": "ResultViewCamera"}],
                  "children": [{"template": "Prefabs/World/Cameras"}]})");
        PerformanceSettingsData::SharedInstance().Boot(GraphicsQualityLevel::Mid, FrameRateType::High);
        Fill("MainCamera", COLOR_RED);
        Step();
        // A headless run starts no graphics, and so captures nothing, until it has drawn once.
        Seen();
    }

    static void Fill(std::string_view name, Color color) {
        const Ref<Camera> camera = GameObject::Find(name)->GetComponent<Camera>();
        camera->SetClearMode(ClearMode::Color);
        camera->SetBackgroundColor(color);
    }

    /// Draws a frame and returns the colour at its middle.
    static Vec3 Seen() {
        const std::vector<uint8_t> pixels = Texture::FromImage(Rendering::CaptureScreenshot())->GetPixels();
        const uint8_t* pixel = &pixels.at((667 * 750 + 375) * 4);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    static testing::AssertionResult Shows(Vec3 expected) {
        const Vec3 seen = Seen();
        return testing::AssertionResult(Distance(seen, expected) < 0.06f)
               << "it shows " << seen.x << " " << seen.y << " " << seen.z;
    }

    /// Puts a small picture of a global texture in front of the main camera.
    static void Hang(const char* globalTexture) {
        const Ref<Transform> eye = Camera::Main()->transform();
        const auto picture = Build(R"({"layer": "Water", "position": [0, 0, 1]})", eye)->AddComponent<MeshRenderer>();
        picture->SetMesh(Mesh::Quad({Vec3(-0.1f, -0.1f, 0), {-0.1f, 0.1f, 0}, {0.1f, 0.1f, 0}, {0.1f, -0.1f, 0}}));
        const auto material = Assets::Load<Material>("Materials/BigScreen")->Clone();
        material->globalTexture = globalTexture;
        picture->SetSharedMaterial(material);
    }
};

TEST_F(PictureEffects, ACrossFadeHoldsThePictureOfItsFirstTickThoughNoneWasDrawn) {
    PostEffectOrganizer::instance().PlayCrossFade(1);
    Step();
    Fill("MainCamera", COLOR_BLUE);
    Step(30);
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}));
    Step(35);
    EXPECT_TRUE(Shows({0, 0, 1}));
    EXPECT_FALSE(PostEffectOrganizer::instance().enabled());
}

TEST_F(PictureEffects, ABlurLeavesATrailThatEachFrameWeakens) {
    PostEffectOrganizer::instance().PlayBlur(1);
    Step(30);
    Fill("MainCamera", COLOR_BLUE);
    const float trail = Seen().x;
    EXPECT_TRUE(trail > 0.3f && trail < 0.9f) << trail;
    EXPECT_NEAR(Seen().x, trail * trail, 0.03f);
    PostEffectOrganizer::instance().StopBlur();
    Step(30);
    EXPECT_TRUE(Shows({0, 0, 1}));
}

TEST_F(PictureEffects, ACutUnderABlurStartsItsTrailFromTheNewShot) {
    PostEffectOrganizer::instance().PlayBlur(1);
    Step(30);
    // The main camera takes a shot cut to on the update after the cut: here the red one is drawn once more.
    PostEffectOrganizer::instance().OnCameraCut();
    Step();
    Seen();
    Fill("MainCamera", COLOR_BLUE);
    Step();
    EXPECT_TRUE(Shows({0, 0, 1}));
    EXPECT_TRUE(Shows({0, 0, 1}));
    EXPECT_TRUE(PostEffectOrganizer::instance().enabled());
}

TEST_F(PictureEffects, TheGrabCameraFeedsItsTexture) {
    Hang(GrabObjectCamera::GLOBAL_TEX_GRAB_OBJECT);
    Fill("GrabCamera", COLOR_BLUE);
    GrabObjectCamera::instance().On(750, 1334);
    Step();
    EXPECT_TRUE(Shows({0, 0, 1}));
}

TEST_F(PictureEffects, TheBigScreenShowsItsOwnViewACopyOrItsImage) {
    BigScreenCamera& screen = BigScreenCamera::SharedInstance();
    Hang(BigScreenCamera::GRAB_TEX_BIG_SCREEN);
    Fill("BigScreenCamera", COLOR_BLUE);
    // Its camera draws after the main one, so the picture is a frame behind: until a new target has been drawn into,
    // the screen shows its still picture rather than the empty target.
    screen.ChangeRenderTarget(64);
    screen.Draw(LayerMask::Of({"UI"}));
    EXPECT_GT(Seen().x, 0.5f) << "the emblem is brass";
    EXPECT_TRUE(Shows({0, 0, 1}));

    const auto green = std::make_shared<Texture>(1, 1);
    green->SetPixels(0, 0, 1, 1, std::vector<uint8_t>{0, 255, 0, 255});
    screen.Copy(green);
    Seen();
    EXPECT_TRUE(Shows({0, 1, 0}));

    screen.ShowImage();
    Step(3);
    EXPECT_GT(Seen().x, 0.5f) << "the emblem is brass";
}

TEST_F(PictureEffects, TheBigScreenKeepsItsImageThroughANewTarget) {
    BigScreenCamera& screen = BigScreenCamera::SharedInstance();
    Hang(BigScreenCamera::GRAB_TEX_BIG_SCREEN);
    screen.ShowImage();
    Step(3);
    // A change of quality makes a new target while the camera is off, so that nothing ever draws into it.
    screen.ChangeRenderTarget(32);
    screen.ShowImage();
    Step(3);
    EXPECT_GT(Seen().x, 0.5f) << "the emblem is brass, not the empty target";
}

TEST_F(PictureEffects, TheBigScreenSwitchedOffShowsItsStillPicture) {
    BigScreenCamera& screen = BigScreenCamera::SharedInstance();
    Hang(BigScreenCamera::GRAB_TEX_BIG_SCREEN);
    Fill("BigScreenCamera", COLOR_BLUE);
    screen.ChangeRenderTarget(64);
    screen.Draw(LayerMask::Of({"UI"}));
    Seen();
    ASSERT_TRUE(Shows({0, 0, 1}));
    // Off keeps neither the last view nor a loaded image on the screen.
    screen.AllOff();
    Step();
    EXPECT_GT(Seen().x, 0.5f) << "the emblem is brass, not the last view";
    screen.ShowImage();
    Step(3);
    screen.AllOff();
    Fill("BigScreenCamera", COLOR_GREEN);
    screen.Draw(LayerMask::Of({"UI"}));
    EXPECT_GT(Seen().x, 0.5f) << "switched on again, it shows the still picture until its camera has drawn";
    EXPECT_TRUE(Shows({0, 1, 0}));
}

}  // namespace
}  // namespace App
