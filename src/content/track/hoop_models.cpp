/*
 * Builds basketball hoops in code, for the track and for the rows at its end. Both kinds go
 * through BuildHoop, which sets the trigger and aim point, has AddModel assemble the parts and
 * then wires the bursts to the scored and broken events. The renderers it returns let each caller
 * decide which parts the hoop lists for recolouring. Several lists are tied by position: the
 * renderers of a hoop, the rows of HoopTierMaterials and the loose bodies, whose first entry must
 * be the pad.
 */
#include "content/track/hoop_models.h"

#include <cmath>

#include "content/squad/floating_texts.h"
#include "content/track/barrier_models.h"
#include "content/track/track_kit.h"
#include "content/track/track_pieces.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/utils/names.h"
#include "gameplay/squad/path_movement.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "gameplay/track/hoops/hoop_entity.h"
#include "gameplay/track/hoops/hoop_level_end.h"

namespace {

// Height of the ring and origin of the whole upper part. The board's middle lies 0.55 higher at
// 3.9, so the board spans 3.125 to 4.675.
constexpr float RimHeight = 3.35f;
constexpr float RimRadius = 0.56f;
constexpr float BoardZ = -0.2f;
/// From the board to the middle of the rim.
constexpr float RimReach = 0.72f;
constexpr Vec2 BoardSize{2.2f, 1.55f};
constexpr Vec3 PadSize{1.75f, 1.3f, 0.9f};
// The post is sunk 0.1 into the pad and so runs from 1.2 to 3.15, just past the lower edge of the
// board at 3.125. Changing this, the pad's height or the rim's height alone would open a gap.
constexpr float PostHeight = 1.95f;
// Height of the trigger, a little above the board's top edge at 4.675.
constexpr float TargetHeight = 4.8f;
constexpr float GlassAlpha = 0.74f;

/// The slots are the padding, its trim and the plinth.
MeshPtr PadMesh() {
    return TrackMeshWithFarForm("hoop pad", [](MeshBuilder& mesh, bool isFar) {
        const float top = PadSize.y / 2;
        isFar ? mesh.Box({}, PadSize) : mesh.RoundedBox({}, PadSize, 0.14f, 1);
        // Centred on the pad's top face, so half of its 0.1 thickness shows above the padding.
        mesh.Slot(1).Box({.position = {0, top, 0}}, {PadSize.x - 0.4f, 0.1f, PadSize.z - 0.34f});
        for (const float side : {-1.f, 1.f}) {
            mesh.Box({.position = {side * PadSize.x / 2, -0.03f, 0}}, {0.14f, PadSize.y - 0.3f, PadSize.z - 0.1f});
        }
        // The plinth's underside is level with the pad's: its middle is at 0.08 - 0.65 = -0.57 and
        // it is 0.16 thick, which gives -0.65 to -0.49. It juts out 0.15 on all four sides.
        mesh.Slot(2)
            .Tint(Rgb(0xa4a4b8))
            .Box({.position = {0, 0.08f - top, 0}}, {PadSize.x + 0.3f, 0.16f, PadSize.z + 0.3f});
    });
}

MeshPtr PostMesh() {
    return TrackMesh("hoop post", [](MeshBuilder& mesh) {
        mesh.Lathe({}, {{0.13f, -PostHeight / 2}, {0.13f, PostHeight / 2}}, 7);
        // A bracket from the post to the board. The post stands at z 0.1, so the bracket reaches
        // from 0.23 to -0.23 and ends inside the board, which fills -0.12 to -0.28.
        mesh.Box({.position = {0, PostHeight / 2, -0.1f}}, {0.34f, 0.16f, 0.46f});
    });
}

/// An open frame is thinner, and lacks the square over the rim.
MeshPtr FrameMesh(bool isOpen) {
    // The two forms differ in geometry, so they go by different names.
    return TrackMeshWithFarForm(isOpen ? "open hoop frame" : "hoop frame", [isOpen](MeshBuilder& mesh, bool isFar) {
        const float bar = isOpen ? 0.1f : 0.15f;
        const auto addBar = [&](Vec3 position, Vec2 size) {
            // From afar a bar is one flat quad, moved forward by half the box's depth of 0.16 so
            // that it lies where the front face would be.
            isFar ? mesh.Quad({position - Vec3(0, 0, 0.08f)}, size) : mesh.Box({position}, {size, 0.16f});
        };
        for (const float side : {-1.f, 1.f}) {
            addBar({0, side * (BoardSize.y - bar) / 2, 0}, {BoardSize.x, bar});
            // The upright bars are shortened by both crossbars, 1.55 - 0.3 = 1.25 for a closed
            // frame, so they meet at the corners without overlapping.
            addBar({side * (BoardSize.x - bar) / 2, 0, 0}, {bar, BoardSize.y - 2 * bar});
            if (isOpen) continue;
            // The square lies at -0.05, in front of the glass at 0 and behind the frame's face at
            // -0.08. Its uprights are centred at 0.405 so that their outer edges end at 0.45,
            // level with the ends of these 0.9 wide strips.
            mesh.Quad({.position = {0, -0.2f + side * 0.3f, -0.05f}}, {0.9f, 0.09f});
            mesh.Quad({.position = {side * 0.405f, -0.2f, -0.05f}}, {0.09f, 0.6f});
        }
    });
}

MeshPtr GlassMesh() {
    // The pane measures 2.04 by 1.39. The opening is 1.9 by 1.25 in a closed frame and 2.0 by 1.35
    // in an open one, so the edges stay hidden behind the bars of either.
    return TrackMesh("hoop glass", [](MeshBuilder& mesh) { mesh.Quad({}, BoardSize - 0.16f); });
}

/// Its origin is the hinge on the board.
MeshPtr RimMesh() {
    return TrackMeshWithFarForm("hoop rim", [](MeshBuilder& mesh, bool isFar) {
        // The ring is pushed out from the origin, so turning the part dips the ring about the
        // board and doesn't spin it about its own middle.
        mesh.Torus({.position = {0, 0, -RimReach}}, RimRadius, 0.07f, isFar ? 7 : 14, isFar ? 3 : 4);
        if (!isFar) mesh.Box({.position = {0, -0.04f, -0.1f}}, {0.36f, 0.2f, 0.2f});
    });
}

/// Flat cords that cross from knot to knot.
MeshPtr NetMesh() {
    return TrackMeshWithFarForm("hoop net", [](MeshBuilder& mesh, bool isFar) {
        const int knots = isFar ? 5 : 8;
        const float cord = isFar ? 0.055f : 0.035f;
        // One radius for each level of knots, from the ring downwards. The loops read ring + 1, so
        // three bands need four entries.
        constexpr float Radii[] = {RimRadius, 0.42f, 0.33f, 0.31f};
        const auto corner = [&](int ring, float knot, float edge) {
            // Dividing by the radius turns the half width of a cord into an angle, which keeps
            // cords equally wide on all levels: 0.035 / 0.56 is about 0.06 radians at the ring and
            // 0.035 / 0.31 about 0.11 at the bottom.
            const float angle = knot * 2 * Pi / static_cast<float>(knots) + edge * cord / Radii[ring];
            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
            return Vertex{.position = out * Radii[ring] + Vec3(0, -0.3f * static_cast<float>(ring), 0),
                          .normal = Axis::Up};
        };
        for (int ring = 0; ring < (isFar ? 2 : 3); ++ring) {
            for (int i = 0; i < knots; ++i) {
                // Each level is turned by half a knot so that cords join up. On ring 0, knot 2
                // sends cords down to 1.5 and 2.5, and on ring 1 the knots begin at 0.5, 1.5, 2.5
                // and so on. A position of -0.5 needs no wrapping, as the angle is periodic.
                const float top = static_cast<float>(i) + 0.5f * static_cast<float>(ring);
                for (const float bottom : {top - 0.5f, top + 0.5f}) {
                    mesh.Triangle(corner(ring, top, -1), corner(ring, top, 1), corner(ring + 1, bottom, 1));
                    mesh.Triangle(corner(ring, top, -1), corner(ring + 1, bottom, 1), corner(ring + 1, bottom, -1));
                }
            }
        }
    });
}

std::shared_ptr<const AnimatorController> NetSwing() {
    return Resources::Cached("track/net swing", [] {
        using Property = AnimationTrack::Property;
        AnimationClip swing{.name = "Swing", .length = 0.6f};
        // The tracks find their target by name, so it must stay the same as the part's name in
        // AddModel. Both tracks begin and end at unit scale and zero angles, which lets the net
        // return to rest without a jump.
        swing.tracks = {{"Net",
                         Property::Scale,
                         {{0, Vec3(1)},
                          {0.09f, {0.9f, 1.55f, 0.9f}},
                          {0.24f, {1.1f, 0.75f, 1.1f}},
                          {0.4f, {1, 1.12f, 1}},
                          {0.6f, Vec3(1)}}},
                        {"Net",
                         Property::Angles,
                         {{0, {}}, {0.1f, {-22, 0, 9}}, {0.26f, {16, 0, -12}}, {0.42f, {-7, 0, 6}}, {0.6f, {}}}}};
        AnimatorLayer layer;
        // Rest has no clip, so the net hangs still until the trigger named below starts the swing.
        layer.states = {{.name = "Rest"}, {.name = "Swing", .clip = std::make_shared<const AnimationClip>(swing)}};
        layer.transitions = {{"", "Swing", AnimatorTransition::When::Triggered, AnimatorParameter("Hoop"), 0.03f},
                             {.from = "Swing", .to = "Rest"}};
        return AnimatorController{{layer}};
    });
}

/// The materials of a hoop that no tier or row has coloured.
struct HoopFinishes {
    MaterialPtr pad = MakeMaterial({.gloss = 0.3f, .glow = 0.2f});
    MaterialPtr post = Glossy(Rgb(0x39425f));
    MaterialPtr frame = MakeMaterial({.gloss = 0.5f, .glow = 0.3f});
    MaterialPtr glass = Glass(Colors::White.WithAlpha(GlassAlpha));
    MaterialPtr rim = MakeMaterial({.color = Rgb(0xff6a1f), .gloss = 0.7f, .glow = 0.3f});
    // The cords are single flat triangles seen from outside and through the ring from within, so
    // both faces have to be drawn.
    MaterialPtr net = MakeMaterial({.glow = 0.85f, .doubleSided = true});
};

struct HoopRenderers {
    // AddModel fills these by position and they share one type, so a changed order would still
    // compile and would colour the wrong parts.
    Ref<MeshRenderer> pad, post, frame, glass, rim, net;
};

// Assembles the parts under two groups, base and top, and hands the animated, loose and recoloured
// ones to the hoop. The materials are shared between hoops, so recolouring has to replace them on
// a renderer.
HoopRenderers AddModel(HoopBase& hoop) {
    const HoopFinishes& finish = *Resources::Cached("track/hoop finishes", [] { return HoopFinishes(); });
    SceneObject& root = hoop.Object();
    SceneObject& base = root.AddChild("Base");
    SceneObject& top = root.AddChild("Top", {0, RimHeight, BoardZ});

    SceneObject& pad = AddPart(base, "Pad", {0, PadSize.y / 2, 0}, PadMesh(), {finish.pad, finish.pad, finish.pad});
    SceneObject& post = AddPart(root, "Post", {0, PadSize.y + PostHeight / 2 - 0.1f, 0.1f}, PostMesh(), {finish.post});
    SceneObject& frame = AddPart(top, "Board", {0, 0.55f, 0}, FrameMesh(false), {finish.frame});
    SceneObject& glass = AddPart(frame, "Glass", {}, GlassMesh(), {finish.glass});
    // The basket's origin is the middle of the ring, where its loose body belongs. The rim then
    // steps back by the same reach to put its hinge on the board, and the net steps forward again,
    // so the three offsets -0.72, +0.72 and -0.72 must change together.
    SceneObject& basket = top.AddChild("Basket", {0, 0, -RimReach});
    SceneObject& rim = AddPart(basket, "Rim", {0, 0, RimReach}, RimMesh(), {finish.rim});
    SceneObject& net = AddPart(rim, "Net", {0, 0, -RimReach}, NetMesh(), {finish.net});
    AddShadow(pad, {1.5f, 1.1f});

    hoop.hoopTransform = root;
    hoop.visual = {base, top};
    hoop.circleRotation = rim;
    // The pad has to stay first, because AddPath hangs the wheels on the front entry.
    hoop.rigidbodies = {MakeLoose(pad, PadSize), MakeLoose(post, {0.26f, PostHeight, 0.26f}),
                        MakeLoose(frame, {BoardSize, 0.16f}), MakeLoose(basket, {1.2f, 0.3f, 1.2f})};
    hoop.hoopText = AddLabel(base, "Countdown", {0, 0.74f, -PadSize.z / 2 - 0.05f}, 1.1f);
    hoop.hoopText->box = {PadSize.x + 0.1f, 0};
    hoop.hoopText->depthBias = 2.5f;
    hoop.hoopAnimator = root.Add<Animator>();
    hoop.hoopAnimator->controller = NetSwing();
    return {pad.Get<MeshRenderer>(),   post.Get<MeshRenderer>(), frame.Get<MeshRenderer>(),
            glass.Get<MeshRenderer>(), rim.Get<MeshRenderer>(),  net.Get<MeshRenderer>()};
}

// Needs the pad's renderer and the loose bodies, so it runs after AddModel.
void AddEffects(HoopBase& hoop, Ref<MeshRenderer> pad) {
    const Ref<ParticleEffect> sparks = AddSparks(hoop.Object(), {0, RimHeight, BoardZ - RimReach}, Rgb(0xfff27a));
    sparks->direction = Axis::Up;
    sparks->spread = 120;
    hoop.OnScored.Add(&hoop, [sparks] { sparks->Play(); });

    const Ref<ParticleEffect> debris = AddDebris(hoop.Object(), {0, 2.4f, 0}, {1.8f, 3.6f, 0.6f}, {});
    hoop.OnBroken.Add(&hoop, [&hoop, debris, pad] {
        // The palette is read when the hoop breaks, because the pad may have been given other
        // colours since it was built. The pad needs at least two materials here.
        debris->palette = {pad->materials[0]->color, pad->materials[1]->color, Colors::White, Rgb(0xbfe9ff)};
        debris->Play();
        // A blast only pushes; the tumbling is for show.
        float way = 1;
        for (const auto& piece : hoop.rigidbodies) {
            // The sign flips from piece to piece: the pad and the frame get {5, 2, 4}, the post
            // and the basket {5, -2, -4}, so neighbours tumble apart.
            piece->SetAngularVelocity({5, 2 * way, 4 * way});
            way = -way;
        }
    });
}

HoopRenderers BuildHoop(HoopBase& hoop, const char* tag, float width) {
    SceneObject& root = hoop.Object();
    root.SetLayer(LayerNames::HIT_ABLE_WITH_BALL_INT);
    hoop.hoopCollider = AddTrigger(root, tag, {width, TargetHeight, 1.6f});
    // The aim point is 0.1 above the middle of the ring, at z -0.2 - 0.72 = -0.92. As a child of
    // the root it travels with a hoop that follows a path.
    hoop.ballHitAbleData = {.ballMovePosition = root.AddChild("Aim", {0, RimHeight + 0.1f, BoardZ - RimReach}),
                            .hitAbleType = BallHitType::Hoop,
                            .arcAdder = {2.3f, -1.1f}};
    hoop.explosionForce = 620;
    hoop.explosionRadius = 16;
    hoop.explosionYPosition = -1.5f;
    hoop.explosionZPosition = -2.5f;
    hoop.scaleDownDelayTime = 0.45f;
    hoop.rotationVector = {-16, 0, 0};
    hoop.rotationDuration = 0.09f;
    hoop.minMaxPunchScale = {0.12f, 0.24f};
    hoop.maxBallHitCountForPunchAnimation = 8;
    hoop.punchDuration = 0.3f;

    const HoopRenderers renderers = AddModel(hoop);
    AddEffects(hoop, renderers.pad);
    return renderers;
}

void AddPath(SceneObject& level, HoopEntity& hoop, const HoopPlan& plan) {
    hoop.pathMovement = hoop.Object().Add<PathMovement>();
    hoop.pathMovement->hasPath = true;
    hoop.pathMovement->wayPoints = plan.path;
    // The tripwire belongs to the level, so it stays put while the hoop moves. It lies before the
    // hoop by the planned distance: a hoop at z 60 that starts at 25 is set off at z 35.
    AddTripwire(level, TagNames::UNTAGGED, plan.position.z - plan.startsAt).Add<PlayerTrigger>().hoopEntity =
        hoop.pathMovement;

    const MeshPtr wheels = TrackMesh("hoop wheels", [](MeshBuilder& mesh) {
        for (const float x : {-1.1f, 1.1f}) {
            for (const float z : {-0.42f, 0.42f}) {
                // Turned by 90 degrees, the cylinder lies along x like an axle. The pad's origin
                // is 0.65 above the ground, so -0.35 puts the axle at 0.3, the wheel's own radius,
                // and the wheel touches the ground.
                const Placement axle{.position = {x, 0.3f - PadSize.y / 2, z}, .angles = {0, 0, 90}};
                mesh.Tint(Ink).Cylinder(axle, 0.3f, 0.2f, 10).Tint(Colors::White).Cylinder(axle, 0.13f, 0.24f, 6);
            }
        }
    });
    // Hung on the pad's loose body, so the wheels fly off with the pad when the hoop breaks.
    AddPart(hoop.rigidbodies.front()->Object(), "Wheels", {}, wheels, {Plastic()});
}

}  // namespace

