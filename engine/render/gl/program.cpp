/*
 * Compiles and links the GLSL for materials, and sets a program's uniforms at each draw. A lookup
 * starts in a cache held in the material's own GPU slot; on a miss the source is composed and
 * looked up in a run-wide map, so equal source is compiled once. Construction lists the active
 * uniforms that take named values, and Use walks that list. The graphics context must be current
 * for both.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gpu_texture.h"

namespace Engine {
namespace {

/// A material's programs, by its features and by what else of it the source depends on.
struct ProgramCache : GpuResource {
    // The pointers lead into the run-wide map in Program::For. They stay valid as it grows, since
    // std::map does not move its nodes.
    std::map<std::tuple<unsigned, Shader, BlendMode, size_t>, const Program*> programs;
};

void Attach(GLuint program, GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log += message;
    glAttachShader(program, shader);
    // An attached shader is just marked for deletion here; it goes when the program lets go of it.
    glDeleteShader(shader);
}

}  // namespace

const Program& Program::For(const Material& material, unsigned features) {
    static std::map<ShaderSource, Program> s_Programs;
    // Values reach the shader as uniforms, so changing a number needs no new program. Adding a
    // value changes the source and this count: two floats, a colour and a texture give 4.
    const size_t valueCount = material.floats.size() + material.colors.size() + material.textures.size();
    // A reference, so that the assignment below fills the cache entry, which starts null for a new
    // key.
    const Program*& program =
        material.m_Gpu.Get<ProgramCache>().programs[{features, material.shader, material.blend, valueCount}];
    if (!program) {
        const ShaderSource source = ComposeShader(material, features);
        program = &s_Programs.try_emplace(source, source).first->second;
    }
    return *program;
}

Program::Program(const ShaderSource& source) : m_Name(glCreateProgram()) {
    std::string log;
    Attach(m_Name, GL_VERTEX_SHADER, source.vertex, log);
    Attach(m_Name, GL_FRAGMENT_SHADER, source.fragment, log);
    glLinkProgram(m_Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        FindUniforms();
        return;
    }
    char message[1024] = "";
    glGetProgramInfoLog(m_Name, sizeof message, nullptr, message);
    // The name becomes 0, which makes Use return false. The failed Program stays in the map, so
    // the same source is not compiled or reported again.
    glDeleteProgram(std::exchange(m_Name, 0));
    ReportFault("A shader does not compile: {}{}", log, message);
}

void Program::FindUniforms() {
    glUseProgram(m_Name);
    m_Model = glGetUniformLocation(m_Name, "uModel");
    // Sampler units are kept by the program, so setting them once is enough. A sampler that the
    // program does not use has location -1, which glUniform1i ignores.
    glUniform1i(glGetUniformLocation(m_Name, "uTexture"), UNIT_TEXTURE);
    glUniform1i(glGetUniformLocation(m_Name, "uGlyphs"), UNIT_GLYPHS);
    glUniform1i(glGetUniformLocation(m_Name, "uShadowMap"), UNIT_SHADOW);

    GLint count = 0;
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    int unit = UNIT_FIRST_NAMED;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, i, sizeof name, nullptr, &size, &type, name);
        // A leading 'u' marks the shaders' own uniforms, among them the members of the View block,
        // which are listed here too.
        if (name[0] == 'u') continue;
        const GLint location = glGetUniformLocation(m_Name, name);
        if (type == GL_SAMPLER_2D) glUniform1i(location, unit);
        // Samplers take units in the order they are listed, from UNIT_FIRST_NAMED (3) up: two of
        // them get 3 and 4.
        m_Values.push_back({name, type, type == GL_SAMPLER_2D ? unit++ : location});
    }
}

bool Program::Use(const Material& material, const ShaderValues* overrides, const Mat4& model) const {
    if (!m_Name) return false;
    glUseProgram(m_Name);
    glUniformMatrix4fv(m_Model, 1, GL_FALSE, &model[0][0]);
    for (const auto& [name, type, slot] : m_Values) {
        if (type == GL_FLOAT) {
            glUniform1f(slot, *FindShaderValue(&ShaderValues::floats, name, material, overrides));
        } else if (type == GL_FLOAT_VEC4) {
            const Color& c = *FindShaderValue(&ShaderValues::colors, name, material, overrides);
            glUniform4f(slot, c.r, c.g, c.b, c.a);
        } else if (const auto& texture = *FindShaderValue(&ShaderValues::textures, name, material, overrides)) {
            GpuTexture::Bind(*texture, slot);
        }
    }
    return true;
}

}  // namespace Engine
