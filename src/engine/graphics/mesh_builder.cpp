/*
 * Builds meshes out of simple solids. Each solid is first made as a separate one-slot shape, from
 * flat sheets of cells or from a profile turned about the y axis, and is then copied into the
 * growing mesh by `Place`. That is where the current slot, tint and weighing function are applied,
 * so these settings affect only what is added after them. Front sides are clockwise throughout,
 * and the order in which points are listed decides which side is the front. `Build` hands the mesh
 * over and leaves an empty one behind.
 */
#include "engine/graphics/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

using Index = std::uint32_t;

/// A one-slot mesh in the making.
struct Shape : Mesh {
    Shape() { slots.resize(1); }

    [[nodiscard]] Index NextIndex() const { return static_cast<Index>(vertices.size()); }

    /// Leaves out the slivers that arise where a row of vertices meets in a point.
    void AddTriangle(Index a, Index b, Index c) {
        const Vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        // Positions are compared exactly, so points that should meet have to be equal to the last
        // bit.
        if (pa != pb && pb != pc && pc != pa) slots[0].insert(slots[0].end(), {a, b, c});
    }

    /// Adds a sheet of `columns` by `rows` cells. From its front, columns count to the right and rows upwards.
    template <class VertexAt>
    void AddGrid(int columns, int rows, VertexAt vertexAt) {
        const Index first = NextIndex();
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) vertices.push_back(vertexAt(column, row));
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // With 2 columns, the cell at row 0 and column 1 has 1 as `below` and 4 as
                // `above`, which gives the triangles 1, 4, 5 and 1, 5, 2, both clockwise from the
                // front.
                const Index below = first + row * (columns + 1) + column, above = below + columns + 1;
                AddTriangle(below, above, above + 1);
                AddTriangle(below, above + 1, below + 1);
            }
        }
    }

    // `right` and `up` are whole edges, not halves. The normal is taken as given and has to point
    // along the cross product of `up` and `right`, or the face would be lit from the wrong side.
    void AddFace(Vec3 center, Vec3 right, Vec3 up, Vec3 normal, Rect uv = {0, 0, 1, 1}) {
        AddGrid(1, 1, [&](int column, int row) {
            const Vec2 corner(column, row);
            return Vertex{center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f), normal,
                          uv.Min() + corner * uv.Size()};
        });
    }
};

struct BoxFace {
    Vec3 right, up;

    [[nodiscard]] Vec3 Normal() const { return glm::cross(up, right); }
};

// In this order the faces look towards -z, +z, +x, -x, +y and -y.
const std::array<BoxFace, 6> BoxFaces{{{{1, 0, 0}, {0, 1, 0}},
                                       {{-1, 0, 0}, {0, 1, 0}},
                                       {{0, 0, 1}, {0, 1, 0}},
                                       {{0, 0, -1}, {0, 1, 0}},
                                       {{1, 0, 0}, {0, 0, 1}},
                                       {{1, 0, 0}, {0, 0, -1}}}};

/// A point of an outline that is turned about the y axis, in (radius, y).
struct ProfilePoint {
    Vec2 position, normal;
};

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 UnitAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// To the right of the way from one point to the other.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // Going straight up gives (1, 0). So the normal points outwards for an anticlockwise outline,
    // and for a profile that climbs with the axis on its left.
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

/// The seam lies at the back, so that the middle of a texture faces the camera.
Shape Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    Shape shape;
    // A single point spans no row, so there is nothing to turn.
    if (profile.size() < 2) return shape;
    segments = std::max(segments, 3);
    const int rows = static_cast<int>(profile.size()) - 1;
    shape.AddGrid(segments, rows, [&](int column, int row) {
        // The angle starts at +z. The last column takes the angle of column 0, so the seam closes
        // exactly, yet it has its own vertices because its u is 1 and not 0.
        const Vec2 around = UnitAt(Pi / 2 + 2 * Pi * Fraction(column % segments, segments));
        const auto turn = [around](Vec2 point) { return Vec3(point.x * around.x, point.y, point.x * around.y); };
        Vec2 position = profile[row].position;
        // The cosine of a quarter turn is not quite 0 in floating point. Snapping the radius makes
        // all points of a pole equal, so that `AddTriangle` can drop the slivers there.
        if (std::abs(position.x) < 1e-6f) position.x = 0;
        return Vertex{turn(position), turn(profile[row].normal), {Fraction(column, segments), Fraction(row, rows)}};
    });
    return shape;
}

