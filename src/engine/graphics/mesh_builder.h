#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/mesh.h"

/// Where a shape goes within a mesh.
struct Placement {
    Vec3 position;
    /// Euler degrees.
    Vec3 angles;
    Vec3 scale{1};
};

/// Gathers simple shapes into one mesh. `Slot`, `Tint` and `Bone` hold for the shapes added after them. Shapes are
/// centred on their placement, and round ones stand on the y axis.
///
///     MeshBuilder().Tint(wood).Box({.position = {0, 1, 0}}, {2, 0.2f, 1}).Slot(1).Sphere({}, 0.5f).Build()
class MeshBuilder {
public:
    MeshBuilder& Slot(int slot);
    MeshBuilder& Tint(Color color);
    MeshBuilder& Bone(int bone);
    /// Weighs each vertex by its position in the mesh.
    MeshBuilder& Skin(std::function<SkinWeight(Vec3 position)> weigh);

    MeshBuilder& Box(const Placement& at, Vec3 size);
    MeshBuilder& RoundedBox(const Placement& at, Vec3 size, float radius, int steps = 2);
    /// u runs around it, v from the bottom to the top.
    MeshBuilder& Sphere(const Placement& at, float radius, int segments = 16);
    MeshBuilder& Cylinder(const Placement& at, float radius, float height, int segments = 12);
    /// A rod between two points with flat ends.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int segments = 6);
    /// A rod with round ends, which may taper.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 10);
    /// Lying flat; `thickness` is the radius of its tube.
    MeshBuilder& Torus(const Placement& at, float radius, float thickness, int segments = 20, int sides = 6);
    /// Turns an outline of (radius, y) points, bottom first, about the y axis. A repeated point makes a sharp edge.
    MeshBuilder& Lathe(const Placement& at, const std::vector<Vec2>& outline, int segments = 16);
    /// A flat polygon in x and y, which need not be convex, thickened along z.
    MeshBuilder& Prism(const Placement& at, const std::vector<Vec2>& outline, float depth);
    /// Upright and facing -z, towards the camera.
    MeshBuilder& Quad(const Placement& at, Vec2 size, Rect uv = {0, 0, 1, 1});
    /// Lying flat and facing up; v runs along z.
    MeshBuilder& Plane(const Placement& at, Vec2 size, Rect uv = {0, 0, 1, 1});
    /// Clockwise as seen from its front.
    MeshBuilder& Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// All of another mesh, into the current slot.
    MeshBuilder& Append(const Placement& at, const Mesh& mesh);

    [[nodiscard]] Mesh Build();

private:
    /// Adds a shape modelled about the origin.
    MeshBuilder& Place(const Mat4& matrix, const Mesh& shape);

    Mesh _mesh;
    int _slot = 0;
    Color _tint;
    std::function<SkinWeight(Vec3)> _weigh;
};
