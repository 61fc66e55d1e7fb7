/*
 * Keeps a shader's named inputs in maps by kind, and answers a lookup of an unset name with a
 * neutral value instead of adding an entry. One shared set holds the globals. Warming up hands a
 * collection's materials to the painter, passing over empty slots.
 */
#include "engine/render/material.h"

#include "engine/render/gl/painter.h"

namespace Engine {
namespace {

template <class T>
T ValueOr(const std::map<std::string, T>& table, std::string_view name, T absent) {
    const auto found = table.find(std::string(name));
    return found == table.end() ? absent : found->second;
}

}  // namespace

REGISTER(Material);
REGISTER(ShaderVariantCollection);

// Made on first use and never deleted, so it can still be read while other statics are destroyed
// at exit.
ShaderValues& ShaderValues::Globals() {
    static auto* const s_Globals = new ShaderValues;
    return *s_Globals;
}

void ShaderValues::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

void ShaderValues::SetColor(std::string_view name, Color value) {
    colors[std::string(name)] = value;
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    textures[std::string(name)] = std::move(value);
}

float ShaderValues::GetFloat(std::string_view name) const {
    return ValueOr(floats, name, 0.0f);
}

Color ShaderValues::GetColor(std::string_view name) const {
    return ValueOr(colors, name, COLOR_CLEAR);
}

bool ShaderValues::HasProperty(std::string_view name) const {
    const std::string key(name);
    return floats.contains(key) || colors.contains(key) || textures.contains(key);
}

// The maps are copied, but their textures are shared pointers, so the clone shows the same texture
// objects.
std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void ShaderVariantCollection::WarmUp() const {
    if (Rendering::frameNumber() == 0) return;
    for (const auto& material : m_Materials) {
        if (material) Painter::instance().WarmUp(*material);
    }
}

}  // namespace Engine
