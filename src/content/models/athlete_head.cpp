/*
 * Shapes the athlete's head and what is worn on it. Nearly everything is placed through `OnSkull`,
 * which turns a direction and a height above the skin into a point, so the parts fit the skull and
 * follow a change of its radii. Face, hair, beard and bandana are cached meshes of their own; the
 * bare head is a plain mesh, built on each call, that can be joined into a larger one.
 */
#include "content/models/athlete_head.h"

#include <cmath>
#include <string>

#include "content/models/surface.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/scene/resources.h"

namespace {

const Vec3 SkullRadius{0.285f, 0.315f, 0.295f};

/// A point `lift` above the skull, `turns` round from the nose and `degrees` above the level of the ears.
Vec3 OnSkull(float turns, float degrees, float lift = 0) {
    // The lift is added to all three radii. Angles past 90 carry on over the top and down the far
    // side, which the mohawk relies on to reach the nape.
    const float latitude = glm::radians(degrees);
    const Vec2 flat = Around(turns) * std::cos(latitude);
    return Vec3(flat.x, std::sin(latitude), flat.y) * (SkullRadius + lift);
}

/// Close-cut hair, from the forehead down over the ears to the nape.
void AddCrop(MeshBuilder& hair) {
    hair.Append({}, SurfaceMesh(18, 6, [](float u, float v) {
                    // The edge lies at 40 degrees above the nose, 4 at the ears and -32 at the
                    // nape.
                    const float hairline = 4 + 36 * Around(u).y;
                    // The rim starts 0.005 under the skin so that no gap shows at the hairline;
                    // one row up, at v = 1/6, the hair stands 0.028 above it.
                    return OnSkull(u, Lerp(hairline, 90, v), Lerp(-0.005f, 0.028f, v * 6));
                }));
}

/// Spreads `count` tufts evenly over the crown, down to `lowest` degrees.
void AddTufts(MeshBuilder& hair, Vec3 center, int count, float lowest, float lift, float radius) {
    constexpr float GoldenTurn = 0.381966f;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        // Equal steps in height cover equal areas of a sphere, and the golden turn keeps
        // neighbours from lining up. For 20 tufts down to 34 degrees the heights run from 0.989 to
        // 0.570, or about 81 to 35 degrees.
        const float height = Lerp(1, std::sin(glm::radians(lowest)), (index + 0.5f) / static_cast<float>(count));
        hair.Tint(Colors::White.Shaded(i % 3 == 0 ? 0.84f : 1.f));
        hair.Sphere({.position = center + OnSkull(index * GoldenTurn, glm::degrees(std::asin(height)), lift)}, radius,
                    6);
    }
}

void AddMohawk(MeshBuilder& hair) {
    // Eight spikes, from 45 to 199 degrees. Their tips stand highest near the crown, 0.233 at 89
    // degrees, against 0.115 at the last.
    for (float degrees = 45; degrees < 200; degrees += 22) {
        hair.Capsule(OnSkull(0, degrees), OnSkull(0, degrees + 10, 0.24f - std::abs(degrees - 95) * 0.0012f), 0.085f,
                     0.025f, 6);
    }
}

void AddBraids(MeshBuilder& hair) {
    // Nine braids from beside one ear, round the back, to beside the other, leaving the face free.
    for (float turns = 0.22f; turns < 0.8f; turns += 0.07f) {
        const Vec3 bend = OnSkull(turns, 14, 0.05f);
        hair.Capsule(OnSkull(turns, 80, 0.02f), OnSkull(turns, 46, 0.045f), 0.04f, 0.05f, 5);
        hair.Capsule(OnSkull(turns, 46, 0.045f), bend, 0.05f, 0.05f, 5);
        // Zeroing y before the drop makes all braids end at the same height, -0.22.
        hair.Capsule(bend, bend * Vec3(1.12f, 0, 1.12f) + Vec3(0, -0.22f, -0.02f), 0.05f, 0.04f, 5);
    }
}

Mesh BuildHair(HairStyle style) {
    MeshBuilder hair;
    if (style != HairStyle::Mohawk) AddCrop(hair);
    switch (style) {
        case HairStyle::None: break;
        case HairStyle::Curls: AddTufts(hair, {}, 20, 34, 0.015f, 0.088f); break;
        case HairStyle::Afro:
            // Fills the gaps between the tufts, which share its centre. They reach 0.43 to 0.46
            // from there and so stand out from its 0.375.
            hair.Sphere({.position = {0, 0.22f, -0.12f}}, 0.375f, 12);
            AddTufts(hair, {0, 0.22f, -0.12f}, 28, 4, 0.01f, 0.135f);
            break;
        case HairStyle::Mohawk: AddMohawk(hair); break;
        case HairStyle::TopKnot: hair.Sphere({.position = OnSkull(0.5f, 66, 0.12f)}, 0.135f, 10); break;
        case HairStyle::FlatTop:
            hair.Lathe({.position = {0, 0, -0.015f}}, {{0.262f, 0.17f}, {0.275f, 0.44f}, {0.24f, 0.49f}, {0, 0.5f}},
                       14);
            break;
        case HairStyle::Braids: AddBraids(hair); break;
    }
    return hair.Build();
}

