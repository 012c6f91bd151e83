/*
 * Lines the track with blocks of scenery, each a single mesh for both sides. BuildScenery sets the
 * blocks from the far end backwards and cycles through a few variants, whose meshes are cached.
 * For each one a BlockModeller turns random numbers from a fixed seed into shapes, and
 * WithoutBacks then drops the triangles that the camera cannot see. Each draw moves the generator
 * on, so adding or removing one changes what is modelled after it in the block.
 */
#include "content/environment/scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "content/models/looks.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float BlockLength = 40;
constexpr int BlockVariants = 3;
/// From this far to a block's middle, its nearest end is well into the haze and a simpler form stands in.
constexpr float CoarseFrom = 58;
// These must match the order of the materials in BuildScenery: plain first, windows second.
constexpr int PlainSlot = 0, WindowSlot = 1;

constexpr std::array Pastels{Rgb(0xffd9a8), Rgb(0xa8e6df), Rgb(0xd9c2ff), Rgb(0xffb8c6), Rgb(0xb8d4ff), Rgb(0xfff1dc)};
constexpr std::array Brights{Rgb(0xff5a6e), Rgb(0xffc933), Rgb(0x3fdc6b), Rgb(0x3f8cff), Rgb(0xa66bff), Rgb(0xff8a3d)};
constexpr std::array Leaves{Rgb(0x4fcf62), Rgb(0x39b86b), Rgb(0x8edb4a), Rgb(0xff9ec4)};
constexpr std::array Skins{Rgb(0xf2bd8f), Rgb(0xc98a58), Rgb(0x8a5636)};

/// Leaves out the triangles that face away from the track behind them, which is where the camera always is.
Mesh WithoutBacks(const Mesh& whole) {
    Mesh seen = whole;
    for (std::size_t slot = 0; slot < whole.slots.size(); ++slot) {
        const auto& indices = whole.slots[slot];
        seen.slots[slot].clear();
        for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
            const auto position = [&](int which) { return whole.vertices[corner[which]].position; };
            // Left at its full length, which is twice the triangle's area, so the threshold below
            // also drops triangles that have almost no area.
            const Vec3 normal = glm::cross(position(1) - position(0), position(2) - position(0));
            const auto isSeenFrom = [&](Vec3 eye) {
                // The eye moves along z with the triangle, so its z is a distance behind it: 10 or
                // 100. A face that looks up from y = 0 gives a positive product and stays, while
                // one that looks straight ahead, away from the camera, gives a negative one and
                // goes.
                return glm::dot(normal, eye + Vec3(0, 0, position(0).z) - position(0)) > 1e-6f;
            };
            const std::array eyes{Vec3(-3, 12, -10), Vec3(3, 12, -10), Vec3(-3, 7, -100), Vec3(3, 7, -100)};
            if (std::ranges::any_of(eyes, isSeenFrom))
                seen.slots[slot].insert(seen.slots[slot].end(), corner, corner + 3);
        }
    }
    // Copying drops the vertices that are no longer used.
    Mesh compact;
    for (int slot = 0; slot < std::ssize(seen.slots); ++slot) compact.Append(slot, seen, slot, Mat4(1));
    compact.FitBounds();
    return compact;
}

/// Models one stretch of scenery, both sides of the track, as a single mesh.
class BlockModeller {
public:
    /// A coarse block is laid out as the fine one, with fewer sides to every round thing.
    BlockModeller(int variant, bool coarse) : _random(static_cast<std::uint64_t>(variant) + 11), _coarse(coarse) {}

    Mesh Model(Scenery scenery) {
        // The generator runs on from one side to the next, so the right side is not a mirror image
        // of the left.
        for (const float side : {-1.f, 1.f}) {
            _side = side;
            switch (scenery) {
                case Scenery::City: City(); break;
                case Scenery::Islands: Islands(); break;
                case Scenery::Arena: Arena(); break;
            }
        }
        return WithoutBacks(_mesh.Build());
    }

private:
    float Between(float min, float max) { return _random.Range(min, max); }

