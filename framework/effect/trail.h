#pragma once

#include "engine/render/line_renderer.h"
#include "framework/prelude.h"

namespace Fwk {

/// The trail renderers of one streak.
class TrailEffect : public Component {
    REFLECT(TrailEffect, Component, FIELDS(m_trails))

public:
    struct Initial {
        float startWidth = 0.0f;
        float endWidth = 0.0f;
        float minVertexDistance = 0.0f;
    };

    /// Notes the values that the scales are relative to.
    void Initialize();

    const std::vector<Ref<TrailRenderer>>& trails() const { return m_trails; }
    float time() const { return m_trails.empty() ? 0.0f : m_trails.front()->time(); }
    void SetTime(float time);
    /// Shortens the trail by `speed` seconds a second.
    void UpdateTimeDec(float speed);
    void StopImmediate();

    void SetWidthCurve(const Curve& curve);
    void SetStartWidthScale(float scale) { Scale(&Initial::startWidth, &TrailRenderer::SetStartWidth, scale); }
    void SetEndWidthScale(float scale) { Scale(&Initial::endWidth, &TrailRenderer::SetEndWidth, scale); }
    void SetMinVertexDistanceScale(float scale) {
        Scale(&Initial::minVertexDistance, &TrailRenderer::SetMinVertexDistance, scale);
    }
    /// The first renderer gets the value, and the others keep their proportion to it.
    void SetStartWidth(float size) { Fit(&Initial::startWidth, &TrailRenderer::SetStartWidth, size); }
    void SetEndWidth(float size) { Fit(&Initial::endWidth, &TrailRenderer::SetEndWidth, size); }
    void SetMinVertexDistance(float distance) {
        Fit(&Initial::minVertexDistance, &TrailRenderer::SetMinVertexDistance, distance);
    }

private:
    using Setter = void (TrailRenderer::*)(float);

    void Scale(float Initial::* value, Setter set, float scale);
    void Fit(float Initial::* value, Setter set, float wanted);

    std::vector<Ref<TrailRenderer>> m_trails;
    std::vector<Initial> m_initials;
};

/// Named streaks that are switched on with a length in seconds, and fade out when paused.
class TrailComponent : public Component {
    REFLECT(TrailComponent, Component, FIELDS(m_direction, m_DisappearTime, m_infos))

public:
    struct Info {
        REFLECT_RECORD(FIELDS(m_EffectType, m_TrailEffect))

        void Update(Vec3 direction);
        void StopImmediate();

        float disappearTime = 1.0f;
        bool m_Active = false;
        float m_OriginalTime = 0.0f;
        std::string m_EffectType;
        Ref<TrailEffect> m_TrailEffect;
    };

    /// An unknown name does nothing.
    void Play(std::string_view effectType, float time);
    void Pause();
    void StopImmediate();
    void SetForwardDirection(Vec3 direction) { m_direction = direction; }

    void SetWidthCurve(const Curve& curve);
    void SetStartWidth(float width) { Forward(&TrailEffect::SetStartWidth, width); }
    void SetEndWidth(float width) { Forward(&TrailEffect::SetEndWidth, width); }
    void SetWidthScale(float scale);
    void SetMinVertexDistance(float distance) { Forward(&TrailEffect::SetMinVertexDistance, distance); }
    void SetTime(float time) { Forward(&TrailEffect::SetTime, time); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Forward(void (TrailEffect::*set)(float), float value);

    Vec3 m_direction{0, 0, 1};
    float m_DisappearTime = 1.0f;
    std::vector<Info> m_infos;
};

}  // namespace Fwk
