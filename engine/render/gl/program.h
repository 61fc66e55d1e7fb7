#pragma once

#include "engine/render/gl/shader_source.h"

namespace Engine {

/// A compiled shader. Programs last for the run, and materials that come to the same source share one.
class Program {
public:
    enum TextureUnit { UNIT_TEXTURE, UNIT_GLYPHS, UNIT_SHADOW, UNIT_FIRST_NAMED };

    /// Compiles on first use. Source that does not compile is reported once, and draws nothing.
    static const Program& For(const Material& material, unsigned features);

    explicit Program(const ShaderSource& source);

    /// Makes it current, with each named value from the overrides, else the globals, else the material.
    bool Use(const Material& material, const ShaderValues* overrides, const Mat4& model) const;

private:
    struct NamedValue {
        std::string name;
        unsigned type = 0;
        /// A sampler's texture unit; any other value's location.
        int slot = 0;
    };

    void FindUniforms();

    unsigned m_Name = 0;
    int m_Model = -1;
    std::vector<NamedValue> m_Values;
};

/// The value that a draw uses for a name, or null: `table` is one of ShaderValues' three.
template <class Table>
const Table::mapped_type* FindShaderValue(Table ShaderValues::* table, const std::string& name,
                                          const Material& material, const ShaderValues* overrides) {
    for (const ShaderValues* values :
         {overrides, &std::as_const(ShaderValues::Globals()), static_cast<const ShaderValues*>(&material)}) {
        if (!values) continue;
        if (const auto found = (values->*table).find(name); found != (values->*table).end()) return &found->second;
    }
    return nullptr;
}

}  // namespace Engine
