/*
 * Turns glyph outlines, read with FreeType, into small distance fields, and answers for the font's
 * metrics. On the first request for a character its outline is traced into straight edges, each
 * texel's distance to them is measured, and the winding number decides which side of the edge it
 * is on; the result is cached for good. Drawing code then reads a field and turns its values into
 * coverage with a ramp. Outlines and metrics are loaded unscaled, in font units, and converted to
 * ems or texels here.
 */
#include "engine/graphics/font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/data_node.h"
#include "engine/core/folders.h"
#include "engine/core/process_state.h"

namespace {

// The direction matters: `Crossings` counts an edge that goes up as +1 and one that goes down as
// -1.
struct Edge {
    Vec2 from, to;
};

/// Turns a glyph's curves into straight edges, in texels.
class OutlineTracer {
public:
    static std::vector<Edge> Trace(FT_Outline& outline, float scale) {
        using Point = const FT_Vector*;
        // FreeType takes plain function pointers, so the tracer travels through `self`. Each step
        // returns 0, as anything else would stop the tracing. The shift and delta left out here
        // are zero, which passes the coordinates on unchanged.
        const FT_Outline_Funcs steps{[](Point to, void* self) { return Of(self).MoveTo(to); },
                                     [](Point to, void* self) { return Of(self).CurveTo({to}); },
                                     [](Point control, Point to, void* self) {
                                         return Of(self).CurveTo({control, to});
                                     },
                                     [](Point first, Point second, Point to, void* self) {
                                         return Of(self).CurveTo({first, second, to});
                                     }};
        OutlineTracer tracer;
        tracer._scale = scale;
        FT_Outline_Decompose(&outline, &steps, &tracer);
        return tracer._edges;
    }

private:
    static OutlineTracer& Of(void* self) { return *static_cast<OutlineTracer*>(self); }

    // Adds no edge. FreeType ends each contour back at its start, so contours arrive closed.
    int MoveTo(const FT_Vector* to) {
        _pen = Vec2(to->x, to->y) * _scale;
        return 0;
    }

    int CurveTo(std::initializer_list<const FT_Vector*> controls) {
        std::vector<Vec2> hull{_pen};
        for (const FT_Vector* control : controls) hull.push_back(Vec2(control->x, control->y) * _scale);
        // Enough pieces to stay within a twentieth of a texel of the curve.
        const float bend = hull.size() > 2 ? glm::length(hull[0] - 2.f * hull[1] + hull[2]) : 0;
        // A quadratic curve cut into n pieces strays by bend / (4 n²), which n = sqrt(5 bend)
        // makes 1/20. A bend of 3.2 gives 4 pieces, and a straight line gives 1.
        const int pieces = std::max(CeilToInt(std::sqrt(bend * 5)), 1);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            std::vector<Vec2> points = hull;
            // De Casteljau's construction: each pass mixes neighbours until the first point lies
            // on the curve. It serves lines, quadratics and cubics alike.
            for (std::size_t count = points.size() - 1; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) points[i] = glm::mix(points[i], points[i + 1], t);
            }
            // An edge without length would make `MeasureFrom` divide by zero.
            if (points[0] != _pen) _edges.push_back({_pen, points[0]});
            _pen = points[0];
        }
        return 0;
    }

    float _scale = 1;
    Vec2 _pen;
    std::vector<Edge> _edges;
};

// 16 texels, which is 0.25 em at 64 texels to the em.
constexpr float Reach = GlyphField::Outside * GlyphField::TexelsPerEm;

/// Lowers the squared distances of the texels within reach of an edge. Texels lie at whole coordinates.
void MeasureFrom(const Edge& edge, Vec2i size, std::vector<float>& squares) {
    // Only the edge's own box, widened by the reach and cut to the field, is visited. Texels
    // beyond it keep the value they started with.
    const Vec2i first = glm::max(Vec2i(glm::min(edge.from, edge.to) - Reach), 0);
    const Vec2i last = glm::min(Vec2i(glm::max(edge.from, edge.to) + Reach), size - 1);
    const float alongX = edge.to.x - edge.from.x, alongY = edge.to.y - edge.from.y;
    const float perLength = 1 / (alongX * alongX + alongY * alongY);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = squares.data() + static_cast<std::ptrdiff_t>(y) * size.x;
        const float dy = static_cast<float>(y) - edge.from.y;
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = static_cast<float>(x) - edge.from.x;
            // The place along the edge that is nearest to the texel, held between its two ends.
            const float t = Clamp01((dx * alongX + dy * alongY) * perLength);
            const float offX = dx - alongX * t, offY = dy - alongY * t;
            const float square = offX * offX + offY * offY;
            row[x] = square < row[x] ? square : row[x];
        }
    }
}

/// For each texel of a row, how the winding number changes on the way to it from its left neighbour.
std::vector<int> Crossings(const std::vector<Edge>& edges, int row, int width) {
    std::vector<int> crossings(width);
    const auto y = static_cast<float>(row);
    for (const auto& [from, to] : edges) {
        // An end that lies exactly on the row counts as below it. So a contour passing through a
        // corner is counted once, not twice, and level edges drop out before the division by their
        // height.
        if ((from.y <= y) == (to.y <= y)) continue;
        // A crossing at x = 3.2 first affects texel 4. The margin around the glyph keeps the index
        // inside the row.
        crossings[CeilToInt(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y))] += from.y < to.y ? 1 : -1;
    }
    return crossings;
}