    // Keeps five eighths of the sides, rounded down, but at least 3: 10 become 6, 8 become 5 and 4
    // become 3. It draws no random number, which keeps a coarse block in step with the fine one.
    [[nodiscard]] int Around(int segments) const { return _coarse ? std::max(3, segments * 5 / 8) : segments; }

    template <std::size_t Count>
    Color Pick(const std::array<Color, Count>& colors) {
        // Relies on Range leaving out its upper bound; otherwise the index could pass the end.
        return colors[_random.Range(0, static_cast<int>(Count))];
    }

    /// A point `out` from the edge of the court on the current side.
    [[nodiscard]] Vec3 At(float out, float y, float z) const { return {_side < 0 ? -6.1f - out : 4.45f + out, y, z}; }

    /// Calls `place(z)` `count` times, evenly along the block.
    template <class Place>
    static void Along(int count, Place place) {
        // Gives the middle of each equal part: five calls over 40 get 4, 12, 20, 28 and 36.
        for (int i = 0; i < count; ++i) place((static_cast<float>(i) + 0.5f) * BlockLength / static_cast<float>(count));
    }

    void City() {
        Along(5, [&](float z) {
            const float width = Between(3.2f, 4.4f);
            // Adding half the width keeps the wall next to the court 0.9 to 1.8 away from it,
            // however wide the tower is. These roofs stay below the court's level, so the camera
            // looks down on what Rooftop puts there.
            const Vec3 roof = At(Between(0.9f, 1.8f) + width / 2, Between(-3.5f, -0.5f), z);
            Tower(roof, {width, Between(4.4f, 6.2f)});
            Rooftop(roof);
        });
        Along(4, [&](float z) {
            const Vec3 roof = At(Between(8.5f, 11), Between(-1, 6), z);
            // One draw serves both directions, so these towers are square.
            Tower(roof, Vec2(Between(4, 5.5f)));
        });
        Along(2, [&](float z) { Tower(At(17, Between(2, 10), z), {6, 7}); });
    }

    /// Below this the court and the nearer towers hide a point, wherever the camera swings. Walls end there, since
    /// a software rasteriser pays for hidden pixels too.
    [[nodiscard]] float LowestInSight(float x) const {
        const float out = std::abs(x - At(0, 0, 0).x);
        // The limit sinks with the distance from the court's edge, down to -15 at most. At 3 units
        // out it is -6.5 on the left and -8.9 on the right.
        return std::max(-0.5f - out * (_side < 0 ? 2 : 2.8f), -15.f);
    }

    /// A wall of windows under the roof's edge from `left` to `right`, as seen from outside.
    void Wall(Vec3 left, Vec3 right, Color color) {
        constexpr float storey = 1.5f, bay = 1.1f;
        // `left` and `right` must not be swapped: a front wall that runs towards +x gets a normal
        // along -z, back towards the camera.
        const Vec3 normal = Normalized(glm::cross(Axis::Up, right - left));
        // Whole bays only, so that no window is cut at a corner: a wall 4 long gets 4 bays of 1
        // each instead of 3.64.
        const float bays = std::round(glm::distance(left, right) / bay);
        const auto top = [&](Vec3 point, float u) { return Vertex{point, normal, {u, 0}, color}; };
        const auto foot = [&](Vec3 point, float u) {
            // Where the roof is already below the limit, the drop is 0, so the wall vanishes
            // instead of growing upwards.
            const float drop = std::max(point.y - LowestInSight(point.x), 0.f);
            // The texture counts storeys downwards from 0 at the roof, so the top row of windows
            // is whole and only the lowest may be cut.
            return Vertex{point - Axis::Up * drop, normal, {u, -drop / storey}, color};
        };
        _mesh.Slot(WindowSlot).Tint(Colors::White);
        _mesh.Triangle(foot(left, 0), top(left, 0), top(right, bays));
        _mesh.Triangle(foot(left, 0), top(right, bays), foot(right, bays));
    }

