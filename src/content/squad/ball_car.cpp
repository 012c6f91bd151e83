/*
 * Builds the wheeled rack that holds a column of balls, and the template from which those balls
 * are made. `AddBallCar` assembles the cached meshes under the squad and then fills in
 * `BallCarEntity`. The slot constants feed both that entity and `RailY`, so the balls and the
 * rails share one slope. `BuildBall` puts physics on the root and the looks on a child, where
 * `FlightLook` spins the leather from frame to frame.
 */
#include "content/squad/ball_car.h"

#include "content/models/basketball.h"
#include "content/models/looks.h"
#include "content/squad/ball_looks.h"
#include "content/squad/squad_tables.h"
#include "content/widgets/theme.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/utils/names.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/shooting/ball_entity.h"

namespace {

constexpr int Slots = 4;
constexpr float SlotLength = 0.74f;
constexpr float SlotDrop = 0.14f;
constexpr float FrontSlotY = 1.36f;
// Centres the column on the car: with four slots the front one is at 1.11 and the last, three
// lengths further back, at -1.11.
constexpr float FrontSlotZ = SlotLength * (Slots - 1) / 2;
/// From the squad's root to the car's middle, so that the front ball lies at the shooters' hands.
constexpr float CarZ = 0.5f - FrontSlotZ;
constexpr float WheelRadius = 0.21f;
constexpr float AxleZ = 1.08f;

/// Gives a ball in flight its backspin. A spent one loses its number, and bounces off the floor its own way, since
/// balls pass through one another and would otherwise lie in a clump.
class FlightLook final : public Component {
public:
    // Has to be set before the first `Update`, which uses it unchecked.
    Ref<BallEntity> ball;

    void Update() override {
        // A ball in the rack or in flight is kinematic. It counts as spent once physics moves its
        // body.
        const bool isSpent = !ball->rigid->IsKinematic();
        ball->valueText->SetEnabled(!isSpent);
        if (!isSpent) {
            // Cleared as long as the ball is kinematic, so that one that is used again can scatter
            // again.
            _hasBounced = false;
        } else if (!_hasBounced && Object().Position().y < 2 * BallRadius) {
            // Happens once for each time the ball is spent, when its centre comes below two radii.
            // The push is at most 4 in a random direction along the floor and leaves the vertical
            // speed as it was.
            _hasBounced = true;
            const Vec2 aside = 4.f * _random.InsideUnitCircle();
            ball->rigid->SetVelocity(ball->rigid->Velocity() + Vec3(aside.x, 0, aside.y));
        }
        // The trail marks flight. A ball that waits with its trail off keeps its rotation.
        if (isSpent || !ball->trailRenderer->IsEnabled()) return;
        // The turn is multiplied from the left, so its axis stays that of the parent however the
        // ball already lies. Normalising keeps rounding errors from building up over the frames.
        Object().SetLocalRotation(
            glm::normalize(AngleAxis(-620 * Time::Delta(), Axis::Right) * Object().LocalRotation()));
    }

private:
    // Seeded by serial, so that balls with different serials scatter in different ways.
    void OnCreate() override { _random.Reseed(Serial()); }

