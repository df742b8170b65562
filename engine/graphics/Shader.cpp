/*
 * Compiles and links a pair of GLSL sources when the shader is first used, and again once the
 * context generation has changed, then makes the program current. The setters look a name up in
 * this shader's program but write to whichever program is current, so `Use` has to come before
 * them. Compile and link failures are thrown with the driver's log.
 */
#include "engine/graphics/Shader.h"

#include <array>
#include <stdexcept>

#include "engine/graphics/Gl.h"
#include "engine/graphics/Gpu.h"

namespace engine {
namespace {

using Report = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version directive ahead of everything else, so it goes in as a first piece
    // before the source.
    const std::array<const char*, 2> pieces{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    // The status can still be asked for after the deletion, since an attached shader is only
    // marked for it.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Report report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + report.data());
}

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    Report report{};
    glGetProgramInfoLog(program, report.size(), nullptr, report.data());
    throw std::runtime_error(std::string("a shader does not link: ") + report.data());
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
    // 0 means nothing is linked yet. A name from another generation is replaced without being
    // deleted, as it belongs to that context. If `Link` throws, both fields keep their values and
    // the next use tries again.
    if (!_program || _generation != Gpu::Generation()) {
        _program = Link(_vertexSource, _fragmentSource);
        _generation = Gpu::Generation();
    }
    glUseProgram(_program);
}

void Shader::Set(const char* name, int value) const {
    // A name that is not an active uniform gives location -1, which GL ignores without an error.
    glUniform1i(glGetUniformLocation(_program, name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_program, name), value);
}

void Shader::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_program, name), value.x, value.y);
}

void Shader::Set(const char* name, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_program, name), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_program, name), 1, GL_FALSE, &value[0][0]);
}

}  // namespace engine
