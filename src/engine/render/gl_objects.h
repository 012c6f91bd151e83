#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

/// Owns one OpenGL object of the kind that `Generate` makes.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_id); }
    ~GlObject() { Delete(1, &_id); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// `assets/shaders/<name>.vert` and `.frag`, each after `defines` and `common.glsl`.
class GlProgram {
public:
    /// The binding point of the `Frame` block that all shaders share.
    static constexpr GLuint FrameBinding = 0;

    /// Throws `ContentError`.
    explicit GlProgram(std::string_view name, std::string_view defines = {});
    ~GlProgram() { glDeleteProgram(_id); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_id); }

private:
    GLuint _id = 0;
};

/// Replaces the buffer's contents, and leaves it bound.
template <class T>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

/// OpenGL takes places in a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an attribute with `count` floats from each `stride` bytes of the bound buffer.
inline void PointAttribute(GLuint location, int count, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

/// Whether the current context draws without a GPU.
bool IsSoftwareRasteriser();
