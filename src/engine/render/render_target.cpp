/*
 * Draws the world and the picture in separate framebuffers and carries the first over into the
 * second, by a multisample resolve or by a filter. A frame calls Resize, BindWorld, BindPicture,
 * Resolve and Deliver in that order, leaving out the world's steps when it is hidden. BindPicture
 * notes its choice in `_bound` and `_origin`; Resolve places the filter's output by the origin,
 * and Deliver copies nothing when the window was already bound.
 */
#include "engine/render/render_target.h"

#include <algorithm>

namespace {

constexpr Color WindowSurround = Rgb(0x0d1130);

// Works on the framebuffer bound at the time, so the caller binds it first. Zero samples give
// plain storage.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLuint texture, Vec2i size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The filter reads whole pixels only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Copy(GLuint from, GLuint to, Vec2i size, Vec2i origin) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Clears the bound window around a picture of `size`, band by band, since a software rasteriser pays for every
/// pixel cleared.
void ClearAround(const WindowPlace& window, Vec2i size) {
    if (window.size == size) return;
    const Vec2i from = window.origin, to = window.origin + size, whole = window.size;
    const auto clear = [](Vec2i min, Vec2i max) {
        // A picture that reaches or passes the window's edge leaves an empty or negative band, and
        // glScissor rejects negative sizes.
        if (max.x <= min.x || max.y <= min.y) return;
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    glEnable(GL_SCISSOR_TEST);
    glClearColor(WindowSurround.r, WindowSurround.g, WindowSurround.b, 1);
    // For a 60 by 40 picture at (20, 20) in a 100 by 80 window, the bands are y 0 to 20 and 60 to
    // 80 at full width, then x 0 to 20 and 80 to 100 beside the picture.
    clear({0, 0}, {whole.x, from.y});
    clear({0, to.y}, whole);
    clear({0, from.y}, {from.x, to.y});
    clear({to.x, from.y}, {whole.x, to.y});
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

RenderTarget::RenderTarget(int samples) {
    // `_samples` first holds the driver's limit, then the count in use: asking for 4 with a limit
    // of 8 gives 4, while asking for 1 gives 0 and creates the filter.
    glGetIntegerv(GL_MAX_SAMPLES, &_samples);
    _samples = samples > 1 ? std::min(samples, _samples) : 0;
    if (_samples == 0) _filter = std::make_unique<EdgeFilter>();
}

void RenderTarget::Resize(Vec2i size) {
    if (size == _size) return;
    _size = size;
    BindWorld();
    if (_filter) {
        AttachTexture(_filter->world, size);
    } else {
        Attach(GL_COLOR_ATTACHMENT0, _worldColor, GL_RGBA8, size, _samples);
    }
    // Depth needs the same sample count as the colour beside it, or the framebuffer is incomplete.
    Attach(GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT24, size, _samples);
    Bind(_picture, {});
    Attach(GL_COLOR_ATTACHMENT0, _pictureColor, GL_RGBA8, size, 0);
}

void RenderTarget::BindWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _world);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::BindPicture(const std::optional<WindowPlace>& window) {
    // OpenGL ES resolves multisampled pixels only between identical rectangles, so without the
    // filter the world cannot go straight to an offset place in a window.
    if (!window || !_filter) return Bind(_picture, {});
    Bind(0, window->origin);
    ClearAround(*window, _size);
}

void RenderTarget::Bind(GLuint framebuffer, Vec2i origin) {
    _bound = framebuffer;
    _origin = origin;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (!_filter) {
        Copy(_world, _picture, _size, {});
        // The copy left the world bound for reading; this binds the picture for both reading and
        // drawing.
        glBindFramebuffer(GL_FRAMEBUFFER, _picture);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _filter->world);
    glBindVertexArray(_filter->noVertices);
    // Only the outermost pixels need their neighbours kept inside the picture, which costs every pixel that pays it.
    glEnable(GL_SCISSOR_TEST);
    const auto draw = [&](const GlProgram& program, Vec2i from, Vec2i size) {
        if (size.x <= 0 || size.y <= 0) return;
        // Scissors count from the framebuffer's corner, not the viewport's, hence the added
        // origin. Each draw issues the same three vertices, and the scissor picks the pixels.
        glScissor(_origin.x + from.x, _origin.y + from.y, size.x, size.y);
        program.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // At 100 by 50, the inside is 98 by 48, the two rows are 100 by 1 and the two columns 1 by 48,
    // which together make up the whole picture.
    draw(_filter->inside, Vec2i(1), _size - 2);
    draw(_filter->border, {0, 0}, {_size.x, 1});
    draw(_filter->border, {0, _size.y - 1}, {_size.x, 1});
    draw(_filter->border, {0, 1}, {1, _size.y - 2});
    draw(_filter->border, {_size.x - 1, 1}, {1, _size.y - 2});
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Deliver(const std::optional<WindowPlace>& window) const {
    if (!window || _bound == 0) return;
    // ClearAround clears whatever is bound, so the window has to be bound before it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearAround(*window, _size);
    Copy(_picture, 0, _size, window->origin);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap = Bitmap::Filled(_size, Colors::Black);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * _size.x * 4; };
    // OpenGL returns the lowest row first, so rows trade places around the middle: of five, 0
    // swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    return bitmap;
}
