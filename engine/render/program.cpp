/*
 * Compiles a vertex and a fragment source into one device program and feeds its uniforms from
 * property blocks. Construction attaches both stages, links, then lists the active uniforms with
 * their types and locations. Use walks that list for each draw, so it needs no further lookup of
 * locations by name. The shadow map's texture unit is set aside once, and the pictures of a draw
 * take the units after it.
 */
#include "engine/render/program.hpp"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/scope_exit.hpp"
#include "engine/render/cubemap.hpp"

namespace Engine {
namespace {

using Message = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // An attached shader that is deleted lives on until its program lets go of it, so this is
    // right after attaching as well as on the throw.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so that an empty log still reads as an empty string. A log longer than 2047
        // characters is cut off.
        Message complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        throw std::runtime_error(fmt::format("The shader does not compile: {}", complaint.data()));
    }
    glAttachShader(program, shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message complaint{};
    glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
    throw std::runtime_error(fmt::format("The shader does not link: {}", complaint.data()));
}

// Falls back to white in three cases: there is no texture, it is flat where the sampler wants a
// cube or the reverse, or it is being drawn into. Sampling a texture while drawing into it has no
// defined result in OpenGL.
Texture& Readable(Handle<Texture> texture, bool asCube) {
    if (texture && texture->IsCube() == asCube && !texture->IsBeingDrawn()) return *texture;
    return *(asCube ? Cubemap::White() : Texture::White());
}

}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment) {
    AttachStage(program.Name(), GL_VERTEX_SHADER, vertex);
    AttachStage(program.Name(), GL_FRAGMENT_SHADER, fragment);
    // Locations exist only after linking, so the search for uniforms comes last.
    Link(program.Name());
    FindUniforms();
}

void Program::FindUniforms() {
    const GLuint name = program.Name();
    // glUniform1i writes to the current program, so this one has to be current before the shadow
    // map's unit is set.
    glUseProgram(name);
    if (const GLuint view = glGetUniformBlockIndex(name, "View"); view != GL_INVALID_INDEX) {
        glUniformBlockBinding(name, view, ViewBinding);
    }
    glUniform1i(glGetUniformLocation(name, "_ShadowMap"), ShadowMapUnit);
    // This is -1 for a shader without bones, and OpenGL ignores values sent to location -1.
    bonesLocation = glGetUniformLocation(name, "_Bones");

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message uniform{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, uniform.size(), nullptr, &size, &type, uniform.data());
        const GLint location = glGetUniformLocation(name, uniform.data());
        // Members of a uniform block such as View are counted as active too, but have no location
        // of their own, so they are dropped here.
        if (location >= 0) uniforms.push_back({uniform.data(), type, location});
    }
}

void Program::Use(std::span<const PropertyBlock* const> blocks, std::span<const MatrixRows> bones, bool isSmall) {
    glUseProgram(program.Name());
    if (!bones.empty()) glUniformMatrix3x4fv(bonesLocation, bones.size(), GL_FALSE, glm::value_ptr(bones[0]));

    int unit = ShadowMapUnit + 1;
    for (const auto& [name, type, location] : uniforms) {
        // A program keeps its uniforms between draws. A name that no block has is therefore still
        // written, as zero, the identity or white, or else the last draw's value would show
        // through.
        const auto first = [&](auto find) { return PropertyBlock::FirstOf(blocks, find, name); };
        switch (type) {
            case GL_FLOAT: glUniform1f(location, first(&PropertyBlock::FindFloat)); break;
            case GL_INT: glUniform1i(location, Math::ToInt(first(&PropertyBlock::FindFloat))); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, glm::value_ptr(first(&PropertyBlock::FindVector))); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, glm::value_ptr(first(&PropertyBlock::FindVector))); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, glm::value_ptr(first(&PropertyBlock::FindVector))); break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(first(&PropertyBlock::FindMatrix)));
                break;
            case GL_SAMPLER_2D:
            case GL_SAMPLER_CUBE:
                glActiveTexture(GL_TEXTURE0 + unit);
                Readable(first(&PropertyBlock::FindTexture), type == GL_SAMPLER_CUBE).Bind(isSmall);
                // With the shadow map on unit 0, the first sampler gets unit 1, the second unit 2,
                // and so on in the order of the list.
                glUniform1i(location, unit++);
                break;
            default: break;
        }
    }
}

}  // namespace Engine
