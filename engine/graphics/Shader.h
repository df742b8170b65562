#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// A program in GLSL ES 3.00, compiled at its first use under each context and kept while the context lives.
/// The sources leave out the version and precision lines; inputs carry `layout(location = n)`.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Throws the compiler's message when the sources are faulty.
    void Use();

    /// These set a uniform of the shader in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    int _generation = 0;
    unsigned _program = 0;
};

}  // namespace engine
