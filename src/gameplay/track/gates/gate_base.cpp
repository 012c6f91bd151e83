/*
 * Holds what the gates share: a value, its text, the red or green look and the reaction to the
 * squad. GateBase::Initialize scales the value first, because text and colour are both worked out
 * from it. CharacterAdderGateEntity bypasses that setup, so its value stays as authored, and on
 * contact it passes the value to the controller and hides itself.
 */
#include "gameplay/track/gates/gate_base.h"

#include <algorithm>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/squad/trail_entity.h"
#include "gameplay/track/difficulty_scaling.h"
#include "gameplay/track/gates/gate_controller.h"
#include "gameplay/track/value_text.h"

namespace {
// About 0.47, so the pane takes the pillars' colour but stays see-through.
constexpr float PaneAlpha = 120.f / 255;
}

void GateBase::Initialize(GateController& gateController, float maxGateValue, float minBallPower) {
    _gateController = gateController;
    MaxGateValue = maxGateValue;
    _mainModule = gateHitParticle;
    SetGateValue(minBallPower);
    SetAmountText("+");
    SetGraphColor();
}

void GateBase::OnPlayerHit() {
    // Ends tweens on the gate's object, such as the endless slide of a moving gate, before
    // listeners hear of the pass.
    Tweens::Kill(Object());
    OnPassed();
}

void GateBase::CloseGate() {
    boxCollider->SetEnabled(false);
}

bool GateBase::IsOpen() const {
    return boxCollider->IsLive();
}

void GateBase::SetGateValue(float minBallPower) {
    // At difficulty 1.5 a value of -5 becomes -7.5 and rounds up to -7, while 5 stays 5.
    gateValue = ScaleDebtByDifficulty(gateValue, minBallPower);
}

void GateBase::SetAmountText(std::string_view prefix) {
    // The cap touches the text alone: with a maximum of 100, a value of 130 is shown as 100 but
    // stays 130. Negative values get no prefix.
    gateValueText->text = std::string(gateValue >= 0 ? prefix : "") + ValueText(std::min(gateValue, MaxGateValue));
}

void GateBase::SetGraphColor() {
    // Green is final: once the value has reached 0 the colours are not set again, which also
    // leaves later repainting by a derived gate alone.
    if (_isGateCurrentlyGreen) return;
    _isGateCurrentlyGreen = gateValue >= 0;
    if (_isGateCurrentlyGreen) {
        SetGateColorsToGreen(greenPillarMaterial);
    } else {
        SetGateColorsToRed(redPillarMaterial);
    }
}

void GateBase::SetGateColors(const MaterialPtr& material) {
    SetInnerTransparentColor(material->color);
    SetPillarColor(material);
    _mainModule->startColor = material->color;
    SetTrailColor(material->color);
}

void GateBase::SetInnerTransparentColor(Color color) {
    innerTransparentMesh->OwnMaterial().color = color.WithAlpha(PaneAlpha);
}

void GateBase::SetPillarColor(const MaterialPtr& material) {
    for (const auto& pillar : pillarsMesh) pillar->materials.at(0) = material;
}

void GateBase::SetTrailColor(Color color) {
    for (const auto& trail : _trailEntity) trail->SetTrailColor(color);
}

void GateBase::PlayPunchAnimation() {
    // Completing the running punch restores the resting scale; otherwise quick hits would start
    // from a half-punched size and the gate could drift.
    Tweens::Kill(*visualTransform, OnKill::Complete);
    Tweens::PunchScale(this, *visualTransform, Vec3(punchPower), punchDuration).SetEase(punchEase);
}

void CharacterAdderGateEntity::Initialize(GateController& gateController, float, float) {
    _gateController = gateController;
    SetGateFeatures();
}

void CharacterAdderGateEntity::SetGateFeatures() {
    // Other values leave the authored name in place.
    if (gateValue == 2) gateName->text = "Double Shooter";
    if (gateValue == 3) gateName->text = "Triple Shooter";
}

void CharacterAdderGateEntity::OnPlayerHit() {
    GateBase::OnPlayerHit();
    _gateController->OnCharacterAddedGateInteractWithPlayer(RoundToInt(gateValue));
    Object().SetActive(false);
}
