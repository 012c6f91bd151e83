/*
 * Dresses a shooter for its level and the player's team, and adds the sneaker, sleeve and floor
 * bonuses to the stats held by the base class. Setup and level changes push number and clothes
 * from the level. Claim signals and the choice of a team call the matching setter directly. Most
 * overrides run the base version first and then add their own part.
 */
#include "gameplay/squad/character_default.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "gameplay/data/character_visual_data_so.h"
#include "progression/career/i_player_career.h"
#include "progression/career/team.h"
#include "progression/tiers/i_arm_sleeve_data_provider.h"
#include "progression/tiers/i_floor_data_provider.h"
#include "progression/tiers/i_sneaker_data_provider.h"
#include "screens/rewards/reward_signals.h"

void CharacterDefault::Inject(Injector& inject) {
    CharacterBase::Inject(inject);
    inject(_sneakerDataProvider, _armSleeveDataProvider, _floorDataProvider, _signalBus, _playerCareer);
}

void CharacterDefault::Initialize(BallCarEntity& ballCarEntity, const CharacterUpgradeData& upgradeData, int level,
                                  int shooterIndex) {
    // Stored before SetClothesFeatures, which takes no argument and reads the level from here.
    _textureLevel = level;
    // Levels count from zero and the shirt shows them from one, so level 0 wears number 1.
    SetJerseyNumberText(level + 1);
    SetClothesFeatures();
    CharacterBase::Initialize(ballCarEntity, upgradeData, level, shooterIndex);
}

void CharacterDefault::OnPlayerLevelChange(const CharacterUpgradeData& upgradeData, int level) {
    CharacterBase::OnPlayerLevelChange(upgradeData, level);
    SetJerseyNumberText(level + 1);
    SetCharacterClothesTexture(level);
    SetCharacterBuffs();
}

void CharacterDefault::Subscribe() {
    CharacterBase::Subscribe();
    _signalBus->Subscribe<SneakerClaimedSignal>(this, &CharacterDefault::SetSneakerBuff);
    _signalBus->Subscribe<ArmSleeveClaimedSignal>(this, &CharacterDefault::SetArmSleeveBuff);
    _playerCareer->OnTeamSelected().Add(this, &CharacterDefault::SetClothesFeatures);
}

// Reached through the base class's OnDisable. It must mirror Subscribe, so a listener added there
// needs its removal here, or the signal would still be bound to a disabled shooter.
void CharacterDefault::UnSubscribe() {
    CharacterBase::UnSubscribe();
    _signalBus->Unsubscribe<SneakerClaimedSignal>(this);
    _signalBus->Unsubscribe<ArmSleeveClaimedSignal>(this);
    _playerCareer->OnTeamSelected().Remove(this);
}

// The base goes first because the three setters add to the running totals instead of assigning
// them, and so build on whatever it leaves there.
void CharacterDefault::SetCharacterBuffs() {
    CharacterBase::SetCharacterBuffs();
    SetSneakerBuff();
    SetArmSleeveBuff();
    SetFloorBuff();
}

void CharacterDefault::SetSneakerBuff() {
    const SneakerData data = _sneakerDataProvider->GetDataByIndex(_sneakerDataProvider->CurrentSneakerIndex());
    AddDouble += data.doublePercentage;
    AddTriple += data.triplePercentage;
    SetShoes(data.shoesMaterial);
}

void CharacterDefault::SetArmSleeveBuff() {
    const ArmSleeveData data = _armSleeveDataProvider->GetDataByIndex(_armSleeveDataProvider->CurrentSleeveIndex());
    AddPower += data.sleevePower;
    // A sleeve without a material still gives its power; the arm then keeps the look it has.
    if (data.sleeveDataMaterial) SetCharacterArmsSleeves(SleeveSlot, data.sleeveDataMaterial);
}

void CharacterDefault::SetFloorBuff() {
    const int level = _floorDataProvider->CurrentLevel();
    // Floor levels count from one and rows from zero, so level 3 reads row 2. Level 0 has no row
    // and gives no speed.
    if (level > 0) AddSpeed += _floorDataProvider->GetDataByIndex(level - 1).actualSpeedData;
}

// The kit goes on before the texture, because the texture is written into the material that each
// clothes renderer holds at that moment.
void CharacterDefault::SetClothesFeatures() {
    SetCharacterClothes();
    SetCharacterClothesTexture(_textureLevel);
}

void CharacterDefault::SetCharacterClothes() {
    const Team* team = _playerCareer->PlayerTeam();
    SetClothes(team ? characterVisualData->GetDefaultClothesMaterials(team->GetTeamData().id)
                    : characterVisualData->GetTrainingClothes());
}

void CharacterDefault::SetCharacterClothesTexture(int levelIndex) {
    // Without a team the shooter wears the training clothes from SetCharacterClothes, which keep
    // their own texture.
    if (!_playerCareer->PlayerTeam()) return;
    for (const auto& clothes : clothesMeshRenderers) {
        clothes->OwnMaterial().mainTexture = characterVisualData->GetClothesTexture(levelIndex);
    }
}
