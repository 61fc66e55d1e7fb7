#pragma once

#include "engine/prelude.h"

namespace Engine {

/// The light of a place. It multiplies painted colours: by `color` in the sun and by `shade` out of it.
struct Sunlight {
    /// The way the light travels.
    Vec3 direction = Euler(52, 30, 0) * VEC3_FORWARD;
    Color color = COLOR_WHITE;
    Color shade{0.76f, 0.75f, 0.87f, 1};
    float shadowStrength = 1.0f;
};

/// The sun, shining along its object's +z. The one enabled last counts; without one there is a midday sun.
class Light : public Component {
    REFLECT(Light, Component, FIELDS(m_Color, m_Intensity, m_ShadeColor, m_ShadowStrength))

public:
    static Sunlight Current();

    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color m_Color = COLOR_WHITE;
    float m_Intensity = 1.0f;
    Color m_ShadeColor = Sunlight().shade;
    float m_ShadowStrength = 1.0f;
};

/// The sky's gradient and the haze toward the horizon.
struct Atmosphere {
    REFLECT_RECORD(FIELDS(zenith, horizon, height, sunDirection, sunSize, fogColor, fogStart, fogEnd))

    Color zenith = Color::Hex(0x4DBBF0);
    Color horizon = Color::Hex(0xCDEEFB);
    /// The sine of the elevation at which the sky has the zenith's colour.
    float height = 0.4f;
    /// Toward the disc painted on the sky, and its radius in degrees.
    Vec3 sunDirection{0.2f, 0.24f, 1.0f};
    float sunSize = 2.6f;
    Color fogColor = Color::Hex(0xCDEEFB);
    float fogStart = 12.0f;
    float fogEnd = 160.0f;
};

/// Sets the atmosphere. The one enabled last counts; without one the day is clear.
class Sky : public Component {
    REFLECT(Sky, Component, FIELDS(atmosphere))

public:
    static Atmosphere Current();

    Atmosphere atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// While enabled beside a camera, that camera sees rings of glare round the sun.
class FlareLayer : public Component {
    REFLECT(FlareLayer, Component)
};

}  // namespace Engine