// Adds both ends, so `steps` + 1 points. Angles are in the (radius, y) plane: -Pi / 2 is the
// bottom and Pi / 2 the top.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = UnitAt(from + (to - from) * Fraction(step, steps));
        profile.push_back({center + normal * radius, normal});
    }
}

Shape CylinderShape(float radius, float bottom, float top, int segments) {
    // Each rim is listed twice with different normals, which keeps the edge sharp. The row between
    // the two has no area, and `AddTriangle` leaves it out.
    Shape shape = Revolve({{{0, bottom}, {0, -1}},
                           {{radius, bottom}, {0, -1}},
                           {{radius, bottom}, {1, 0}},
                           {{radius, top}, {1, 0}},
                           {{radius, top}, {0, 1}},
                           {{0, top}, {0, 1}}},
                          segments);
    // v follows the height instead of the row, so a texture spans the side once and the caps take
    // its bottom and top lines.
    for (Vertex& vertex : shape.vertices) vertex.uv.y = InverseLerp(bottom, top, vertex.position.y);
    return shape;
}

Mat4 MatrixOf(const Placement& at) {
    return Compose(at.position, FromEuler(at.angles), at.scale);
}

/// Puts the origin at `from` and turns the y axis towards `to`.
Mat4 Along(Vec3 from, Vec3 to) {
    Vec3 y = Normalized(to - from);
    // Two equal points have no direction, so upwards is used.
    if (y == Vec3(0)) y = Axis::Up;
    // The helper axis must not be parallel to y, or the cross product would vanish; near the z
    // axis another one takes over. Straight up yields no turn at all.
    const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.99f ? Axis::Forward : Axis::Up));
    return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)};
}

/// Positive when the way through the three points turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    // Repeated neighbours, and a last point that repeats the first, would become sides without
    // length or normal.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts an anticlockwise polygon into anticlockwise triangles by clipping its ears.
