#include "content/environment/court.h"

#include <cmath>

#include "content/environment/tier_art.h"
#include "content/models/looks.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/scene_components.h"
#include "gameplay/finish/floor_entity.h"

namespace {

constexpr float Start = -20;
constexpr float HalfWidth = 4;
constexpr float LeftEdge = -6.1f, RightEdge = 4.45f;
constexpr float LineWidth = 0.13f;
constexpr float PaintHeight = 0.006f;
constexpr float CircleSpacing = 64;
constexpr Color KerbColor = Rgb(0x2a62f0);

/// The floor runs from z = 0 to 1 and is stretched to the level's length. It is cut into short pieces because fog is
/// worked out at the corners.
constexpr int FloorPieces = 40;

/// A face that runs the whole length between two points of the cross-section, left to right as seen from outside.
void AddStrip(MeshBuilder& mesh, Vec2 from, Vec2 to, Color color) {
    const Vec3 normal = Normalized({from.y - to.y, to.x - from.x, 0});
    const auto corner = [&](Vec2 point, int piece) {
        const float z = static_cast<float>(piece) / FloorPieces;
        return Vertex{{point, z}, normal, {z / FloorRepeatLength, InverseLerp(-HalfWidth, HalfWidth, point.x)}, color};
    };
    for (int piece = 0; piece < FloorPieces; ++piece) {
        mesh.Triangle(corner(from, piece), corner(from, piece + 1), corner(to, piece + 1));
        mesh.Triangle(corner(from, piece), corner(to, piece + 1), corner(to, piece));
    }
}

void AddKerb(MeshBuilder& mesh, float left, float right, float height) {
    AddStrip(mesh, {left, 0}, {left, height}, KerbColor.Shaded(0.85f));
    AddStrip(mesh, {left, height}, {right, height}, KerbColor);
    AddStrip(mesh, {right, height}, {right, 0}, KerbColor.Shaded(0.85f));
}

Mesh FloorMesh() {
    MeshBuilder mesh;
    AddKerb(mesh, LeftEdge, -5.75f, 0.32f);
    AddKerb(mesh, -4.25f, -HalfWidth, 0.22f);
    AddKerb(mesh, HalfWidth, RightEdge, 0.32f);
    for (const float x : {-3.78f, 3.78f - LineWidth})
        AddStrip(mesh, {x, PaintHeight}, {x + LineWidth, PaintHeight}, Colors::White);
    AddStrip(mesh.Slot(1), {-HalfWidth, 0}, {HalfWidth, 0}, Colors::White);
    return mesh.Build();
}

/// A centre circle on its half-way line.
Mesh CircleMesh() {
    constexpr float radius = 2.1f, reach = 3.7f - radius;
    MeshBuilder mesh;
    mesh.Lathe({}, {{radius + LineWidth, 0}, {radius, 0}}, 40);
    for (const float side : {-1.f, 1.f}) mesh.Plane({{side * (radius + reach / 2), 0, 0}}, {reach, LineWidth});
    return mesh.Build();
}

}  // namespace

void BuildCourt(SceneObject& level, float length, Scenery scenery) {
    SceneObject& court = level.AddChild("Court");
    const MaterialPtr paint = Matte();

    auto& ground = court.Add<BoxCollider>();
    ground.center = {(LeftEdge + RightEdge) / 2, -1, (Start + length) / 2};
    ground.size = {RightEdge - LeftEdge, 2, length - Start};

    SceneObject& floor = court.AddChild("Floor", {0, 0, Start});
    floor.SetLocalScale({1, 1, length - Start});
    MeshRenderer& renderer = AddMesh(floor, Resources::Cached("Court/Floor", FloorMesh), {paint, paint});
    floor.Add<FloorEntity>().meshRenderer = renderer;
    auto& tiling = floor.Add<Tamvel::Utils::PlatformTextureTilingSetter>();
    tiling.meshRenderer = renderer;
    tiling.materialIndex = 1;

    // None near the far end, where the level-end zone paints its own floor.
    const MeshPtr circle = Resources::Cached("Court/Circle", CircleMesh);
    for (int i = 0; i == 0 || static_cast<float>(i) * CircleSpacing < length * 0.45f; ++i) {
        AddPart(court, "Circle", {0, PaintHeight, static_cast<float>(i) * CircleSpacing}, circle, {paint});
    }

    BuildScenery(court, scenery, 0, length);
}