    void Tower(Vec3 roof, Vec2 footprint) {
        const Color color = Pick(Pastels);
        const auto corner = [&](float x, float z) { return roof + Vec3(x * footprint.x, 0, z * footprint.y) / 2.f; };
        // Only the two walls that the camera can see.
        Wall(corner(-1, -1), corner(1, -1), color);
        // The wall that faces the court. Its ends swap with the side: on the right it runs from
        // far to near and faces -x, on the left from near to far and faces +x.
        Wall(corner(-_side, _side), corner(-_side, -_side), color);
        // Goes back to the plain slot after the walls. The shapes modelled later set a tint but no
        // slot, so they count on this.
        _mesh.Slot(PlainSlot)
            .Tint(Mix(color, Colors::White, 0.6f))
            .Box({roof}, {footprint.x + 0.3f, 0.4f, footprint.y + 0.3f});
    }

    void Rooftop(Vec3 roof) {
        // Moves 0.4 towards the court and up by half the thickness of the roof slab, so that
        // things stand on its top face.
        const Vec3 spot = roof + Vec3(-_side * 0.4f, 0.2f, 0);
        switch (_random.Range(0, 4)) {
            case 0:
                _mesh.Tint(Rgb(0x8fe08a)).Box({spot}, {2, 0.2f, 3.2f});
                Tree(spot + Vec3(0, 0, -0.7f), 0.7f);
                Tree(spot + Vec3(0.3f, 0, 0.9f), 0.55f);
                break;
            case 1:
                _mesh.Tint(Rgb(0xd98f5c)).Cylinder({spot + Vec3(0, 0.65f, 0)}, 0.7f, 1.3f, Around(8));
                _mesh.Tint(Pick(Brights)).Lathe({spot}, {{0.85f, 1.3f}, {0, 1.9f}}, Around(8));
                break;
            case 2:
                _mesh.Tint(Colors::White).Box({spot}, {2.2f, 0.16f, 3.4f});
                _mesh.Tint(Rgb(0x4fd0f5)).Plane({spot + Vec3(0, 0.1f, 0)}, {1.8f, 3});
                break;
            default:
                _mesh.Tint(Colors::White).Rod(spot, spot + Vec3(0, 1.2f, 0), 0.05f, Around(4));
                _mesh.Tint(Pick(Brights)).Lathe({spot}, {{1.1f, 1.05f}, {0, 1.5f}}, Around(8));
        }
    }

    void Tree(Vec3 foot, float size) {
        _mesh.Tint(Rgb(0xa8703f)).Rod(foot, foot + Vec3(0, size * 1.3f, 0), size * 0.16f, Around(4));
        _mesh.Tint(Pick(Leaves)).Sphere({foot + Vec3(0, size * 1.8f, 0)}, size, Around(8));
    }

    void Islands() {
        Along(3, [&](float z) {
            const float radius = Between(2.2f, 3.2f);
            // Placing the centre by the radius keeps the near rim about 0.7 from the court, for
            // small islands and large ones alike.
            Island(At(radius + 0.8f, Between(-4, -1.5f), z), radius);
        });
        Along(2, [&](float z) {
            Island(At(11, Between(-3, 2), z), 4);
            // Shifted along the track from the island, forwards on the right side and backwards on
            // the left.
            Cloud(At(Between(2, 6), -9, z + _side * 7), 2.4f);
        });
        const float z = Between(8, 32);
        Balloon(At(5.5f, Between(3, 6), z));
    }

