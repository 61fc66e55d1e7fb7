#pragma once

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace App::Sports {

/// Fades what is drawn at and below its object by the materials' "_Opacity" as the main camera's eye comes near it,
/// so that a prop or a ball that passes close before the lens never fills the picture: whole from `m_WholeFrom` world
/// units between the eye and its bounds, down to `m_Ghost` at `m_FadedAt` and nearer. With `m_Shots` it fades only
/// while the main camera follows one of the shots so named, and is whole in the others. Its materials must blend.
class NearCameraFade : public Component {
    REFLECT(NearCameraFade, Component, FIELDS(m_FadedAt, m_WholeFrom, m_Ghost, m_Shots, m_Opacity))

public:
    float opacity() const { return m_Opacity; }

    /// 0 at `fadedAt` and nearer, 1 from `wholeFrom`, and a smooth rise between.
    static float Rise(float fadedAt, float wholeFrom, float distance);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Apply(float opacity);
    /// Whether the main camera now follows a shot in which it fades.
    bool InFadingShot(const Camera& camera) const;

    float m_FadedAt = 0.1f;
    float m_WholeFrom = 0.3f;
    float m_Ghost = 0.0f;
    /// The names of the sub cameras' objects.
    std::vector<std::string> m_Shots;
    float m_Opacity = 1.0f;
    std::vector<Ref<Renderer>> m_Renderers;
};

}  // namespace App::Sports
