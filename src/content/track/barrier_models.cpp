/*
 * Builds the fence, cable and chain barriers that can stand before a target, and fills in the
 * fields through which their gameplay components reach the parts. Each builder starts with a
 * shared shell, an inactive object with its component, and returns it at once when the place is
 * unused. Otherwise it adds the health lock, the visible parts and a burst of debris. Parts that
 * are meant to go together hang under one child object, while the debris hangs on the barrier
 * itself. Mesh names include the sizes that shape the mesh, so different sizes do not share a
 * name.
 */
#include "content/track/barrier_models.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/track/track_kit.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"

namespace {

constexpr Color Wood = Rgb(0xb9702f);
constexpr Color DarkWood = Rgb(0x7d4520);
constexpr Color Steel = Rgb(0xa9b6cf);
constexpr Color DarkSteel = Rgb(0x39425f);
constexpr Color Hazard = Rgb(0xffc928);
constexpr Color Charge = Rgb(0x00c8ff);

/// A padlock whose body shows the health, and which goes with the text.
WorldText& AddHealthLock(SceneObject& barrier, Vec2 size) {
    WorldText& label = AddLabel(barrier, "Health", {0, size.y * 0.42f, -0.45f}, 0.8f);
    // Barriers narrower than 2.4 shrink the lock in proportion, so one 1.2 wide gets it at half
    // size; wider ones do not enlarge it.
    label.Object().SetLocalScale(std::min(1.f, size.x / 2.4f));
    label.box = {1.05f, 0};
    label.depthBias = 1;
    const MeshPtr lock = TrackMesh("padlock", [](MeshBuilder& mesh) {
        mesh.Tint(Rgb(0xffa51f)).RoundedBox({}, {1.1f, 0.92f, 0.26f}, 0.1f, 1);
        mesh.Tint(Ink).RoundedBox({.position = {0, 0, 0.06f}}, {1.24f, 1.06f, 0.22f}, 0.1f, 1);
        const Placement shackle{.position = {0, 0.5f, 0.06f}, .angles = {90, 0, 0}, .scale = {1, 0.7f, 1.5f}};
        mesh.Tint(Colors::White).Torus(shackle, 0.33f, 0.1f, 12, 5);
    });
    AddPart(label.Object(), "Lock", {0, 0, 0.16f}, lock, {Plastic()});
    return label;
}

// Makes the part that the three barriers have in common. An unused place gets no health text, and
// its builder leaves the other references unset too, so code that handles such a shell must not
// expect them.
template <class Barrier>
Barrier& AddShell(SceneObject& parent, const char* name, const BarrierPlace& place) {
    SceneObject& object = parent.AddChild(name, place.position);
    // Switched off before the component and the parts are added, so the barrier is not active
    // while half built.
    object.SetActive(false);
    auto& barrier = object.Add<Barrier>();
    if (place.isUsed) barrier.healthText = AddHealthLock(object, place.size);
    return barrier;
}

ParticleEffect& AddBurst(SceneObject& barrier, Vec2 size, std::vector<Color> palette) {
    return AddDebris(barrier, {0, size.y / 2, 0}, {size.x, size.y, 0.2f}, std::move(palette));
}

/// A striped post at each side.
SceneObject& AddPosts(SceneObject& barrier, Vec2 size) {
    const MeshPtr posts = TrackMesh(fmt::format("posts {} {}", size.x, size.y), [size](MeshBuilder& mesh) {
        constexpr int Stripes = 6;
        // A post 1.5 high gets stripes of 0.25 with their middles at 0.125, 0.375 and so on, so
        // the six fill the height exactly, from dark at the foot to yellow at the top.
        const float stripe = size.y / Stripes;
        for (const float x : {-size.x / 2, size.x / 2}) {
            for (int i = 0; i < Stripes; ++i) {
                const Vec3 middle{x, (static_cast<float>(i) + 0.5f) * stripe, 0};
                mesh.Tint(i % 2 ? Hazard : DarkSteel).Box({.position = middle}, {0.22f, stripe, 0.22f});
            }
            mesh.Tint(DarkSteel).Box({.position = {x, 0.06f, 0}}, {0.42f, 0.12f, 0.42f});
            mesh.Sphere({.position = {x, size.y + 0.06f, 0}}, 0.18f, 6);
        }
    });
    return AddPart(barrier, "Posts", {}, posts, {Plastic()});
}

MeshPtr ChainMesh(float length) {
    return TrackMesh(fmt::format("chain {}", length), [length](MeshBuilder& mesh) {
        // The count is rounded and the links are then spread evenly over the exact length: 3.8
        // gives 10 links, from x -1.71 to 1.71. A length below 0.19 gives none, and the division
        // by the count is then not reached.
        const int links = RoundToInt(length / 0.38f);
        for (int i = 0; i < links; ++i) {
            const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(links) - 0.5f) * length;
            // Neighbours are turned 80 degrees apart about the chain's own line and stretched
            // along it. The half length of 0.21 is more than half the spacing of about 0.19, so
            // the rings reach into each other.
            const Placement link{.position = {x, 0, 0}, .angles = {i % 2 ? 100 : 20, 0, 0}, .scale = {1.5f, 1, 1}};
            mesh.Tint(i % 2 ? Steel : Steel.Shaded(0.65f)).Torus(link, 0.14f, 0.055f, 6, 3);
        }
    });
}

}  // namespace

