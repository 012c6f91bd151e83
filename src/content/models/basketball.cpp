/*
 * Builds the ball's mesh and its leather material. OnBall maps texture coordinates to points on a
 * unit sphere, and both the painted seams and the mesh panels go through it, so a change there
 * moves both together. Mesh and seam texture are requested from Resources under fixed names, while
 * the material is made from the colour and gloss of the call.
 */
#include "content/models/basketball.h"

#include <algorithm>
#include <cmath>

#include "content/models/surface.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/scene/resources.h"

namespace {

// v runs from the bottom pole at 0 through the equator at 0.5 to the top pole at 1.
Vec3 OnBall(float u, float v) {
    const Vec2 flat = Around(u) * std::sin(v * Pi);
    return {flat.x, -std::cos(v * Pi), flat.y};
}

/// Two great circles, and a loop on either side that swings in towards where they cross.
float DistanceToSeam(Vec3 point) {
    // Where x is 1 or -1, y and z are both 0, and the floor under the divisor prevents 0 / 0.
    const float awayFromCrossing = point.z * point.z / std::max(point.y * point.y + point.z * point.z, 1e-4f);
    // The loop lies 0.5 radians from the plane x = 0 where z is 0, and 0.92 where y is 0. The min
    // keeps an x rounded above 1 out of asin, which would return NaN.
    const float loop = std::abs(std::asin(std::min(std::abs(point.x), 1.f)) - Lerp(0.5f, 0.92f, awayFromCrossing));
    return std::min({std::abs(point.x), std::abs(point.z), loop * 0.92f});
}

Bitmap PaintSeams() {
    const Vec2i size{256, 128};
    Bitmap bitmap = Bitmap::Filled(size, Colors::White);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            const float distance = DistanceToSeam(OnBall(uv.x, 1 - uv.y));
            const Color leather = Colors::White.Shaded(Lerp(0.88f, 1, distance / 0.16f));
            bitmap.Set(x, y, Mix(Rgb(0x33262e), leather, InverseLerp(0.022f, 0.046f, distance)));
        }
    }
    return bitmap;
}

Mesh BallMesh(int columnsAPanel, int rows) {
    MeshBuilder ball;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto turnsAt = [quarter](float u) { return (static_cast<float>(quarter) + u) / 4; };
        Mesh panel = SurfaceMesh(columnsAPanel, rows, [&](float u, float v) { return OnBall(turnsAt(u), v); });
        for (Vertex& vertex : panel.vertices) {
            // The panel's own 0 to 1 shrinks to its quarter of the texture: 0.5 in quarter 1
            // becomes 0.375.
            vertex.uv.x = turnsAt(vertex.uv.x);
            vertex.normal = vertex.position;
        }
        ball.Slot(quarter % 2).Append({.angles = {-38, 24, 0}}, panel);
    }
    return ball.Build();
}

}  // namespace

MeshPtr BasketballMesh() {
    // Late in the game a hundred balls are in sight at once, most of them small.
    return Resources::Cached("Meshes/Basketball", [] {
        return BallMesh(4, 9).WithCoarse(38, BallMesh(3, 6).WithCoarse(66, BallMesh(2, 5)));
    });
}

MaterialPtr BasketballMaterial(Color color, float gloss) {
    const TexturePtr seams = Resources::Cached("Textures/BasketballSeams", [] { return Texture{PaintSeams}; });
    return MakeMaterial({.color = color, .mainTexture = seams, .gloss = gloss, .glow = 0.15f});
}
