/*
 * Builds the mini-game zone and the conveyor belt beside the track. A zone is a floor mesh with
 * ten slots, a gate with a boom across the entrance, and a burst of debris that plays when the
 * zone opens. The floor mesh and the slot objects take their positions from the same list, so the
 * drawn rings and the slots agree. The conveyor is one mesh of unit length, stretched to fit the
 * level, whose material is handed to the conveyor controller.
 */
#include "content/track/track_kit.h"
#include "content/track/track_pieces.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene.h"
#include "foundation/utils/names.h"
#include "gameplay/track/conveyor_controller.h"
#include "gameplay/track/mini_game/mini_game_entity.h"

namespace {

using namespace TrackMeasures;

constexpr Color Violet = Rgb(0x8a55f0);
constexpr Color ZoneGold = Rgb(0xffd23c);
constexpr float ZoneDepth = 11;
constexpr float BeltWidth = 1.5f;
constexpr float BeltStart = -20;

/// Two rows of five, each filled from the middle outwards.
std::vector<Vec3> SlotPlaces() {
    // The columns come out at x = 0, -1.5, 1.5, -3 and 3, first for the near row and then for the
    // far one. The zone's slots are stored in this order.
    std::vector<Vec3> places;
    for (const float z : {6.2f, 8.8f}) {
        for (const float column : {0.f, -1.f, 1.f, -2.f, 2.f}) places.emplace_back(column * 1.5f, 0, z);
    }
    return places;
}

MeshPtr ZoneFloorMesh() {
    return TrackMeshWithFarForm("zone floor", [](MeshBuilder& mesh, bool far) {
        const int around = far ? 8 : 14;
        mesh.Tint(Violet).Plane({.position = {0, DecalHeight, ZoneDepth / 2}}, {2 * HalfWidth, ZoneDepth});
        for (const float z : {0.f, ZoneDepth}) {
            // Twice the height of the coloured floor, so that the lines lie above it and the two
            // surfaces do not flicker through each other.
            mesh.Tint(Colors::White).Plane({.position = {0, 2 * DecalHeight, z}}, {2 * HalfWidth, 0.3f});
        }
        for (const Vec3& place : SlotPlaces()) {
            mesh.Tint(Violet.Shaded(0.55f)).Cylinder({.position = place}, 0.6f, 0.08f, around);
            mesh.Tint(ZoneGold).Torus({.position = place + Vec3(0, 0.06f, 0)}, 0.6f, 0.075f, around, far ? 3 : 4);
        }
        for (const float x : {-HalfWidth, HalfWidth}) {
            mesh.Tint(Violet).RoundedBox({.position = {x, 0.95f, 0}}, {0.6f, 1.9f, 0.6f}, 0.14f, 1);
            // The ball reaches down to 1.8 and the post up to 1.9, so they overlap and show no
            // gap.
            mesh.Tint(ZoneGold).Sphere({.position = {x, 2.1f, 0}}, 0.3f, far ? 6 : 10);
        }
    });
}

MeshPtr BoomMesh() {
    return TrackMesh("zone boom", [](MeshBuilder& mesh) {
        constexpr int Stripes = 12;
        constexpr float Stripe = 2 * HalfWidth / Stripes;
        for (int i = 0; i < Stripes; ++i) {
            // Half a stripe is added to reach the middle of stripe i, and the half width is taken
            // off to centre the row. If the half width were 6, stripes would be 1 wide, with
            // middles from -5.5 to 5.5.
            const Vec3 middle{(static_cast<float>(i) + 0.5f) * Stripe - HalfWidth, 0, 0};
            mesh.Tint(i % 2 ? Colors::White : ZoneGold).Box({.position = middle}, {Stripe, 0.34f, 0.18f});
        }
        mesh.Tint(Colors::White).RoundedBox({}, {3.9f, 1.3f, 0.26f}, 0.12f, 1);
        // Shifted towards the oncoming squad, its front lies at -0.2 and that of the white board
        // at -0.13. The board shows as a border around it, and the sign at -0.25 clears both.
        mesh.Tint(Violet.Shaded(0.8f)).RoundedBox({.position = {0, 0, -0.08f}}, {3.65f, 1.06f, 0.24f}, 0.1f, 1);
    });
}

TexturePtr ChevronTexture() {
    return Resources::Cached("track/chevrons", [] {
        return Texture{[] {
            return Bitmap::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
                <rect width="64" height="64" fill="#343b62"/>
                <path d="M10 38L32 14l22 24v16L32 30 10 54z" fill="#8f9bd6"/>
                <path d="M0 0h4v64H0zM60 0h4v64h-4z" fill="#ffd23c"/></svg>)",
                                   {128, 128});
        }};
    });
}

}  // namespace