// One row for each renderer, in the order that AddPiece lists them: pad, post, frame, glass, rim,
// net. The pad's row has three entries for its three slots, with the plinth in the padding's
// colour. A level-end hoop lists just the pad and the frame, so these rows don't line up with it.
std::vector<HoopMaterials> HoopTierMaterials(const HoopColors& colors) {
    return {{{Matte(colors.pad), Matte(colors.trim), Matte(colors.pad)}},
            {{Matte(colors.post)}},
            {{Matte(colors.frame)}},
            {{Matte(colors.glass.WithAlpha(GlassAlpha))}},
            {{Matte(colors.rim)}},
            {{Matte(colors.net)}}};
}

void AddPiece(SceneObject& level, const HoopPlan& plan) {
    SceneObject& root = level.AddChild("Hoop", plan.position);
    auto& hoop = root.Add<HoopEntity>();
    const HoopRenderers parts = BuildHoop(hoop, TagNames::UNTAGGED, TrackMeasures::HoopWidth);
    hoop.hoopMeshRenderers = {parts.pad, parts.post, parts.frame, parts.glass, parts.rim, parts.net};
    hoop.countDownValue = plan.value;
    hoop.hoopFloatingTextPrefab = HoopFloatingTextTemplate();

    // The hit points are set even without a barrier, when they are 0; the place below carries the
    // matching flag.
    hoop.barrierHp = static_cast<float>(plan.barrier);
    const BarrierPlace front{{0, 0, -1}, {2.3f, 2.1f}, plan.barrier > 0};
    hoop.cableBarrier = AddCableBarrier(root, front);
    hoop.chainBarrier = AddChainBarrier(root, front);
    if (!plan.path.empty()) AddPath(level, hoop, plan);
}

HoopLevelEnd& AddLevelEndHoop(SceneObject& row, float x, float width) {
    auto& hoop = row.AddChild("LevelEndHoop", {x, 0, 0}).Add<HoopLevelEnd>();
    const HoopRenderers parts = BuildHoop(hoop, TagNames::FINISH_WALL, width);
    // The glass, post, rim and net are left out of the list and keep the materials set here and in
    // AddModel.
    hoop.hoopMeshRenderers = {parts.pad, parts.frame};
    // The next row's numbers are read through this row's boards.
    parts.frame->mesh = FrameMesh(true);
    // Replaces the list on this one renderer, so the shared glass of the other hoops keeps its
    // alpha of 0.74.
    parts.glass->materials = {
        Resources::Cached("track/clear glass", [] { return *Glass(Colors::White.WithAlpha(0.2f)); })};
    // Both fields refer to the same trigger, so resizing it through one shows in the other.
    hoop.boxCollider = hoop.hoopCollider;
    // Slim enough that any squad which aimed at the broken hoop gets past its neighbours.
    hoop.shrinkedColliderSize = {0.3f, TargetHeight, 1.6f};
    return hoop;
}
