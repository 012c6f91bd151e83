/*
 * Builds the balls that can be picked up from the track, alone or as a group in a row, from one
 * plan. A ball's root lies at its centre, not on the floor, so parts that belong on the floor are
 * lowered by the root height. Looks, stand, triggers and gameplay data are added under that root,
 * and the barriers come last. A lone ball owns its fence and cable; the balls of a group share one
 * pair and move with the group's root.
 */
#include "content/squad/ball_looks.h"
#include "content/squad/floating_texts.h"
#include "content/track/barrier_models.h"
#include "content/track/track_kit.h"
#include "content/track/track_pieces.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "foundation/utils/names.h"
#include "gameplay/data/ball_visual_data_so.h"
#include "gameplay/squad/trail_entity.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"
#include "gameplay/track/collectables/multiple_ball_entity.h"

namespace {

using TrackMeasures::BallSpacing;

constexpr float Radius = 0.64f;
/// A ball drops by this much when its stand goes.
constexpr float StandHeight = 0.75f;
constexpr float RootHeight = StandHeight + Radius;
constexpr Color StandRed = Rgb(0xf5384f);

/// Makes a ball sparkle and start to roll once it has been picked up, by itself or with its group.
class BallShow final : public Component {
public:
    Ref<CollectableBallEntity> ball;
    Ref<Spinner> spinner;
    Ref<ParticleEffect> pickUp;