    void Island(Vec3 top, float radius) {
        // Scaled by the radius, so the outlines below are written for an island of radius 1.
        const Placement at{top, {}, Vec3(radius)};
        _mesh.Tint(Rgb(0xd9a273)).Lathe(at, {{0, -1.3f}, {0.55f, -0.8f}, {0.95f, -0.2f}}, Around(10));
        _mesh.Tint(Rgb(0x7fdc6e)).Lathe(at, {{0.95f, -0.22f}, {1.03f, -0.1f}, {0.92f, 0}, {0, 0.04f}}, Around(10));
        Tree(top + Vec3(_side * 0.35f, 0, 0.3f) * radius, radius * 0.36f);
        const Vec3 plot = top + Vec3(-_side * 0.35f, 0, -0.2f) * radius;
        // Half of the islands get a second tree here and return, without the house.
        if (_random.Range(0, 2) == 0) return Tree(plot, radius * 0.25f);
        _mesh.Tint(Rgb(0xfff6e6)).Box({plot + Vec3(0, 0.55f, 0)}, {1.3f, 1.1f, 1.4f});
        // The house front is at -0.7, so -0.71 puts the door just before it, where the two faces
        // do not fight for the same depth.
        _mesh.Tint(Rgb(0x5a6ab8)).Quad({plot + Vec3(0, 0.45f, -0.71f)}, {0.4f, 0.7f});
        _mesh.Tint(Pick(Brights)).Prism({plot + Vec3(0, 1.1f, 0)}, {{-0.85f, 0}, {0, 0.75f}, {0.85f, 0}}, 1.7f);
    }

    void Cloud(Vec3 middle, float size) {
        _mesh.Tint({1.15f, 1.15f, 1.15f});
        // The first two numbers are a puff's offset and the third its own size, each in units of
        // `size`.
        for (const Vec3& puff : {Vec3(0, 0, 1), Vec3(-0.9f, -0.15f, 0.7f), Vec3(0.95f, -0.2f, 0.65f)}) {
            _mesh.Sphere({middle + Vec3(puff.x, puff.y, 0) * size, {}, {1, 0.65f, 1}}, puff.z * size, Around(8));
        }
    }

    void Balloon(Vec3 middle) {
        const Color cloth = Pick(Brights);
        // Each band starts at the point where the one before it ends, so the three close up
        // without a gap.
        _mesh.Tint(cloth).Lathe({middle}, {{0.3f, -1.7f}, {0.95f, -0.85f}, {1.25f, -0.25f}}, Around(10));
        _mesh.Tint(Colors::White).Lathe({middle}, {{1.25f, -0.25f}, {1.28f, 0.3f}}, Around(10));
        _mesh.Tint(cloth).Lathe({middle}, {{1.28f, 0.3f}, {1, 0.9f}, {0.55f, 1.25f}, {0, 1.38f}}, Around(10));
        _mesh.Tint(Rgb(0xb87a45)).Box({middle - Vec3(0, 2.1f, 0)}, {0.5f, 0.4f, 0.5f});
    }

    void Arena() {
        constexpr int rows = 4;
        constexpr float standLength = 17, step = 1.25f, rise = 0.75f;
        Along(2, [&](float middle) {
            const Color seats = Pick(Brights);
            for (int row = 0; row < rows; ++row) {
                // The first row has its top at -0.9 and the fourth at 1.35, so the stand climbs
                // away from the court.
                const float out = 1.5f + static_cast<float>(row) * step, top = -0.9f + static_cast<float>(row) * rise;
                _mesh.Tint(row % 2 == 0 ? Rgb(0xeef1ff) : Rgb(0xd3daf7));
                _mesh.Box({At(out, top - rise / 2, middle)}, {step, rise, standLength});
                // Nine seats, 1.8 apart, with about four in five taken. Even with the random
                // shift, fans stay within 7.6 of the middle, inside the stand's 8.5, and at least
                // 1 apart.
                for (int seat = -4; seat <= 4; ++seat) {
                    if (_random.Range(0, 5) > 0)
                        Fan(At(out, top, middle + static_cast<float>(seat) * 1.8f + Between(-0.4f, 0.4f)));
                }
            }
            _mesh.Tint(seats).Box({At(0.8f, -0.9f, middle)}, {0.2f, 1.4f, standLength});
            // Sets no tint, so it takes the colour of the board at the front.
            _mesh.Box({At(1 + rows * step, 2, middle)}, {0.3f, 1.4f, standLength});
            for (const float offset : {-6.f, 0.f, 6.f}) Flag(At(1 + rows * step, 2.7f, middle + offset));
        });
        Floodlight(At(3.5f, -8, 0));
        Along(2, [&](float z) { Tower(At(13, Between(3, 8), z), {5, 6}); });
    }

