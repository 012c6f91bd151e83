#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "gameplay/squad/i_can_be_hit_with_player.h"

class BoxCollider;
class GateController;
class MeshRenderer;
class ParticleEffect;
class TrailEntity;
class WorldText;

/// Two pillars and a pane that the squad runs through: red while its value is negative, green from 0 on.
class GateBase : public Component, public ICanBeHitWithPlayer {
public:
    float gateValue = 0;
    Ref<WorldText> gateValueText;
    Ref<BoxCollider> boxCollider;
    Ref<WorldText> gateName;
    Ref<MeshRenderer> innerTransparentMesh;
    Ref<SceneObject> visualTransform;
    MaterialPtr redPillarMaterial, greenPillarMaterial, yellowPillarMaterial;
    std::vector<Ref<MeshRenderer>> pillarsMesh;
    float punchPower = 0;
    float punchDuration = 0;
    Ease punchEase = Ease::OutQuad;
    Ref<ParticleEffect> gateHitParticle;
    std::vector<Ref<TrailEntity>> _trailEntity;
    /// The shown number stops here; the value itself does not.
    float MaxGateValue = 0;

    /// Raised when the squad takes the gate: for the effects of its model.
    CallbackList<> OnPassed;

    /// `minBallPower` is the difficulty.
    virtual void Initialize(GateController& gateController, float maxGateValue, float minBallPower);
    void OnPlayerHit() override;
    virtual void OnMaxGateValueUpgraded(float maxGateValue) { MaxGateValue = maxGateValue; }

    void CloseGate();
    /// Neither passed, nor closed by a neighbour.
    [[nodiscard]] bool IsOpen() const;

protected:
    virtual void SetGateColorsToRed(const MaterialPtr& redMaterial) { SetGateColors(redMaterial); }
    virtual void SetGateColorsToGreen(const MaterialPtr& greenMaterial) { SetGateColors(greenMaterial); }
    virtual void SetGateFeatures() = 0;

    void SetAmountText(std::string_view prefix);
    void SetGraphColor();
    void SetInnerTransparentColor(Color color);
    void SetPillarColor(const MaterialPtr& material);
    void SetTrailColor(Color color);
    void PlayPunchAnimation();

    Ref<GateController> _gateController;

private:
    void SetGateValue(float minBallPower);
    void SetGateColors(const MaterialPtr& material);

    /// The settings whose start colour follows the gate's.
    Ref<ParticleEffect> _mainModule;
    bool _isGateCurrentlyGreen = false;
};

/// Grows the squad to as many shooters as its value says.
class CharacterAdderGateEntity final : public GateBase {
public:
    void Initialize(GateController& gateController, float maxGateValue, float minBallPower) override;
    void OnPlayerHit() override;

private:
    void SetGateFeatures() override;
};