    RandomGenerator _random{0};
    bool _hasBounced = false;
};

/// Turns an axle by how far down the track it has come.
class RollingAxle final : public Component {
public:
    // Slower than true, or the spokes would seem to turn backwards.
    void Update() override {
        // Worked out from the position and not added up, so it cannot drift. One unit of track
        // gives 0.4 / 0.21 radians, about 109 degrees, where true rolling would give about 273.
        Object().SetLocalAngles({glm::degrees(0.4f * Object().Position().z / WheelRadius), 0, 0});
    }
};

ParticleEffect& AddGoldSparkle(SceneObject& ball) {
    auto& sparkle = ball.AddChild("GoldSparkle").Add<ParticleEffect>();
    sparkle.startColor = Palette::Gold;
    sparkle.burst = 0;
    sparkle.rate = 40;
    // The object starts inactive, so activating it is all that is needed to start the steady
    // stream.
    sparkle.playOnEnable = true;
    sparkle.followsObject = true;
    sparkle.size = {0.3f, 0.5f};
    sparkle.speed = {0.4f, 0.9f};
    sparkle.Object().SetActive(false);
    return sparkle;
}

void BuildBall(SceneObject& root) {
    root.tag = TagNames::BALL;
    root.SetLayer(LayerNames::BALL_INT);
    root.Add<SphereCollider>().radius = BallRadius;

    auto& ball = root.Add<BallEntity>();
    ball.speed = GetSquadTables().flightSeconds;
    ball.minTorque = 0.1f;
    ball.maxTorque = 0.4f;
    ball.force = 0.5f;
    ball.rigid = root.Add<RigidBody>();
    ball.rigid->bounciness = 0.6f;
    ball.goldBallParticle = AddGoldSparkle(root);

    ball.trailRenderer = root.Add<TrailRenderer>();
    ball.trailRenderer->time = 0.18f;
    ball.trailRenderer->startWidth = 0.72f;
    ball.trailRenderer->SetEnabled(false);

    // All that is scaled or turned for show lies below this child, so that the collider on the
    // root keeps its size.
    SceneObject& visual = root.AddChild("Visual");
    auto& shadow = visual.Add<BlobShadow>();
    shadow.radius = Vec2(BallRadius * 1.1f);
    shadow.opacity = 0.22f;
    ball.visualTransform = visual;

    // The ball meshes have radius 1, hence the scale. `FlightLook` turns this object only, so the
    // shadow and the number do not spin along.
    SceneObject& leather = visual.AddChild("Leather");
    leather.SetLocalScale(BallRadius);
    leather.Add<FlightLook>().ball = ball;
    ball.meshFilter = ball.meshRenderer = leather.Add<MeshRenderer>();

    WorldText& value = AddLabel(visual, "Value", {}, 0.35f);
    value.box = {0.78f, 0};
    value.style.outline = 0.14f;
    value.facesCamera = true;
    // The label sits at the ball's centre. A bias just over the radius brings it in front of the
    // leather.
    value.depthBias = BallRadius + 0.06f;
    ball.valueText = value;
}

/// The height of the rails, which slope with the column of balls.
float RailY(float z) {
    // Runs 0.22 below the balls' centres. It is 1.14 at the front slot and 0.72 at the last one,
    // lower by three drops of 0.14.
    return FrontSlotY - 0.22f + (z - FrontSlotZ) * SlotDrop / SlotLength;
}

Mesh BuildRack() {
    constexpr float HalfWidth = 0.37f, End = FrontSlotZ + 0.42f, DeckY = 0.36f, Tube = 0.045f;
    const Color steel = Rgb(0xf1f4ff), paint = Rgb(0xf2414f);
    MeshBuilder rack;
    rack.Tint(paint).RoundedBox({.position = {0, DeckY, 0}}, {2 * HalfWidth + 0.08f, 0.2f, 2 * End}, 0.08f);
    rack.Tint(Tones::Navy.face)
        .Box({.position = {0, DeckY + 0.1f, 0}}, {2 * HalfWidth - 0.12f, 0.02f, 2 * End - 0.24f});
    for (const float x : {-HalfWidth, HalfWidth}) {
        // A tint holds until the next one, so the rods below are steel too. The gold knob at the
        // end of the loop is why steel is set again for the second rail.
        rack.Tint(steel).Capsule({x, RailY(-End), -End}, {x, RailY(End), End}, Tube, Tube, 6);
        for (const float z : {-End + 0.12f, 0.f, End - 0.12f}) rack.Rod({x, DeckY, z}, {x, RailY(z), z}, 0.8f * Tube);
        rack.Tint(Palette::Gold).Sphere({.position = {0.7f * x, DeckY, -End}, .scale = {1.4f, 1, 0.6f}}, 0.055f, 6);
    }
    for (const float z : {-End, End})
        rack.Tint(paint).Capsule({-HalfWidth, RailY(z), z}, {HalfWidth, RailY(z), z}, 0.07f, 0.07f, 8);
    return rack.Build();
}

Mesh BuildAxle() {
    MeshBuilder axle;
    for (const float x : {-0.48f, 0.48f}) {
        // Turned by 90 degrees so that the wheel's axis lies along the axle. The ring's 0.14 and
        // the tube's 0.07 add up to `WheelRadius`, the height at which `AddBallCar` places the
        // axle.
        const Placement at{.position = {x, 0, 0}, .angles = {0, 0, 90}};
        axle.Tint(Ink).Torus(at, WheelRadius - 0.07f, 0.07f, 12, 6);
        axle.Tint(Palette::Gold).Cylinder(at, 0.11f, 0.12f, 8);
        axle.Tint(Colors::White).Box(at, {0.27f, 0.15f, 0.05f});
    }
    return axle.Build();
}

}  // namespace

BallCarEntity& AddBallCar(SceneObject& squad) {
    SceneObject& root = squad.AddChild("BallCar", {BallCarX, 0, CarZ});
    SceneObject& rack = AddPart(root, "Rack", {}, Resources::Cached("Meshes/BallCar/Rack", BuildRack), {Glossy()});
    rack.Add<BlobShadow>().radius = {0.75f, 1.9f};
    for (const float z : {-AxleZ, AxleZ}) {
        AddPart(rack, "Axle", {0, WheelRadius, z}, Resources::Cached("Meshes/BallCar/Axle", BuildAxle), {Matte()})
            .Add<RollingAxle>();
    }

    auto& car = root.Add<BallCarEntity>();
    car.ballEntityPrefab = {"Ball", BuildBall};
    car.ballSpawnCount = 20;
    car.initialSpawnCount = Slots;
    // The spacing has to stay that of `RailY`, or the balls would leave the rails.
    car.ySpawnOffset = FrontSlotY;
    car.initialZPos = FrontSlotZ;
    car.yHeightOffset = SlotDrop;
    car.zSpawnOffset = SlotLength;
    car.ballVisualDataSo = BallVisuals();
    // Short, since a ball that is still moving up when the next one is taken falls behind its slot.
    car.ballMoveTime = 0.06f;
    car.ballScaleTime = 0.12f;
    car.ballScaleEase = Ease::OutBack;
    car.topPartTransform = rack;
    car.ballJumpTransform = rack.AddChild("BallJumpPoint", {0, FrontSlotY - 0.1f, 0});
    car.ballUpgradeList = GetSquadTables().ballPower;
    return car;
}
