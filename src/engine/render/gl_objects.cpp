/*
 * Builds shader programs from asset files and reports what the driver says when that fails. A
 * program gets its two stages attached, is linked, and then has its `Frame` block tied to the
 * shared binding point. Failure at any stage surfaces as a `ContentError`.
 */
#include "engine/render/gl_objects.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/data_node.h"
#include "engine/core/folders.h"

namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& path, std::string_view defines) {
    const std::string source =
        fmt::format("#version 300 es\n{}\n{}\n#line 1\n{}", defines, ReadAsset("shaders/common.glsl"), ReadAsset(path));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw ContentError(fmt::format("{}: does not compile: {}", path, log.data()));
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw ContentError(fmt::format("shaders/{}: does not link: {}", name, log.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view defines) : _id(glCreateProgram()) {
    try {
        AttachShader(_id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
        AttachShader(_id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
        Link(_id, name);
    } catch (const ContentError&) {
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted by hand.
        glDeleteProgram(_id);
        throw;
    }
    const GLuint frame = glGetUniformBlockIndex(_id, "Frame");
    // A shader that makes no use of the block has no index for it, which is no error.
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(_id, frame, FrameBinding);
}

bool IsSoftwareRasteriser() {
    // The name is null when no context is current; the answer is then no.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}
