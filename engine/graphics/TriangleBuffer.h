#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Indexed triangles on the graphics device, refilled each frame. It needs no device until it is filled, and is made
/// anew when filled under a new context.
class TriangleBuffer {
public:
    using Index = std::uint32_t;

    /// One shader input. Its location is its place in the list.
    struct Attribute {
        /// Bytes arrive in the shader as 0 to 1.
        enum class Kind { Floats, Bytes };
        Kind kind;
        int count;
        size_t offset;
    };

    TriangleBuffer(size_t vertexSize, std::vector<Attribute> attributes);
    ~TriangleBuffer();
    TriangleBuffer(const TriangleBuffer&) = delete;
    TriangleBuffer& operator=(const TriangleBuffer&) = delete;

    void Fill(const void* vertices, size_t vertexCount, std::span<const Index> indices);
    /// Draws with the shader, textures and state now in use, and counts it in `RenderStats`.
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void Create();

    size_t _vertexSize;
    std::vector<Attribute> _attributes;
    int _generation = 0;
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    size_t _vertexStorage = 0;
    size_t _indexStorage = 0;
};

}  // namespace engine