void AddPiece(SceneObject& level, const ZonePlan& plan) {
    SceneObject& root = AddPart(level, "MiniGameZone", plan.position, ZoneFloorMesh(), {Paint()});
    auto& zone = root.Add<MiniGameEntity>();
    for (const Vec3& place : SlotPlaces()) zone.slots.emplace_back(root.AddChild("Slot", place).Add<MiniGameSlot>());
    zone.slotJumpPower = 2;
    zone.slotJumpTime = 0.4f;
    zone.jumpRoutineDelay = 0.08f;
    zone.ballCarJumpPower = 2.2f;
    zone.ballCarJumpTime = 0.45f;

    // Hangs on the root, unlike the boom, so it does not go with the gate. At -4 it is reached
    // before the gate's trigger at -1.
    AddTripwire(root, TagNames::BALL_STOPPER, -4);
    // The trigger goes with the gate, so that the squad can only arrive once.
    SceneObject& gate = AddTripwire(root, TagNames::MINI_GAME, -1);
    zone.miniGameGate = gate.Add<MiniGameGate>();
    // The gate stands at -1, so a local z of 1 puts the boom on the zone's front line. As a child
    // of the gate, it goes when the gate goes.
    SceneObject& boom = AddPart(gate, "Boom", {0, 1.35f, 1}, BoomMesh(), {Plastic()});
    AddLabel(boom, "Sign", {0, 0, -0.25f}, 0.78f, "RELOAD").depthBias = 0.5f;
    GiveWay(boom);

    // Placed where the boom is, but under the root, so that the burst can still play once the gate
    // has gone.
    const Ref<ParticleEffect> burst =
        AddDebris(root, {0, 1.35f, 0}, {2 * HalfWidth, 0.6f, 0.2f}, {ZoneGold, Colors::White, Violet});
    // These lines replace the presets of AddDebris, and so must follow it: 40 chips instead of 24,
    // in a narrower cone that points up and forward.
    burst->burst = 40;
    burst->direction = {0, 1, 1};
    burst->spread = 45;
    // The reference is captured by value, because the local variable ends with this function while
    // the handler stays.
    zone.OnOpened.Add(&zone, [burst] { burst->Play(); });
}

void AddConveyor(SceneObject& level, float length) {
    const MeshPtr mesh = TrackMesh("conveyor", [](MeshBuilder& belt) {
        // The mesh runs from z = 0 to 1, so that scaling z by a length gives exactly that length.
        // The box below ends 0.04 under the belt's surface, which keeps the two from flickering.
        belt.Plane({.position = {0, ConveyorTop, 0.5f}}, {BeltWidth, 1});
        belt.Slot(1)
            .Tint(Rgb(0x272d4f))
            .Box({.position = {0, ConveyorTop / 2 - 0.04f, 0.5f}}, {BeltWidth, ConveyorTop, 1});
    });
    const float beltLength = length - BeltStart;
    // Made anew for each belt and not cached, since the tiling depends on the length. For a length
    // of 100 the belt is 120 long, from -20 to 100, and the pattern repeats 60 times, once for
    // every 2 units.
    const auto belt = std::make_shared<Material>(
        Material{.mainTexture = ChevronTexture(), .tiling = {1, beltLength / 2}, .gloss = 0.05f});
    AddPart(level, "Conveyor", {ConveyorX, 0, BeltStart}, mesh, {belt, Paint()}).SetLocalScale({1, 1, beltLength});
    // The controller has to be in the scene before the belt is added. Without one the belt is
    // still drawn, but its material is registered nowhere.
    if (const auto controller = FindFirst<ConveyorController>()) controller->conveyorMaterials.push_back(belt);
}