    void Update() override {
        // Waits by polling. After the hit it sets off the effect once and disables itself, so the
        // sparkle does not restart each frame. The three references are used unchecked and must be
        // set before the first update.
        if (!ball->IsPlayerHit) return;
        spinner->axis = Axis::Right;
        spinner->degreesPerSecond = 600;
        pickUp->Play();
        SetEnabled(false);
    }
};

CollectingBallDesignData DesignOf(const BallPlan& plan) {
    return {.ballValue = plan.value,
            .isMove = plan.slide > 0,
            .movingDuration = plan.slide,
            .punchScale = Vec3(0.3f),
            .punchDuration = 0.28f,
            .jumpPower = 2.2f,
            .barrierHp = static_cast<float>(plan.barrier)};
}

/// Before the balls of `plan`, with its foot at `y`.
BarrierPlace BarrierPlaceOf(const BallPlan& plan, float y) {
    // Wide enough for the whole row plus 0.2 at each end. Balls with a negative value get a
    // barrier 2.1 high instead of 1.5.
    const Vec2 size{static_cast<float>(plan.count) * BallSpacing + 0.4f, plan.value < 0 ? 2.1f : 1.5f};
    return {{0, y, -0.95f}, size, plan.barrier > 0};
}

void AddStand(CollectableBallEntity& ball, bool isShown) {
    SceneObject& root = ball.Object();
    // Added even for a ball without a visible stand, so the reference is set in both cases. The
    // stand's own reference stays unset when none is shown.
    ball.standBreakParticle = AddDebris(root, {0, -1, 0}, {0.9f, 0.6f, 0.9f}, {StandRed, Colors::White});
    if (!isShown) return;
    const MeshPtr stand = TrackMesh("ball stand", [](MeshBuilder& mesh) {
        mesh.Tint(StandRed).Lathe({}, {{0.68f, 0}, {0.68f, 0.12f}, {0.68f, 0.12f}, {0.5f, 0.14f}, {0.4f, 0.3f}}, 12);
        mesh.Tint(Colors::White).Lathe({}, {{0.4f, 0.3f}, {0.3f, 0.56f}}, 12);
        mesh.Tint(StandRed).Lathe({}, {{0.3f, 0.56f}, {0.3f, 0.66f}, {0.5f, 0.92f}}, 12);
    });
    // The cup's rim is at 0.92 and the ball's lowest point at 0.75, so the ball sits 0.17 deep in
    // it rather than balancing on top.
    ball.ballStandTransform = AddPart(root, "Stand", {0, -RootHeight, 0}, stand, {Plastic()});
}

void AddLooks(CollectableBallEntity& ball, bool golden) {
    SceneObject& visual = ball.Object().AddChild("Visual");
    // Two levels, so that the ball and its label can be scaled together without the shadow and the
    // sparks, which hang on the outer one.
    SceneObject& punched = visual.AddChild("Punch");
    ball.ballVisual = visual;
    ball.ballVisualObject = punched;
    ball.ballVisualDataSo = BallVisuals();
    const BallVisual& look = ball.ballVisualDataSo->GetVisual(0);
    SceneObject& sphere = AddPart(punched, "Ball", {}, look.ballMesh,
                                  golden ? ball.ballVisualDataSo->goldenBallsMaterials : look.Materials);
    sphere.SetLocalScale(Radius);
    sphere.SetLocalAngles({20, 30, 15});
    ball.meshFilter = ball.ballMeshRenderer = sphere.Get<MeshRenderer>();
    AddShadow(visual, Vec2(Radius * 1.25f), 0.34f);

    // A golden ball gets a label of size 0: nothing to read, but the reference is still there for
    // the code that uses it.
    ball.healthText = AddLabel(punched, "Value", {0, Radius + 0.5f, 0}, golden ? 0 : 0.95f);
    ball.healthText->box = {BallSpacing - 0.1f, 0};
    ball.healthText->facesCamera = true;
    ball.healthText->depthBias = 1;
    ball.ballHitParticle = {AddSparks(visual, {0, 0.2f, -Radius}, Colors::White)};
    ball.ballHitParticle.front()->burst = 6;
    ball.ballHitParticle.front()->size = {0.45f, 0.8f};
    ball.trailEntity = AddTrail(ball.Object(), {}, 0.7f, 0.2f);

    auto& show = sphere.Add<BallShow>();
    show.ball = ball;
    show.spinner = sphere.Add<Spinner>();
    // The idle turn, about the spinner's default axis, until the show above speeds it up to 600
    // after the pick-up.
    show.spinner->degreesPerSecond = 50;
    show.pickUp = AddSparks(visual, {}, Rgb(0xffe45c));
    show.pickUp->burst = 10;
    show.pickUp->direction = {0, 1, 1};
}

/// `place` is its number within its group.
CollectableBallEntity& AddBall(SceneObject& parent, Vec3 floorPosition, const BallPlan& plan, int place) {
    SceneObject& root = parent.AddChild("CollectableBall", floorPosition + Vec3(0, RootHeight, 0));
    CollectableBallEntity& ball =
        plan.golden ? root.Add<GoldCollectableBallEntity>() : root.Add<CollectableBallEntity>();
    ball.collectingBallDesignData = DesignOf(plan);
    AddLooks(ball, plan.golden);
    AddStand(ball, plan.value < 0 || plan.golden);

    root.SetLayer(LayerNames::HIT_ABLE_WITH_BALL_INT);
    // Centred on the root, because that is the middle of the ball. The box is 0.4 wider than the
    // spacing, so those of neighbouring balls overlap and leave no gap between them.
    AddTrigger(root, TagNames::UNTAGGED, {BallSpacing + 0.4f, 2, 1}).center = {};
    ball.ballHitAbleData = {.ballMovePosition = ball.ballVisual->AddChild("Aim", {0, 0.3f, -Radius}),
                            .hitAbleType = BallHitType::CollectibleBall,
                            .ballReturnPool = true,
                            .arcAdder = {1.4f, -0.3f}};
    // Brings this second trigger back down to the floor, 1.39 below the ball's centre.
    SceneObject& trigger = root.AddChild("Trigger", {0, -RootHeight, 0});
    AddTrigger(trigger, TagNames::COLLECTABLE_BALL, {BallSpacing, 3, 1});
    ball.collectableTrigger = trigger.Add<CollectableTrigger>();

    // Right for a lone ball; a group replaces it with its own root after this call.
    ball.moveRef = root;
    ball.maxFloatingTextPrefab = CapacityFloatingTextTemplate();
    ball.maxTextSpawnPos = ball.ballVisual->AddChild("MaxText", {0, Radius + 1.3f, -0.5f});
    // Far enough ahead to land within the picture, one member behind the other.
    ball.conveyorPos = {TrackMeasures::ConveyorX, TrackMeasures::ConveyorTop + Radius,
                        12 - static_cast<float>(place) * 2};
    ball.moveConveyorTime = 0.5f;
    ball.moveForwardSpeed = TrackMeasures::BallRollSpeed;
    return ball;
}

void AddGroup(SceneObject& level, const BallPlan& plan) {
    SceneObject& root = level.AddChild("BallGroup", plan.position);
    auto& group = root.Add<MultipleBallEntity>();
    group.collectingBallDesignData = DesignOf(plan);
    // The group lowers its barrier by this much when its balls start without stands.
    const BarrierPlace front = BarrierPlaceOf(plan, plan.value < 0 ? 0 : 0.8f);
    // One fence and one cable serve the whole group. Both the group and its balls refer to them,
    // so they are made before the loop.
    BarrierWithPhysics& fence = AddFenceBarrier(root, front);
    CableBarrier& cable = AddCableBarrier(root, front);
    group.chain = fence.Object();
    group.cable = cable.Object();

    for (int i = 0; i < plan.count; ++i) {
        // Centres the row on the group: three balls stand at -1, 0 and 1 times the spacing, two at
        // -0.5 and 0.5.
        const float x = static_cast<float>(2 * i - plan.count + 1) * BallSpacing / 2;
        CollectableBallEntity& ball = AddBall(root, {x, 0, 0}, plan, i);
        // Makes the balls slide as one, instead of each moving its own root.
        ball.moveRef = root;
        ball.chainBarrierWithPhysics = fence;
        ball.cableBarrier = cable;
        group.collectableBallEntities.emplace_back(ball);
    }
}

}  // namespace

void AddPiece(SceneObject& level, const BallPlan& plan) {
    if (plan.count > 1) return AddGroup(level, plan);
    CollectableBallEntity& ball = AddBall(level, plan.position, plan, 0);
    // The barrier's parent is the ball's root, so its foot has to go down by the root height to
    // reach the floor. A group's root is on the floor already and needs no such shift.
    const BarrierPlace front = BarrierPlaceOf(plan, -RootHeight);
    ball.chainBarrierWithPhysics = AddFenceBarrier(ball.Object(), front);
    ball.cableBarrier = AddCableBarrier(ball.Object(), front);
}
