#pragma once

#include "engine/render/environment.h"
#include "framework/camera/sub_camera.h"
#include "framework/core/game_object_organizer.h"

namespace Fwk {

/// The one camera that sees the 3D scene. It follows the active sub camera, blends from one to the next, and owns
/// the texture that the scene is drawn into.
class MainCamera : public Component {
    REFLECT(MainCamera, Component, FIELDS(m_IsRenderingDepthTexture))

public:
    /// The first three blend from the view as it was; the moving kinds from the previous sub camera as it goes on.
    enum class TweenType { Liner, Ease2, Ease3, MoveLiner, MoveEase2, MoveEase3 };
    /// A flagged value keeps still until the blend is over, then jumps.
    enum class TweenParameterBit { None = 0, IgnoreFov = 2, IgnoreFarClip = 4, IgnoreNearClip = 8 };

    struct TweenInfoCore {
        float nearClip = 0.1f;
        float farClip = 1000.0f;
        float zoom = 0.0f;
        Vec3 position{0};
        Vec3 at{0};
        Vec3 up{0, 1, 0};
        float fov = 30.0f;
    };

    struct TweenInfo {
        TweenInfoCore core;
        float time = 0.0f;
        float timeMax = 0.0f;
        bool isUnscaledTime = false;
        TweenType type = TweenType::Liner;
        TweenParameterBit parameterBit = TweenParameterBit::None;
    };

    /// Follows `go`'s sub camera from now on, after a blend of `time` seconds; with no object, none.
    void SwitchSubCamera(Ref<GameObject> go, float time = 0.0f, TweenType tweenType = TweenType::Liner,
                         TweenParameterBit parameterBit = TweenParameterBit::None, bool isUnscaledTime = false,
                         bool fitToMainCamera = false);
    Ref<SubCamera> GetSubCamera() const { return m_ActiveSubCamera; }
    /// Holds the view, and hides the active sub camera's object meanwhile.
    void PauseSubCamera(bool pause);
    bool IsTween() const { return m_TweenInfo.time < m_TweenInfo.timeMax; }
    bool IsTweenMove() const { return m_TweenInfo.timeMax > 0 && m_TweenInfo.type >= TweenType::MoveLiner; }
    /// Forgets the blend and both sub cameras, which stay as they are.
    void Clear();

    void Boot(int width, int height, int antiAliasing);
    /// Makes a new texture only if the present one differs.
    void ChangeRenderTexture(int width, int height, int antiAliasing);
    void ClearRenderTexture();
    const std::shared_ptr<RenderTexture>& renderTarget() const { return m_RenderTarget; }

    Ref<Camera> camera() const { return m_Camera; }
    LayerMask GetDrawLayerMask() const { return m_Camera->cullingMask(); }
    void EnableRenderingDepthTexture(bool isOn);
    Ref<FlareLayer> GetLensFlareLayer() const { return GetComponent<FlareLayer>(); }
    void SwitchLensFlare(bool isOn);

    /// Replaces any debug camera with a `T` that starts from the present view.
    template <std::derived_from<DebugCamera> T>
    void SetDebugCamera() {
        AdoptDebugCamera(CreateDebugCameraObject(T::s_Class.name())->template AddComponent<T>());
    }
    void DeleteDebugCamera();
    Ref<DebugCamera> GetDebugCamera() const { return m_ActiveDebugCamera; }

private:
    int updatePriority() const override { return PRIORITY_CAMERA; }
    void OnCreate() override;
    void OnUpdate() override;

    Ref<GameObject> CreateDebugCameraObject(std::string_view name);
    void AdoptDebugCamera(Ref<DebugCamera> debugCamera);
    void FollowDebugCamera();
    void StepTween();
    void ReleaseOldSubCamera();
    void Apply(const TweenInfoCore& values);
    void Aim(const TweenInfoCore& values);

    Ref<SubCamera> m_ActiveSubCamera;
    Ref<SubCamera> m_ActiveSubCameraOld;
    Ref<DebugCamera> m_ActiveDebugCamera;
    GameObjectHandlePtr m_ActiveDebugCameraHandle;
    Ref<Camera> m_Camera;
    bool m_IsPauseSubCamera = false;
    TweenInfo m_TweenInfo;
    /// The values applied last.
    TweenInfoCore m_TweenInfoCoreOld;
    std::shared_ptr<RenderTexture> m_RenderTarget;
    bool m_IsRenderingDepthTexture = false;
};

constexpr MainCamera::TweenParameterBit operator|(MainCamera::TweenParameterBit a, MainCamera::TweenParameterBit b) {
    return MainCamera::TweenParameterBit(ToInt(a) | ToInt(b));
}

}  // namespace Fwk