BarrierWithPhysics& AddFenceBarrier(SceneObject& parent, const BarrierPlace& place) {
    auto& fence = AddShell<BarrierWithPhysics>(parent, "FenceBarrier", place);
    if (!place.isUsed) return fence;
    SceneObject& pieces = fence.Object().AddChild("Pieces");
    const Vec2 size = place.size;

    const MeshPtr picket = TrackMesh(fmt::format("picket {}", size.y), [size](MeshBuilder& mesh) {
        const float top = size.y / 2;
        mesh.Tint(Wood).Prism({}, {{-0.2f, -top}, {0.2f, -top}, {0.2f, top - 0.22f}, {0, top}, {-0.2f, top - 0.22f}},
                              0.12f);
        for (const float y : {-0.5f * top, 0.5f * top})
            mesh.Tint(DarkSteel).Quad({.position = {0, y, -0.07f}}, {0.08f, 0.08f});
    });
    // The step is near 0.47 but fitted to the width: 4.7 gives ten pickets, added in the order 1,
    // 3, 5, 7, 9, 0, 2, 4, 6, 8. The order of the children matters, not just their places.
    const int pickets = RoundToInt(size.x / 0.47f);
    // Every other one first, so that the fence thins out evenly.
    for (const int first : {1, 0}) {
        for (int i = first; i < pickets; i += 2) {
            const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(pickets) - 0.5f) * size.x;
            SceneObject& piece = AddPart(pieces, "Picket", {x, size.y / 2, 0}, picket, {Paint()});
            // Tilts each picket by up to 3 degrees either way. The angle comes from the index, not
            // from chance, so a fence of a given width looks the same each time.
            piece.SetLocalAngles({0, 0, 3 * std::sin(static_cast<float>(i) * 2.4f)});
            MakeLoose(piece, {0.4f, size.y - 0.1f, 0.12f});
        }
    }
    // Used for both the mesh and the loose body, so that the two cannot drift apart.
    const Vec3 railSize{size.x + 0.1f, 0.26f, 0.12f};
    const MeshPtr rail = TrackMesh(fmt::format("rail {}", size.x),
                                   [railSize](MeshBuilder& mesh) { mesh.Tint(DarkWood).Box({}, railSize); });
    for (const float height : {0.75f, 0.25f}) {
        // At z 0.13 a rail clears the pickets by 0.01, as both are 0.12 deep and the pickets stand
        // at z 0.
        MakeLoose(AddPart(pieces, "Rail", {0, height * size.y, 0.13f}, rail, {Paint()}), railSize);
    }

    fence.parent = pieces;
    fence.forceMagnitude = 150;
    fence.forceYPosition = 2.2f;
    fence.forceZPosition = 1.2f;
    // Worked out from where the fence stands now, halfway up, so the parent has to be in its place
    // before this call.
    fence.forcePoint = fence.Object().Position() + Vec3(0, size.y / 2, 0);
    fence.woodParticle = AddBurst(fence.Object(), size, {Wood, DarkWood, Rgb(0xf0c088)});
    fence.woodParticle->burst = 10;
    return fence;
}

CableBarrier& AddCableBarrier(SceneObject& parent, const BarrierPlace& place) {
    auto& barrier = AddShell<CableBarrier>(parent, "CableBarrier", place);
    if (!place.isUsed) return barrier;
    const Vec2 size = place.size;
    SceneObject& posts = AddPosts(barrier.Object(), size);

    const MeshPtr cable = TrackMesh(fmt::format("cable {}", size.x), [size](MeshBuilder& mesh) {
        mesh.Tint(Charge).Rod({-size.x / 2, 0, 0}, {size.x / 2, 0, 0}, 0.08f);
        mesh.Tint(Colors::White).Rod({-size.x / 2, 0.04f, -0.06f}, {size.x / 2, 0.04f, -0.06f}, 0.02f, 4);
    });
    for (const float height : {0.18f, 0.42f, 0.66f, 0.9f}) {
        // The cables are children of the posts, so the one visual reference below covers both. The
        // debris is added to the barrier instead, and can still show when that visual is hidden.
        barrier.cableTransforms.emplace_back(AddPart(posts, "Cable", {0, height * size.y, 0}, cable, {Lamp()}));
    }
    barrier.cableVisual = posts;
    barrier.cableExplosionParticle = AddBurst(barrier.Object(), size, {Charge, Colors::White, Hazard, DarkSteel});
    AddSparks(barrier.cableExplosionParticle->Object(), {}, Charge).burst = 16;
    barrier.strength = 0.2f;
    return barrier;
}

HoopAndGateChainBarrier& AddChainBarrier(SceneObject& parent, const BarrierPlace& place) {
    auto& barrier = AddShell<HoopAndGateChainBarrier>(parent, "ChainBarrier", place);
    if (!place.isUsed) return barrier;
    const Vec2 size = place.size;
    SceneObject& posts = AddPosts(barrier.Object(), size);

    // The chains cross as the diagonals of this box, 0.4 lower than the posts. A barrier of 4 by
    // 3.4 gives a span of 4 by 3, so chains 5 long that lean 36.9 degrees to either side.
    const Vec2 span{size.x, size.y - 0.4f};
    for (const float lean : {-1.f, 1.f}) {
        SceneObject& chain = AddPart(posts, "Chain", {0, size.y / 2, -0.1f}, ChainMesh(glm::length(span)), {Plastic()});
        chain.SetLocalAngles({0, 0, lean * glm::degrees(std::atan2(span.y, span.x))});
        barrier.chainTransforms.emplace_back(chain);
    }
    barrier.chainVisual = posts;
    barrier.chainExplosionParticle = AddBurst(barrier.Object(), size, {Steel, DarkSteel, Hazard});
    AddSparks(barrier.chainExplosionParticle->Object(), {}, Hazard).burst = 16;
    barrier.strength = 0.2f;
    return barrier;
}
