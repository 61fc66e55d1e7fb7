/*
 * Tracks the enabled lights and skies in two lists, in order of enabling. The last entry of each
 * is in force. When it is disabled, the one enabled before it takes over.
 */
#include "engine/render/environment.h"

namespace Engine {
namespace {

std::vector<Light*> s_Lights;
std::vector<Sky*> s_Skies;

}  // namespace

REGISTER(Light);
REGISTER(Sky);
REGISTER(FlareLayer);

Sunlight Light::Current() {
    if (s_Lights.empty()) return {};
    const Light& sun = *s_Lights.back();
    return {sun.transform()->rotation() * VEC3_FORWARD, sun.m_Color * sun.m_Intensity, sun.m_ShadeColor,
            sun.m_ShadowStrength};
}

void Light::OnEnable() {
    s_Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(s_Lights, this);
}

Atmosphere Sky::Current() {
    return s_Skies.empty() ? Atmosphere() : s_Skies.back()->atmosphere;
}

void Sky::OnEnable() {
    s_Skies.push_back(this);
}

void Sky::OnDisable() {
    std::erase(s_Skies, this);
}

}  // namespace Engine
