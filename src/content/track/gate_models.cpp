/*
 * Builds the gates of a track in code: an arch with a pane of light, a name on its beam and a
 * trigger, then the fittings of one of two kinds. AddPiece picks the kind by whether the plan has
 * a type. Both kinds pass through BuildGate, which fills the GateBase fields that later steps
 * read, so it has to run before icons and values are hung on the visual. The finishes are shared
 * between gates, so GateTrim recolours an arch by swapping a material pointer and leaves the
 * material itself alone.
 */
#include "content/squad/floating_texts.h"
#include "content/track/barrier_models.h"
#include "content/track/track_kit.h"
#include "content/track/track_pieces.h"
#include "content/track/track_tables.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/injector.h"
#include "engine/physics/collider.h"
#include "foundation/utils/names.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/squad/trail_entity.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "gameplay/track/gates/shooting_gate_entity.h"

namespace {

constexpr float PillarX = TrackMeasures::GateWidth / 2 - 0.2f;
constexpr float PaneHeight = 2.9f;
constexpr float BeamHeight = 0.85f;
// The beam rests on the top of the pane: 2.9 + 0.85 / 2 = 3.325 is its middle, and it spans 2.9 to
// 3.75.
constexpr float BeamY = PaneHeight + BeamHeight / 2;
// The beam is 0.44 deep, so its face lies at -0.22 and lettering at -0.24 floats just clear of it.
// The front of a gate looks towards negative z.
constexpr float BeamFront = -0.24f;

struct GateFinishes {
    static MaterialPtr Enamel(Color color) { return MakeMaterial({.color = color, .gloss = 0.5f, .glow = 0.3f}); }

    MaterialPtr red = Enamel(Rgb(0xf5384f));
    MaterialPtr green = Enamel(Rgb(0x1fc95b));
    MaterialPtr yellow = Enamel(Rgb(0xffbf1f));
    MaterialPtr blue = Enamel(Rgb(0x2f86ff));
    MaterialPtr pane = MakeMaterial({.color = Rgb(0x2f9bff, 0.72f), .gloss = 0, .glow = 1, .transparent = true});
};

/// Keeps an arch's trim in the colour of the gates' tier.
class GateTrim final : public Component {
public:
    // Must be set, with at least two materials, before the first Update, which writes slot 1.
    Ref<MeshRenderer> arch;

    void Inject(Injector& inject) override { inject(_gates); }

