/*
 * Flies a pooled piece in two legs: out to a point in the world, then into a UI object. The end of
 * the first leg starts the second, whose end reports the piece's value and returns it to the pool.
 * The value therefore counts on arrival, not at launch.
 */
#include "gameplay/squad/hoop_particle_piece_entity.h"

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float SlowestFlight = 25;
constexpr float FastestFlight = 33;
}  // namespace

void HoopParticlePieceEntity::Show(Vec3 targetMovePos, float moveDuration, float rotateSpeed,
                                   const Action<float>& progressIncrementAction, float incrementValue,
                                   Ref<SceneObject> uiTransform, Ease explodeEase, Ease moveProgressEase) {
    SetRandomMaterial();
    Object().SetParent({});
    // After leaving the canvas, whose units are tiny.
    Object().SetLocalScale(1.f);
    // Captures by copy, because the tween finishes after this call and its reference parameters
    // are gone.
    Tweens::Move(this, Object(), targetMovePos, moveDuration).SetEase(explodeEase).OnComplete([=, this] {
        MoveUITransformAndExecuteAction(*uiTransform, progressIncrementAction, incrementValue, moveProgressEase);
    });
    Tweens::Rotate(this, Object(), {0, 360, 0}, rotateSpeed, Tweens::Turn::Beyond360)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

void HoopParticlePieceEntity::MoveUITransformAndExecuteAction(SceneObject& uiTransform,
                                                              const Action<float>& progressIncrementAction,
                                                              float incrementValue, Ease moveProgressEase) {
    // Speed is drawn at random, so pieces arrive spread out: a distance of 50 takes between about
    // 1.5 and 2 seconds.
    const float seconds = glm::distance(Object().Position(), uiTransform.Position()) /
                          Random::Global().Range(SlowestFlight, FastestFlight);
    // Once parented, the piece heads for the local origin and so still meets the target if that
    // moves.
    Object().SetParent(uiTransform);
    Tweens::LocalMove(this, Object(), {}, seconds).SetEase(moveProgressEase).OnComplete([=, this] {
        progressIncrementAction(incrementValue);
        ReturnToPool();
    });
}

void HoopParticlePieceEntity::SetRandomMaterial() {
    if (materials.empty()) return;
    meshRenderer->materials = {materials.begin()[Random::Global().Range(0, static_cast<int>(materials.size()))]};
}

void HoopParticlePieceEntity::SetRandomVisual() {
    if (visuals.empty()) return;
    // Erasing takes the kept visual off the list, which spares it from the loop below. The list
    // ends empty, so a second call does nothing.
    visuals.erase(visuals.begin() + Random::Global().Range(0, static_cast<int>(visuals.size()) - 1));
    for (const auto& visual : visuals) visual->Destroy();
    visuals.clear();
}