    void Fan(Vec3 seat) {
        // Cut-outs that lean back to face the camera: there are hundreds of them.
        const Placement at{seat, {18, 0, Between(-8, 8)}};
        const Color skin = Pick(Skins);
        _mesh.Tint(Pick(Brights)).Prism(at, {{-0.36f, 0}, {-0.27f, 0.66f}, {0.27f, 0.66f}, {0.36f, 0}}, 0);
        // The head begins at 0.62, below the shirt's top edge at 0.66, so no gap shows between
        // them.
        _mesh.Tint(skin).Prism(at,
                               {{0, 0.62f},
                                {-0.22f, 0.73f},
                                {-0.26f, 0.96f},
                                {-0.12f, 1.13f},
                                {0.12f, 1.13f},
                                {0.26f, 0.96f},
                                {0.22f, 0.73f}},
                               0);
    }

    void Flag(Vec3 foot) {
        _mesh.Tint(Colors::White).Rod(foot, foot + Vec3(0, 2.2f, 0), 0.05f, Around(4));
        // The tip points towards the court on either side.
        _mesh.Tint(Pick(Brights)).Prism({foot + Vec3(0, 1.8f, 0)}, {{0, -0.4f}, {0, 0.4f}, {-_side * 1.3f, 0}}, 0.04f);
    }

    void Floodlight(Vec3 foot) {
        const Vec3 head = foot + Vec3(0, 14.5f, 0);
        _mesh.Tint(Rgb(0xc3cbe8)).Rod(foot, head, 0.14f, Around(5));
        // The last tint comes after the box and so colours the lamps that follow. Those sit at
        // -0.19, just in front of the box's face at -0.175.
        _mesh.Tint(Rgb(0x47528f)).Box({head}, {2.1f, 1.4f, 0.35f}).Tint({1.4f, 1.35f, 1});
        for (const float x : {-0.65f, 0.f, 0.65f}) {
            for (const float y : {-0.32f, 0.32f}) _mesh.Quad({head + Vec3(x, y, -0.19f)}, Vec2(0.5f));
        }
    }

    RandomGenerator _random;
    bool _coarse;
    MeshBuilder _mesh;
    // -1 on the left of the track and 1 on the right. Model sets it before each half, and At,
    // LowestInSight and Tower, among others, read it, so they are only right for the side being
    // modelled.
    float _side = 1;
};

/// One bay of one storey, white so that the wall's tint shows.
Material WindowMaterial() {
    // One image covers one unit of the texture in each direction, which is why Wall counts in bays
    // and storeys.
    const auto paint = [] {
        return Bitmap::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
            <rect width="32" height="32" fill="#fff"/>
            <rect x="7" y="8" width="18" height="17" rx="2" fill="#93b6ee"/>
            <rect x="7" y="8" width="18" height="4" fill="#7b9cdb"/></svg>)",
                               {32, 32});
    };
    return {.mainTexture = std::make_shared<Texture>(Texture{paint}), .gloss = 0, .glow = 0.25f};
}

}  // namespace

void BuildScenery(SceneObject& parent, Scenery scenery, float from, float to) {
    const Materials materials{MakeMaterial({.gloss = 0}), Resources::Cached("Scenery/Windows", WindowMaterial)};
    // Goes on while a block's far end is still beyond `from`, so the last block may start before
    // it. From 0 to 100, blocks start at 60, 20 and -20. If `to` is not beyond `from`, nothing is
    // built.
    for (int block = 1; to - static_cast<float>(block - 1) * BlockLength > from; ++block) {
        const int variant = block % BlockVariants;
        // The key has to name everything that shapes the mesh, since blocks with the same key
        // share one. Fine and coarse each get a new modeller with the same seed, so their layouts
        // agree.
        const MeshPtr mesh = Resources::Cached(fmt::format("Scenery/{}/{}", static_cast<int>(scenery), variant), [=] {
            return BlockModeller(variant, false)
                .Model(scenery)
                .WithCoarse(CoarseFrom, BlockModeller(variant, true).Model(scenery));
        });
        AddPart(parent, "Scenery", {0, 0, to - static_cast<float>(block) * BlockLength}, mesh, materials);
    }
}
