/*
 * Owns one vertex array and one buffer: Attribute records the float layout in the vertex array,
 * and each draw then binds it, replaces the buffer's contents and draws from the first vertex.
 */
#include "platform/render/gl/GlVertexStream.h"

#include <epoxy/gl.h>

namespace engine {

GlVertexStream::GlVertexStream() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
}

GlVertexStream::~GlVertexStream() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_buffer);
}

void GlVertexStream::Attribute(unsigned int index, int components, std::size_t stride, std::size_t offset) {
    glBindVertexArray(_vertexArray);
    // glVertexAttribPointer captures whichever buffer is bound here, so this bind has to come
    // before it.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glBindVertexArray(0);
}

void GlVertexStream::Refill(unsigned int buffer, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlVertexStream::Draw(unsigned int primitive, const void* data, std::size_t bytes, std::size_t count) {
    // An empty span returns before any GL state changes, so the vertex array isn't bound then.
    if (count == 0) return;
    glBindVertexArray(_vertexArray);
    Refill(_buffer, data, bytes);
    glDrawArrays(primitive, 0, static_cast<GLsizei>(count));
}

}  // namespace engine
