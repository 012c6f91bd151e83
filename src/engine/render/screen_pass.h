#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/atlas.h"
#include "engine/render/flat_batch.h"
#include "engine/render/text_painter.h"

/// Draws the screen's items over the world, all in one call.
class ScreenPass {
public:
    ScreenPass(Atlas& atlas, TextPainter& text) : _atlas(atlas), _text(text) {}

    void Prepare(const DrawList& list);
    /// Whether what has been prepared leaves nothing of the world to be seen.
    [[nodiscard]] bool HidesWorld() const { return _hidesWorld; }
    void Draw(RenderStats& stats) const;

private:
    void AddImage(const ScreenItem& item, const ScreenImage& image, Vec2 screenSize);
    void AddText(const ScreenItem& item, const ScreenText& text);

    Atlas& _atlas;
    TextPainter& _text;
    GlProgram _program{"flat"};
    FlatBatch _batch;
    bool _hidesWorld = false;
};
