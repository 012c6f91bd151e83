#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class BallCarEntity;
class BallThrower;
class CharacterAnimation;
class ITeamUpgrade;
class MeshRenderer;
class WorldText;
struct CharacterUpgradeData;
struct CharacterVisualDataSo;
struct SpecialCharacterData;

/// One shooter of the squad: its looks, and the bonuses that its throws get.
class CharacterBase : public Component {
public:
    Ref<BallThrower> ballThrower;
    Ref<CharacterAnimation> characterAnimation;
    Ref<WorldText> jerseyNumberText;
    /// Skin in slot 0, and a sleeve each in slots 1 and 2.
    Ref<MeshRenderer> bodyMeshRenderer;
    std::vector<Ref<MeshRenderer>> clothesMeshRenderers;
    std::vector<Ref<MeshRenderer>> shoesMeshRenderers;
    Ref<MeshRenderer> hairMeshRenderer;
    Ref<MeshRenderer> beardMeshRenderer;
    Ref<MeshRenderer> bandanaMeshRenderer;
    std::shared_ptr<const CharacterVisualDataSo> characterVisualData;

    bool IsCurrentlyShooting = false;
    /// The one point from which the whole squad looks for targets.
    Ref<SceneObject> MainShootingPosition;
    /// Empty on the first shooter itself.
    Ref<CharacterBase> FirstShooter;
    float AddPower = 0;
    float AddSpeed = 0;
    float AddDistance = 0;
    float AddDouble = 0;
    /// In percent, on the chance of a three-point throw.
    float AddTriple = 0;
    float ShootSpeed = 0;

    void Inject(Injector& inject) override;
    virtual void Initialize(BallCarEntity& ballCarEntity, const CharacterUpgradeData& upgradeData, int level,
                            int shooterIndex);
    virtual void OnPlayerLevelChange(const CharacterUpgradeData& upgradeData, int level);
    /// `power` is the first shooter's.
    virtual void SetSpecialCharacter(const SpecialCharacterData& /*data*/, float /*power*/) {}

    void StartShooting();
    void StopShooting();
    void UpdateShootRate(float value);
    void UpdateShootDistance(float value);
    void UpdateShootCount(int count);
    void SetTotalRateAndDistance(float rate, float distance);
    [[nodiscard]] float GetTotalRateCount() const;
    [[nodiscard]] float GetTotalDistanceCount() const;
    void SetMainShootingPosition(Ref<SceneObject> position) { MainShootingPosition = position; }

    void SetCharacterRunningAnimation(bool isRunning);
    void SetCharacterShootingAnimation(bool isShooting);
    void SetCharacterShootAnimSpeed(float speed);

protected:
    CharacterBase() = default;

    virtual void Subscribe();
    virtual void UnSubscribe();
    /// Works out every bonus afresh.
    virtual void SetCharacterBuffs();
    virtual void OnShooterPowerUpgraded() { CountTeamBonuses(); }
    void ResetStats();
    /// What the team's upgrades give this shooter's slot.
    [[nodiscard]] float TeamPower() const;

    void SetJerseyNumberText(int level);
    void SetClothes(const Materials& clothesMaterials);
    void SetCharacterArmsSleeves(int armIndex, MaterialPtr targetMaterial);
    void SetShoes(const Materials& shoesMaterial);
    void SetBandana(bool isShown);
    void SetHair(bool isShown);
    void SetBeard(bool isShown);

private:
    void OnDisable() override { UnSubscribe(); }
    void CountTeamBonuses();
    void SetBallReceivingDirection();

    Ref<ITeamUpgrade> _teamUpgrade;
    int _shooterIndex = 0;
    float _countedTeamPower = 0;
    float _countedTeamThreePoints = 0;
};
