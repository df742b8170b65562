#include "engine/graphics/TriangleBuffer.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/graphics/Gl.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderStats.h"

namespace engine {
namespace {

/// The buffer keeps its storage while what it holds rounds up to the same power of two of bytes. New storage for
/// every filling, with sizes that change every frame, scattered the driver's allocations over the heap, and the holes
/// between them stayed resident. The driver orders the new contents after the draws that still read the old.
void Replace(GLenum target, size_t& storage, const void* data, size_t bytes) {
    const size_t needed = std::bit_ceil(std::max<size_t>(bytes, 4096));
    if (std::exchange(storage, needed) != needed) {
        glBufferData(target, static_cast<GLsizeiptr>(needed), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

TriangleBuffer::TriangleBuffer(size_t vertexSize, std::vector<Attribute> attributes)
    : _vertexSize(vertexSize), _attributes(std::move(attributes)) {}

TriangleBuffer::~TriangleBuffer() {
    if (!_layout || !Gpu::IsLive(_generation)) return;
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void TriangleBuffer::Fill(const void* vertices, size_t vertexCount, std::span<const Index> indices) {
    if (!_layout || _generation != Gpu::Generation()) Create();
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Replace(GL_ARRAY_BUFFER, _vertexStorage, vertices, vertexCount * _vertexSize);
    Replace(GL_ELEMENT_ARRAY_BUFFER, _indexStorage, indices.data(), indices.size_bytes());
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(Index)));
    RenderStats::Frame().drawCalls += 1;
    RenderStats::Frame().triangles += static_cast<int>(indexCount / 3);
}

void TriangleBuffer::Create() {
    _generation = Gpu::Generation();
    _vertexStorage = _indexStorage = 0;
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (GLuint location = 0; location < _attributes.size(); ++location) {
        const Attribute& attribute = _attributes[location];
        const bool bytes = attribute.kind == Attribute::Kind::Bytes;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace engine