GlyphField MakeField(std::vector<Edge> edges) {
    if (edges.empty()) return {};
    Vec2 min(Infinity), max(-Infinity);
    for (const Edge& edge : edges) {
        // Looking at the ends is enough, because in a closed contour each edge starts where
        // another one ends.
        min = glm::min(min, edge.to);
        max = glm::max(max, edge.to);
    }
    // Rounded to a whole number, so that the shifted texels lie at whole coordinates. A glyph from
    // 0.5 to 40.2 starts at -16, ends at 57 and is 74 texels wide, both ends counted.
    min = glm::floor(min - Reach);
    const Vec2i size(glm::ceil(max + Reach) - min + 1.f);

    std::vector<float> squares(static_cast<std::size_t>(size.x) * size.y, Reach * Reach);
    for (Edge& edge : edges) {
        edge = {edge.from - min, edge.to - min};
        MeasureFrom(edge, size, squares);
    }

    // A texel's value belongs to its middle, so the area starts half a texel before the first one.
    const Vec2 corner = (min - 0.5f) / GlyphField::TexelsPerEm, extent = Vec2(size) / GlyphField::TexelsPerEm;
    GlyphField field{size, {}, {corner.x, corner.y, extent.x, extent.y}};
    field.values.reserve(squares.size());
    // 22.4 texels. The edge itself has the value 16 / 22.4, about 0.71, which is stored as 182;
    // anything deeper inside than 6.4 texels is stored as 255.
    constexpr float Range = (GlyphField::Outside + GlyphField::Inside) * GlyphField::TexelsPerEm;
    // Outlines have y upwards, while the field keeps its top row first.
    for (int y = size.y - 1; y >= 0; --y) {
        const std::vector<int> crossings = Crossings(edges, y, size.x);
        for (int x = 0, winding = 0; x < size.x; ++x) {
            winding += crossings[x];
            const float distance = std::sqrt(squares[y * size.x + x]);
            const float value = Clamp01((Reach + (winding != 0 ? distance : -distance)) / Range);
            field.values.push_back(static_cast<std::uint8_t>(value * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace

float GlyphField::At(Vec2 point) const {
    const Vec2 texel = Vec2(point.x - area.x, area.Max().y - point.y) * TexelsPerEm - 0.5f;
    const Vec2i corner(glm::floor(texel));
    // Four neighbours are needed, so the outermost half texel reads as 0 too. A blank's empty
    // field ends here as well, before `values` is touched.
    if (corner.x < 0 || corner.y < 0 || corner.x + 1 >= size.x || corner.y + 1 >= size.y) return 0;
    const Vec2 t = texel - Vec2(corner);
    const auto row = [&](int y) { return Lerp(values[y * size.x + corner.x], values[y * size.x + corner.x + 1], t.x); };
    return Lerp(row(corner.y), row(corner.y + 1), t.y) / 255;
}

// The ramp passes 0.5 at the grown edge and climbs by 1 over one pixel. Without growth, at 32
// pixels per em, scale and bias are 11.2 and -7.5: the edge's value of 0.714 gives 8 - 7.5 = 0.5.
Vec2 GlyphField::CoverageRamp(float growth, float pixelsPerEm) {
    const float room = std::max(Outside - growth, 0.02f);
    // However small the glyph, the ramp must end inside the field, or the field's box would show.
    const float steepness = std::max(pixelsPerEm, 0.5f / room);
    return {(Outside + Inside) * steepness, 0.5f - room * steepness};
}

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the face that was opened from it.
    ~Face() { FT_Done_FreeType(library); }

    [[nodiscard]] float Ems(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
    [[nodiscard]] FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
};

Font::Font() : _face(std::make_unique<Face>()) {
    const std::filesystem::path path = Folders::OfProgram() / "fonts" / "Lato-Black.ttf";
    // FreeType's calls return 0 on success. Each one needs the one before it, and the last leaves
    // the H in the glyph slot for the cap height below.
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, path.c_str(), 0, &_face->face) ||
        FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE)) {
        throw ContentError(fmt::format("{}: cannot be read as a font", path.string()));
    }
    _capHeight = _face->Ems(_face->face->glyph->metrics.height);
}

Font::~Font() = default;

Font& Font::Current() {
    return ProcessWide<Font>();
}

float Font::Advance(char32_t character) {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face->face, _face->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return _face->Ems(advance);
}

float Font::Kerning(char32_t left, char32_t right) {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->face, _face->IndexOf(left), _face->IndexOf(right), FT_KERNING_UNSCALED, &kerning);
    return _face->Ems(kerning.x);
}

// A character that is blank or fails to load keeps its empty field, so it is not tried again.
// References stay good while other characters are added, since an `unordered_map` does not move
// its elements.
const GlyphField& Font::Field(char32_t character) {
    const auto [entry, isNew] = _fields.try_emplace(character);
    if (isNew && FT_Load_Char(_face->face, character, FT_LOAD_NO_SCALE) == 0) {
        const float scale = _face->Ems(1) * GlyphField::TexelsPerEm;
        // The outline belongs to the face's only glyph slot, so it is traced before another
        // character is loaded into it.
        entry->second = MakeField(OutlineTracer::Trace(_face->face->glyph->outline, scale));
    }
    return entry->second;
}