    void Update() override {
        // The initial -1 differs from any real tier index, so the first Update sets the trim;
        // later ones do nothing until the tier changes.
        if (_shownTier == _gates->CurrentGateIndex()) return;
        _shownTier = _gates->CurrentGateIndex();
        arch->materials.at(1) = LoopedRow(GetTrackTiers().gateTrims, _shownTier);
    }

private:
    Ref<IGateDataProvider> _gates;
    int _shownTier = -1;
};

/// Slot 0 takes the gate's colour, and slot 1 its tier's.
MeshPtr ArchMesh() {
    return TrackMeshWithFarForm("gate arch", [](MeshBuilder& mesh, bool isFar) {
        const int sides = isFar ? 5 : 10;
        mesh.RoundedBox({.position = {0, BeamY, 0}}, {TrackMeasures::GateWidth - 0.04f, BeamHeight, 0.44f}, 0.16f,
                        isFar ? 1 : 2);
        for (const float x : {-PillarX, PillarX}) {
            // The slot is chosen again for each pillar, because the pass before it leaves the
            // builder on slot 1.
            mesh.Slot(0).Tint(Colors::White).Cylinder({.position = {x, PaneHeight / 2, 0}}, 0.15f, PaneHeight, sides);
            mesh.Slot(1).Box({.position = {x, 0.16f, 0}}, {0.4f, 0.32f, 0.7f});
            // This sleeve starts at 0.32, where the foot ends, and reaches 1.12; the next one runs
            // from 2.46 up to the beam at 2.9. Both stand 0.045 out from the pillar.
            mesh.Cylinder({.position = {x, 0.72f, 0}}, 0.195f, 0.8f, sides);
            mesh.Cylinder({.position = {x, PaneHeight - 0.22f, 0}}, 0.195f, 0.44f, sides);
        }
        // The builder is still on slot 1 after the loop, so this bar under the beam takes the
        // tier's colour as well.
        mesh.Box({.position = {0, PaneHeight - 0.04f, -0.1f}}, {2 * PillarX, 0.16f, 0.3f});
    });
}

MeshPtr PaneMesh() {
    return TrackMesh("gate pane", [](MeshBuilder& mesh) {
        // Brighter than its material at the foot, like a curtain of light that rises from the sill.
        const auto corner = [](float x, float y) {
            // The fourth colour component is 1.7 at the foot and 0.8 at the top; blending across
            // the two triangles turns that into the gradient.
            return Vertex{.position = {x, y, 0}, .normal = {0, 0, -1}, .color = {1, 1, 1, y > 0 ? 0.8f : 1.7f}};
        };
        mesh.Triangle(corner(-PillarX, 0), corner(-PillarX, PaneHeight), corner(PillarX, PaneHeight));
        mesh.Triangle(corner(-PillarX, 0), corner(PillarX, PaneHeight), corner(PillarX, 0));
    });
}

/// Gates vanish when they are passed, so their last burst stands beside them in the level.
void AddPassEffect(SceneObject& level, GateBase& gate) {
    // The gate is a direct child of the level too, so its local position means the same for the
    // shards.
    const Ref<ParticleEffect> shards = AddSparks(level, gate.Object().LocalPosition(), Colors::White);
    shards->emitterSize = {2 * PillarX, PaneHeight, 0.2f};
    shards->burst = 34;
    shards->lifetime = {0.45f, 0.75f};
    shards->direction = {0, 0.5f, 1};
    shards->spread = 45;
    shards->speed = {9, 18};
    shards->drag = 2;
    gate.OnPassed.Add(&gate, [&gate, shards] {
        // The place is read again at the moment of passing, since a sliding gate has left the spot
        // where it was built.
        shards->Object().SetPosition(gate.Object().Position() + Vec3(0, 2, 0));
        // The arch starts out blue but its material can be swapped, so the colour is looked up now
        // and not captured at build time. Listing it twice weights the burst towards it over
        // white.
        const Color color = gate.pillarsMesh.front()->materials.front()->color;
        shards->palette = {color, color, Colors::White};
        shards->Play();
    });
}

void BuildGate(SceneObject& level, GateBase& gate, const GatePlan& plan) {
    // The finishes are made once under this key and then reused, so changing one of these
    // materials in place would show on all gates that use it.
    const GateFinishes& finish = *Resources::Cached("track/gate finishes", [] { return GateFinishes(); });
    SceneObject& root = gate.Object();
    SceneObject& visual = root.AddChild("Visual");
    gate.visualTransform = visual;
    gate.gateValue = plan.value;
    gate.boxCollider = AddTrigger(root, TagNames::GATE, {TrackMeasures::GateWidth, 4, 0.3f});
    // Plastic merely holds slot 1 until GateTrim fills it. The slot has to exist, as GateTrim
    // replaces an entry and doesn't add one.
    gate.pillarsMesh = {AddPart(visual, "Arch", {}, ArchMesh(), {finish.blue, Plastic()}).Get<MeshRenderer>()};
    root.Add<GateTrim>().arch = gate.pillarsMesh.front();
    gate.innerTransparentMesh = AddPart(visual, "Pane", {}, PaneMesh(), {finish.pane}).Get<MeshRenderer>();
    gate.redPillarMaterial = finish.red;
    gate.greenPillarMaterial = finish.green;
    gate.yellowPillarMaterial = finish.yellow;
    gate.punchPower = 0.09f;
    gate.punchDuration = 0.25f;
    AddShadow(root, {2.3f, 0.7f}, 0.2f);

    gate.gateName = AddLabel(visual, "Name", {0, BeamY, BeamFront}, 0.64f);
    gate.gateName->box = {3.6f, 0};
    gate.gateName->depthBias = 0.5f;
    AddPassEffect(level, gate);
}

void AddCharacterGate(SceneObject& level, const GatePlan& plan) {
    auto& gate = level.AddChild("CharacterGate", plan.position).Add<CharacterAdderGateEntity>();
    BuildGate(level, gate, plan);
    // A value of 3 or more shows three shooters; 2 and below show two.
    const TrackIcon icon = plan.value > 2 ? TrackIcon::ThreeShooters : TrackIcon::TwoShooters;
    AddIcon(*gate.visualTransform, icon, {0, 1.5f, -0.3f}, 2.1f);
}

/// The sign of a speed or distance gate, left of its name.
void AddNameIcon(ShootingGateEntity& gate) {
    // Reads the type from the gate, so the caller must have assigned it first.
    const bool isSpeed = gate.shootingGateType == ShootingGateTypes::Speed;
    AddIcon(*gate.visualTransform, isSpeed ? TrackIcon::Speed : TrackIcon::Distance,
            {isSpeed ? -1.05f : -1.42f, BeamY + 0.03f, BeamFront - 0.05f}, 0.8f);
    gate.gateName->Object().SetLocalPosition({0.38f, BeamY, BeamFront});
}

// Requires a plan with a type, which is dereferenced below without a check; AddPiece sends plans
// without one elsewhere.
void AddShootingGate(SceneObject& level, const GatePlan& plan) {
    SceneObject& root = level.AddChild("Gate", plan.position);
    root.SetLayer(LayerNames::HIT_ABLE_WITH_BALL_INT);
    auto& gate = root.Add<ShootingGateEntity>();
    BuildGate(level, gate, plan);
    SceneObject& visual = *gate.visualTransform;
    gate.shootingGateType = *plan.type;
    gate.ballHitAbleData = {.ballMovePosition = root.AddChild("Aim", {0, 2, -0.3f}),
                            .hitAbleType = BallHitType::Gate,
                            .ballReturnPool = true,
                            .arcAdder = {1.5f, -0.6f}};

    gate.gateValueText = AddLabel(visual, "Value", {0, 1.55f, -0.1f}, 1.5f);
    gate.gateValueText->box = {3.2f, 0};
    gate.gateValueText->depthBias = 2.5f;
    // Both ball icons occupy the same spot as the value text, so they start inactive to keep the
    // three from overlapping.
    gate.doubleIconRenderer = AddIcon(visual, TrackIcon::TwoBalls, {0, 1.5f, -0.3f}, 2.1f);
    gate.tripleIconRenderer = AddIcon(visual, TrackIcon::ThreeBalls, {0, 1.5f, -0.3f}, 2.1f);
    gate.doubleIconRenderer->Object().SetActive(false);
    gate.tripleIconRenderer->Object().SetActive(false);
    if (plan.type == ShootingGateTypes::Speed || plan.type == ShootingGateTypes::Distance) AddNameIcon(gate);

    gate.gateHitParticle = AddSparks(root, {0, 2, -0.4f}, Colors::White);
    gate.gateHitParticle->emitterSize = {1.2f, 0.4f, 0};
    AddSparks(gate.gateHitParticle->Object(), {}, Colors::White).burst = 4;
    gate.gateChangeParticle =
        AddDebris(root, {0, 1.5f, -0.3f}, {3.4f, 2.6f, 0.1f},
                  {gate.redPillarMaterial->color, gate.greenPillarMaterial->color, Colors::White});
    gate.maxFloatingTextPrefab = CapacityFloatingTextTemplate();
    gate.maxTextSpawnPos = root.AddChild("MaxText", {0, BeamY + 0.7f, -0.6f});

    // One number carries both facts: a slide of 0 means a gate that stands still, and a slide of 2
    // means one that moves with a move time of 2.
    gate.canMove = plan.slide > 0;
    gate.moveTime = plan.slide;
    for (const float y : {0.2f, BeamY}) {
        for (const float x : {-PillarX, PillarX}) {
            // A moving gate gets four trails, low and at beam height on both pillars; a still one
            // gets none.
            if (gate.canMove) gate._trailEntity.emplace_back(AddTrail(root, {x, y, 0.1f}, 0.3f, 0.35f));
        }
    }

    gate.barrierHp = static_cast<float>(plan.barrier);
    // All three barriers are built even when the plan has none, so the gate's barrier fields are
    // filled either way; the last field of the place says whether one is wanted.
    const BarrierPlace front{{0, 0, -0.7f}, {3.5f, 2.3f}, plan.barrier > 0};
    gate.barrierWithPhysics = AddFenceBarrier(root, front);
    gate.cableBarrier = AddCableBarrier(root, front);
    gate.hoopAndGateChainBarrier = AddChainBarrier(root, front);
}

}  // namespace

void AddPiece(SceneObject& level, const GatePlan& plan) {
    if (plan.type) {
        AddShootingGate(level, plan);
    } else {
        AddCharacterGate(level, plan);
    }
}