Mesh BuildFace() {
    const Color dark = Rgb(0x22161a);
    MeshBuilder face;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 eye = OnSkull(side * 0.062f, 3, -0.008f);
        // 0.062 of a turn is about 22 degrees, so the flattened eyes lie along the skull.
        const Vec3 outwards(0, -side * 22, 0);
        face.Tint(Colors::White).Sphere({eye, outwards, {1, 1.15f, 0.42f}}, 0.058f, 8);
        face.Tint(dark).Sphere({eye + Vec3(side * 0.002f, 0, 0.018f), outwards, {1, 1.15f, 0.45f}}, 0.04f, 8);
        // The brows keep the dark tint set for the pupil.
        face.Capsule(OnSkull(side * 0.035f, 21, 0.004f), OnSkull(side * 0.095f, 18), 0.019f, 0.014f, 5);
    }
    // A grin that is widest in the middle: the mouth, and the teeth over it.
    const auto grin = [](float width, float top, float bottom, float lift) {
        return SurfaceMesh(6, 1, [=](float u, float v) {
            // `middle` is 1 at the centre and 0 at the corners, where only the 1 degree of `1 - v`
            // is left. At the centre the mouth spans -39 to -23 degrees and the teeth -32 to -24,
            // lifted further so that they lie in front.
            const float across = 2 * u - 1, middle = 1 - across * across;
            return OnSkull(across * width, -21 - middle * Lerp(bottom, top, v) - (1 - v), lift);
        });
    };
    face.Tint(Rgb(0x7a2230)).Append({}, grin(0.07f, 2, 17, 0.009f));
    face.Tint(Colors::White).Append({}, grin(0.062f, 3, 10, 0.014f));
    return face.Build();
}

}  // namespace

Mesh BareHeadMesh() {
    MeshBuilder head;
    head.Sphere({.scale = SkullRadius}, 1, 16);
    head.Sphere({.position = OnSkull(0, -10), .scale = {1.1f, 0.9f, 1}}, 0.048f, 6);
    for (const float turns : {0.25f, 0.75f})
        head.Sphere({.position = OnSkull(turns, -7, 0.01f), .scale = {0.6f, 1, 0.75f}}, 0.078f, 8);
    return head.Build();
}

MeshPtr FaceMesh() {
    return Resources::Cached("Meshes/Athlete/Face", BuildFace);
}

MeshPtr HairMesh(HairStyle style) {
    if (style == HairStyle::None) return {};
    // The number keeps the styles apart in the cache; under one key, the first style built would
    // serve for all.
    return Resources::Cached("Meshes/Athlete/Hair" + std::to_string(static_cast<int>(style)),
                             [style] { return BuildHair(style); });
}

MeshPtr BeardMesh() {
    return Resources::Cached("Meshes/Athlete/Beard", [] {
        return SurfaceMesh(12, 4, [](float u, float v) {
            // The upper edge climbs from -40 degrees at the chin to 2 beside the ears. The lift is
            // 0.109 at its fullest in the middle and falls to 0.004 at both edges, so the beard
            // closes against the skin.
            const float across = 2 * u - 1, middle = 1 - across * across;
            const float top = -40 + 42 * std::pow(std::abs(across), 1.5f);
            return OnSkull(across * 0.235f, Lerp(-80, top, v), std::sin(v * Pi) * (0.03f + 0.075f * middle) + 0.004f);
        });
    });
}

MeshPtr BandanaMesh() {
    return Resources::Cached("Meshes/Athlete/Bandana", [] {
        MeshBuilder band;
        band.Append({}, SurfaceMesh(18, 3, [](float u, float v) {
                        // Tilted like a tied cloth: 25 to 45 degrees at the front, 1 to 21 at the
                        // back, where the knot sits at 10.
                        return OnSkull(u, 13 + 12 * Around(u).y + 20 * v, 0.012f + 0.042f * std::sin(v * Pi));
                    }));
        const Vec3 knot = OnSkull(0.5f, 10, 0.06f);
        band.Sphere({.position = knot}, 0.052f, 6);
        band.Capsule(knot, knot + Vec3(0.1f, -0.13f, -0.07f), 0.024f, 0.042f, 6);
        band.Capsule(knot, knot + Vec3(-0.07f, -0.16f, -0.05f), 0.024f, 0.042f, 6);
        return band.Build();
    });
}
