/*
 * Stands between the squad and one shooter's parts: it passes shooting calls to BallThrower,
 * animation calls to CharacterAnimation, and looks to the renderers. It also holds the Add
 * bonuses, which it fills from the team upgrades and the thrower reads. Control runs back as well,
 * since the thrower reports each new rate through SetCharacterShootAnimSpeed.
 */
#include "gameplay/squad/character_base.h"

#include <string>
#include <utility>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/ball_thrower.h"
#include "gameplay/squad/character_animation.h"
#include "progression/upgrades/i_team_upgrade.h"

void CharacterBase::Inject(Injector& inject) {
    inject(_teamUpgrade);
}

void CharacterBase::Initialize(BallCarEntity& ballCarEntity, const CharacterUpgradeData& upgradeData, int /*level*/,
                               int shooterIndex) {
    // The order matters: TeamPower needs the index, and the thrower's Initialize already reads the
    // bonuses that SetCharacterBuffs counts.
    _shooterIndex = shooterIndex;
    SetCharacterBuffs();
    SetBallReceivingDirection();
    ballThrower->Initialize(*this, ballCarEntity, upgradeData);
    Subscribe();
}

void CharacterBase::OnPlayerLevelChange(const CharacterUpgradeData& upgradeData, int /*level*/) {
    ballThrower->SetUpgradeData(upgradeData);
}

void CharacterBase::Subscribe() {
    _teamUpgrade->OnShooterPowerUpgraded().Add(this, &CharacterBase::OnShooterPowerUpgraded);
}

void CharacterBase::UnSubscribe() {
    _teamUpgrade->OnShooterPowerUpgraded().Remove(this);
}

void CharacterBase::SetCharacterBuffs() {
    ResetStats();
    // Cleared together with the bonuses, so that the count below adds the full team values again.
    _countedTeamPower = _countedTeamThreePoints = 0;
    CountTeamBonuses();
}

// Only the difference is added: starting afresh would take away a sleeve bonus that was claimed in this scene.
void CharacterBase::CountTeamBonuses() {
    const float power = TeamPower();
    const float threePoints = _teamUpgrade->ShooterTheePoints();
    // If 2 was counted before and the team power is now 5, AddPower rises by 3 and whatever else
    // it holds stays. A repeated call without a new upgrade adds 0.
    AddPower += power - std::exchange(_countedTeamPower, power);
    AddTriple += threePoints - std::exchange(_countedTeamThreePoints, threePoints);
}

void CharacterBase::ResetStats() {
    AddPower = AddSpeed = AddDistance = AddDouble = AddTriple = 0;
}

float CharacterBase::TeamPower() const {
    return _teamUpgrade->GetShooterPower(_shooterIndex);
}

// Mirrors a shooter whose parent stands at a positive x. Each call flips the current scale, so a
// second one would turn the body back.
void CharacterBase::SetBallReceivingDirection() {
    if (Object().Parent()->LocalPosition().x <= 0) return;
    const Vec3 mirrored = Object().LocalScale() * Vec3(-1, 1, 1);
    Object().SetLocalScale(mirrored);
    // Mirrored twice, the number still reads the right way round.
    jerseyNumberText->Object().SetLocalScale(mirrored);
}

void CharacterBase::StartShooting() {
    IsCurrentlyShooting = true;
    ballThrower->StartShooting();
}

void CharacterBase::StopShooting() {
    IsCurrentlyShooting = false;
    // A ball still in the hand goes back to its pool after a short delay.
    ballThrower->StopShooting(true);
}

void CharacterBase::UpdateShootRate(float value) {
    ballThrower->UpdateShootRate(value);
}

void CharacterBase::UpdateShootDistance(float value) {
    ballThrower->UpdateShootDistance(value);
}

void CharacterBase::UpdateShootCount(int count) {
    ballThrower->UpdateShootCount(count);
}

// The thrower limits both sums to what the saved gate tier allows, so the getters below may return
// less than was passed in.
void CharacterBase::SetTotalRateAndDistance(float rate, float distance) {
    ballThrower->SetTotalRateCountAndDistanceCount(rate, distance);
}

float CharacterBase::GetTotalRateCount() const {
    return ballThrower->TotalRateCount;
}

float CharacterBase::GetTotalDistanceCount() const {
    return ballThrower->TotalDistanceCount;
}

void CharacterBase::SetCharacterRunningAnimation(bool isRunning) {
    characterAnimation->SetRunningAnimation(isRunning);
}

void CharacterBase::SetCharacterShootingAnimation(bool isShooting) {
    characterAnimation->SetShootingAnimation(isShooting);
}

void CharacterBase::SetCharacterShootAnimSpeed(float speed) {
    characterAnimation->SetShootAnimSpeed(speed);
    // Keeps the rate readable without asking the animator.
    ShootSpeed = speed;
}

void CharacterBase::SetJerseyNumberText(int level) {
    jerseyNumberText->text = std::to_string(level);
}

void CharacterBase::SetClothes(const Materials& clothesMaterials) {
    for (const auto& clothes : clothesMeshRenderers) clothes->materials = clothesMaterials;
}

void CharacterBase::SetCharacterArmsSleeves(int armIndex, MaterialPtr targetMaterial) {
    // The index is a material slot of the body. A negative one becomes a huge number in the cast,
    // so at() throws for it just as for one past the end.
    bodyMeshRenderer->materials.at(static_cast<std::size_t>(armIndex)) = std::move(targetMaterial);
}

void CharacterBase::SetShoes(const Materials& shoesMaterial) {
    for (const auto& shoe : shoesMeshRenderers) shoe->materials = shoesMaterial;
}

void CharacterBase::SetBandana(bool isShown) {
    bandanaMeshRenderer->Object().SetActive(isShown);
}

void CharacterBase::SetHair(bool isShown) {
    hairMeshRenderer->Object().SetActive(isShown);
}

void CharacterBase::SetBeard(bool isShown) {
    beardMeshRenderer->Object().SetActive(isShown);
}