std::vector<std::array<Index, 3>> Triangulate(const std::vector<Vec2>& points) {
    std::vector<Index> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<Index, 3>> triangles;
    // `misses` counts the corners tried in a row without success. After a full round the loop
    // gives up, so an outline that crosses itself yields too few triangles but does not hang.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto inside = [&](Index index) {
            const Vec2 p = points[index];
            // Points at the same place as one of the ear's corners do not count, or the corners
            // themselves would block every ear.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // An ear needs a true left turn, as a straight or inward corner cuts off nothing of the
        // inside.
        if (Turn(a, b, c) > 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            // `at` stays, so the next corner moves into its place. If the last one was removed,
            // the remainder at the top of the loop wraps round to the start.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Slot(int slot) {
    _slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Tint(Color color) {
    _tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
    // The bone is stored in 8 bits, so its number has to lie between 0 and 255.
    return Skin([index = static_cast<std::uint8_t>(bone)](Vec3) { return SkinWeight{index, index, 0}; });
}

// The function is called with positions in the finished mesh, after a shape has been placed.
MeshBuilder& MeshBuilder::Skin(std::function<SkinWeight(Vec3)> weigh) {
    _weigh = std::move(weigh);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Placement& at, Vec3 size) {
    Shape shape;
    for (const BoxFace& face : BoxFaces) {
        shape.AddFace(face.Normal() * size / 2.f, face.right * size, face.up * size, face.Normal());
    }
    return Append(at, shape);
}

MeshBuilder& MeshBuilder::RoundedBox(const Placement& at, Vec3 size, float radius, int steps) {
    // Held to half the shortest side, so that the inner box `core` does not turn inside out. At
    // the full limit that side has no flat part left.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    if (radius <= 0) return Box(at, size);
    const Vec3 core = size / 2.f - radius;
    // Each face carries its half of the edges around it.
    const int half = std::max((steps + 1) / 2, 1);
    const auto side = [half](int line) { return line <= half ? -1.f : 1.f; };
    const auto slope = [half](int line) {
        const int step = line <= half ? line - half : line - half - 1;
        // The tangent spaces the normals by equal angles, up to 45 degrees where the next face
        // takes over. The outermost lines get exactly 1 or -1, so that neighbouring faces agree on
        // their shared normals.
        return std::abs(step) == half ? Fraction(step, half) : std::tan(Pi / 4 * Fraction(step, half));
    };

    Shape shape;
    for (const BoxFace& face : BoxFaces) {
        shape.AddGrid(2 * half + 1, 2 * half + 1, [&](int column, int row) {
            const Vec3 normal = glm::normalize(face.Normal() + face.right * slope(column) + face.up * slope(row));
            const Vec3 corner = face.Normal() + face.right * side(column) + face.up * side(row);
            // `corner` is 1 or -1 on each axis and picks a corner of the inner box; the normal
            // then carries the point out by the radius.
            const Vec3 position = corner * core + normal * radius;
            const Vec2 uv(glm::dot(position / size, face.right), glm::dot(position / size, face.up));
            return Vertex{position, normal, uv + 0.5f};
        });
    }
    return Append(at, shape);
}

MeshBuilder& MeshBuilder::Sphere(const Placement& at, float radius, int segments) {
    std::vector<ProfilePoint> profile;
    // Half as many rows as segments keeps the cells about square: 16 segments give 8 rows from
    // pole to pole.
    AddArc(profile, {}, radius, -Pi / 2, Pi / 2, std::max((segments + 1) / 2, 2));
    return Append(at, Revolve(profile, segments));
}

MeshBuilder& MeshBuilder::Cylinder(const Placement& at, float radius, float height, int segments) {
    return Append(at, CylinderShape(radius, -height / 2, height / 2, segments));
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int segments) {
    return Place(Along(from, to), CylinderShape(radius, 0, glm::distance(from, to), segments));
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments) {
    const float length = glm::distance(from, to);
    // The angle at which a straight side touches both end circles. Radii of 2 and 1 at a length of
    // 2 give asin(0.5), 30 degrees: the lower arc stops there, the upper one starts there, and the
    // side between them has one normal. The limits keep the sine in range when one ball nearly
    // swallows the other.
    const float taper = length > 0 ? std::asin(std::clamp((fromRadius - toRadius) / length, -0.95f, 0.95f)) : 0;
    const int steps = std::max((segments + 2) / 4, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {}, fromRadius, -Pi / 2, taper, steps);
    AddArc(profile, {0, length}, toRadius, taper, Pi / 2, steps);
    return Place(Along(from, to), Revolve(profile, segments));
}

// The profile is a full circle set off from the axis by `radius`, begun and ended on the inner
// side.
MeshBuilder& MeshBuilder::Torus(const Placement& at, float radius, float thickness, int segments, int sides) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, {radius, 0}, thickness, -Pi, Pi, std::max(sides, 3));
    return Append(at, Revolve(profile, segments));
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, const std::vector<Vec2>& outline, int segments) {
    std::vector<ProfilePoint> profile;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outline[i > 0 ? i - 1 : i], after = outline[std::min(i + 1, outline.size() - 1)];
        // The sum of the normals of both neighbouring edges, so the surface is shaded as a smooth
        // one. The outline has to keep the outside on its right, as a line climbing from the
        // bottom does.
        const Vec2 normal = EdgeNormal(before, outline[i]) + EdgeNormal(outline[i], after);
        profile.push_back({outline[i], Normalized(Vec3(normal, 0))});
    }
    return Append(at, Revolve(profile, segments));
}

