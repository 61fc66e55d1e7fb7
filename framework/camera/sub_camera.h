#pragma once

#include "engine/render/camera.h"
#include "framework/prelude.h"

namespace Fwk {

/// A shot for the main camera to follow. It draws nothing itself.
class SubCamera : public Component {
    REFLECT(SubCamera, Component, FIELDS(m_At, m_Up, m_Fov, m_Zoom, m_NearClip, m_FarClip, m_Reset, m_AtGo))

public:
    /// For cameras that take over from wherever the main camera is.
    virtual void FitToMainCamera(Camera& /*mainCamera*/) {}

    virtual void SetPosition(Vec3 position) { transform()->SetPosition(position); }
    virtual Vec3 position() const { return transform()->position(); }
    virtual void SetAt(Vec3 at) { m_At = at; }
    virtual Vec3 at() const { return m_At; }
    virtual void SetFov(float degrees) { m_Fov = degrees; }
    virtual float fov() const { return m_Fov; }
    /// How far the camera is pulled back from its position, away from the look-at point.
    virtual void SetZoom(float distance) { m_Zoom = distance; }
    virtual float zoom() const { return m_Zoom; }
    virtual void SetNearClip(float distance) { m_NearClip = distance; }
    virtual float nearClip() const { return m_NearClip; }
    virtual void SetFarClip(float distance) { m_FarClip = distance; }
    virtual float farClip() const { return m_FarClip; }

    void SetUp(Vec3 up) { m_Up = up; }
    Vec3 up() const { return m_Up; }
    /// The look-at point follows this object.
    void SetAtGo(Ref<GameObject> target) { m_AtGo = target; }
    Ref<GameObject> atGo() const { return m_AtGo; }
    void SetRequestReset(bool reset) { m_Reset = reset; }
    bool requestReset() const { return m_Reset; }

protected:
    void OnLateUpdate() override;

    Vec3 m_At{0};
    Vec3 m_Up{0, 1, 0};
    float m_Fov = 30.0f;
    float m_Zoom = 0.0f;
    float m_NearClip = 0.1f;
    float m_FarClip = 1000.0f;
    bool m_Reset = false;
    Ref<GameObject> m_AtGo;
};

/// The base of the free cameras of the debug tools. While one exists, the main camera follows it alone.
class DebugCamera : public Component {
    REFLECT(DebugCamera, Component)

public:
    virtual Ref<SubCamera> subCamera() const = 0;

protected:
    template <class T>
    Ref<T> CreateCamera() {
        return gameObject()->GetOrAddComponent<T>();
    }
};

}  // namespace Fwk
