#pragma once

#include <map>

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace Engine {

enum class Shader { Toon, Unlit, Water, Particle, Ui, Post };
enum class BlendMode { Opaque, Cutout, Alpha, Additive };

/// Named inputs of a shader: a material's own, one renderer's overrides, or the globals.
class ShaderValues {
public:
    /// These override every material that has a value of the same name.
    static ShaderValues& Globals();

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value) { SetColor(name, {value.x, value.y, value.z, value.w}); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    /// Zero, clear or null when there is no such value.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    std::map<std::string, float> floats;
    /// Colours and other values of four numbers.
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

/// How a surface is drawn. Materials are shared: change a Clone, or a renderer's overrides, to affect one object.
/// A shader feature is on when the material has its value; docs/drawing.md lists them.
class Material : public Asset, public ShaderValues {
    REFLECT(Material, Asset,
            FIELDS(shader, blend, twoSided, depthTest, fog, queue, globalTexture, vertexCode, fragmentCode, floats,
                   colors, textures))

public:
    Material() = default;
    explicit Material(Shader kind, BlendMode blendMode = BlendMode::Opaque) : shader(kind), blend(blendMode) {}

    std::shared_ptr<Material> Clone() const;
    bool isBlended() const { return blend == BlendMode::Alpha || blend == BlendMode::Additive; }

    Shader shader = Shader::Toon;
    BlendMode blend = BlendMode::Opaque;
    bool twoSided = false;
    bool depthTest = true;
    bool fog = true;
    /// Among opaque things, and among blended things of one sorting order, a higher queue is drawn later.
    int queue = 0;
    /// The name of a global texture to show in place of "_MainTex".
    std::string globalTexture;
    /// GLSL statements that may change `position` and `uv`, and `color`. They can read the material's values.
    std::string vertexCode;
    std::string fragmentCode;

private:
    friend class Program;

    GpuSlot m_Gpu;
};

/// Materials whose shaders are compiled ahead of their first use, so that no frame stalls on one.
class ShaderVariantCollection : public Asset {
    REFLECT(ShaderVariantCollection, Asset, FIELDS(m_Materials))

public:
    /// Does nothing in a run that has not drawn.
    void WarmUp() const;

private:
    std::vector<std::shared_ptr<Material>> m_Materials;
};

}  // namespace Engine