MeshBuilder& MeshBuilder::Prism(const Placement& at, const std::vector<Vec2>& outline, float depth) {
    // Both the ears in `Triangulate` and the outward side of `EdgeNormal` rely on this direction,
    // so callers may list the outline either way round.
    const std::vector<Vec2> points = Anticlockwise(outline);
    Vec2 min(Infinity), max(-Infinity);
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    Shape shape;
    const auto triangles = Triangulate(points);
    for (const float side : {-1.f, 1.f}) {
        const Index first = shape.NextIndex();
        for (const Vec2& point : points) {
            const Vec2 uv(InverseLerp(min.x, max.x, point.x), InverseLerp(min.y, max.y, point.y));
            shape.vertices.push_back({Vec3(point, side * depth / 2), {0, 0, side}, uv});
        }
        for (const auto& [a, b, c] : triangles) {
            // Seen from -z the outline runs anticlockwise, so two corners are swapped there. Seen
            // from +z it already looks clockwise.
            shape.AddTriangle(first + a, first + (side < 0 ? c : b), first + (side < 0 ? b : c));
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // Each side has four vertices of its own and one flat normal, so the edges between sides
        // are sharp. With `right` along z and `up` along the outline, the front looks outwards.
        shape.AddFace(Vec3((from + to) / 2.f, 0), {0, 0, depth}, Vec3(to - from, 0), Vec3(EdgeNormal(from, to), 0));
    }
    return Append(at, shape);
}

MeshBuilder& MeshBuilder::Quad(const Placement& at, Vec2 size, Rect uv) {
    Shape shape;
    // Faces -z, with its right along x.
    shape.AddFace({}, {size.x, 0, 0}, {0, size.y, 0}, -Axis::Forward, uv);
    return Append(at, shape);
}

MeshBuilder& MeshBuilder::Plane(const Placement& at, Vec2 size, Rect uv) {
    Shape shape;
    shape.AddFace({}, {size.x, 0, 0}, {0, 0, size.y}, Axis::Up, uv);
    return Append(at, shape);
}

MeshBuilder& MeshBuilder::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    Shape shape;
    shape.vertices = {a, b, c};
    for (Vertex& vertex : shape.vertices) {
        // Points to the side from which the corners run clockwise. It is not of unit length, but
        // `Mesh::Append` normalizes it.
        if (vertex.normal == Vec3(0)) vertex.normal = glm::cross(b.position - a.position, c.position - a.position);
    }
    shape.AddTriangle(0, 1, 2);
    return Place(Mat4(1), shape);
}

MeshBuilder& MeshBuilder::Append(const Placement& at, const Mesh& mesh) {
    return Place(MatrixOf(at), mesh);
}

MeshBuilder& MeshBuilder::Place(const Mat4& matrix, const Mesh& shape) {
    const std::size_t first = _mesh.vertices.size();
    // All slots of the added mesh end up in the builder's current one.
    for (int slot = 0; slot < std::ssize(shape.slots); ++slot) _mesh.Append(_slot, shape, slot, matrix);
    // Vertices from before the weighing function was set get default weights, so that the indices
    // below match. Without a function, an added mesh keeps the weights it brought.
    if (_weigh) _mesh.skin.resize(_mesh.vertices.size());
    for (std::size_t i = first; i < _mesh.vertices.size(); ++i) {
        Vertex& vertex = _mesh.vertices[i];
        vertex.color = vertex.color * _tint;
        if (_weigh) _mesh.skin[i] = _weigh(vertex.position);
    }
    return *this;
}

Mesh MeshBuilder::Build() {
    // Shapes without weights may have followed ones that had them, and a skin needs one entry for
    // each vertex. An empty skin stays empty, which marks the mesh as not skinned.
    if (!_mesh.skin.empty()) _mesh.skin.resize(_mesh.vertices.size());
    _mesh.FitBounds();
    // Slot, tint and weighing function are not reset, so they carry over to the next mesh.
    return std::exchange(_mesh, {});
}
