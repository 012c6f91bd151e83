#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/atlas.h"
#include "engine/render/flat_batch.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/text_painter.h"

/// Draws the flat, unlit things of the world: shadows in one call; and sprites, ribbons, texts and lines in another.
class DecalPass {
public:
    DecalPass(Atlas& atlas, TextPainter& text) : _atlas(atlas), _text(text) {}

    void Prepare(const DrawList& list, const FrameUniforms& frame);
    void DrawShadows(RenderStats& stats) const { Draw(_shadows, stats); }
    void DrawSigns(RenderStats& stats) const { Draw(_signs, stats); }

private:
    void AddQuad(FlatBatch& batch, const WorldQuad& quad);
    void AddRibbon(std::span<const RibbonRung> rungs);
    void AddLabel(const WorldLabel& label);
    void AddLine(const DebugLine& line);
    /// How long a short step from `point` looks, in pixels.
    [[nodiscard]] float Pixels(Vec3 point, Vec3 step) const;
    [[nodiscard]] Color Fogged(Color color, Vec3 point) const;
    void Draw(const FlatBatch& batch, RenderStats& stats) const;

    Atlas& _atlas;
    TextPainter& _text;
    GlProgram _program{"flat", "#define IN_WORLD"};
    FlatBatch _shadows, _signs;
    FrameUniforms _frame;
};
