/*
 * Builds the templates of the two kinds of shooter. Each template puts its own character component
 * on the root and passes it to one shared builder, which adds the athlete, the ball thrower and
 * the animation and stores references to them in the character. From then on the animator's shot
 * events drive the thrower. When the shooter starts, an entrance component picks the side its
 * model faces and scales it up.
 */
#include "content/squad/shooters.h"

#include "content/models/athlete.h"
#include "content/models/athlete_clips.h"
#include "content/squad/ball_car.h"
#include "content/squad/floating_texts.h"
#include "content/squad/squad_tables.h"
#include "content/squad/wardrobe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/names.h"
#include "gameplay/shooting/ball_thrower.h"
#include "gameplay/squad/character_animation.h"
#include "gameplay/squad/character_default.h"
#include "gameplay/squad/character_special.h"

namespace {

/// Pops the model in, with its shooting arm on the ball car's side however the shooter itself is mirrored.
class ShooterEntrance final : public Component {
public:
    Ref<SceneObject> model;
    Ref<SceneObject> numberHolder;

private:
    // Position and mirroring are read once, here, so whoever places the shooter must set both
    // before it starts.
    void OnStart() override {
        const bool isCarOnTheLeft = Object().LocalPosition().x > BallCarX;
        const bool isMirrored = Object().LocalScale().x < 0;
        // The shooter's own sign and this one multiply, so the result depends only on the car's
        // side. With the car on the left, an unmirrored shooter gets 1 and a mirrored one -1,
        // which both come out as 1. With the car on the right both come out as -1.
        const Vec3 scale(isCarOnTheLeft == isMirrored ? -1 : 1, 1, 1);
        numberHolder->SetLocalScale(scale);
        model->SetLocalScale(scale * 0.5f);
        // OutBack overshoots the full size briefly before it settles. The number's holder has its
        // final scale from the start.
        Tweens::Scale(this, *model, scale, 0.25f).SetEase(Ease::OutBack);
    }
};

BallThrower& AddThrower(SceneObject& root, const Athlete& athlete) {
    auto& thrower = root.Add<BallThrower>();
    thrower.handTransform = athlete.grip;
    thrower.additionalShootHorizontalOffset = 0.7f;
    thrower.additionalBallSpawnDelay = 0.06f;
    // The squad covers about as much while a ball is in the air.
    thrower.minRangeToHit = 3;
    thrower.canBeHitWithABall = MaskOf(LayerNames::HIT_ABLE_WITH_BALL_INT);
    thrower.defaultShootTransform = root.AddChild("DefaultShootPosition");
    thrower.defaultShootPosY = 1.4f;
    thrower.minMaxTargetY = {2, 3};
    thrower.shootRateList = GetSquadTables().shootRate;
    thrower.shootDistanceList = GetSquadTables().shootDistance;
    thrower.shootingFloatingTextPrefab = ShootingFloatingTextTemplate();

    // The throw keeps time with the animation because these events, not a timer here, call the
    // thrower.
    athlete.animator.OnEvent(ShotEvents::GetBallToHand, {&thrower, &BallThrower::GetBallToHand});
    athlete.animator.OnEvent(ShotEvents::CheckFront, {&thrower, &BallThrower::CheckFront});
    return thrower;
}

void BuildShooter(CharacterBase& shooter) {
    SceneObject& root = shooter.Object();
    // Special shooters start in the rookie's look too, and are dressed over it later.
    const Athlete athlete = AddAthlete(root, RookieLook());
    athlete.animator.controller = ShooterController();

    shooter.ballThrower = AddThrower(root, athlete);
    shooter.characterAnimation = root.Add<CharacterAnimation>();
    shooter.characterAnimation->animator = athlete.animator;
    shooter.jerseyNumberText = athlete.number;
    shooter.bodyMeshRenderer = athlete.body;
    shooter.clothesMeshRenderers = {athlete.clothes};
    shooter.shoesMeshRenderers.assign(athlete.shoes.begin(), athlete.shoes.end());
    shooter.hairMeshRenderer = athlete.hair;
    shooter.beardMeshRenderer = athlete.beard;
    shooter.bandanaMeshRenderer = athlete.bandana;
    shooter.characterVisualData = CharacterVisuals();

    auto& entrance = root.Add<ShooterEntrance>();
    entrance.model = athlete.animator.Object();
    entrance.numberHolder = athlete.number.Object().Parent();
}

}  // namespace

ObjectTemplate DefaultShooterTemplate() {
    return {"Shooter", [](SceneObject& root) { BuildShooter(root.Add<CharacterDefault>()); }};
}

ObjectTemplate SpecialShooterTemplate() {
    return {"SpecialShooter", [](SceneObject& root) { BuildShooter(root.Add<CharacterSpecial>()); }};
}
