/*
 * Declares the shooter that turns the player's progress into looks and bonuses. It hooks into the
 * base class through the virtual setup, level, subscription and buff methods, and its private
 * setters double as event handlers, which is why they take no arguments.
 */
#pragma once

#include "gameplay/squad/character_base.h"

class IArmSleeveDataProvider;
class IFloorDataProvider;
class IPlayerCareer;
class ISneakerDataProvider;
class SignalBus;

/// One of the player's own shooters, in the team's kit, with the sleeve, the sneakers and the floor won so far.
class CharacterDefault final : public CharacterBase {
public:
    // Slot 2 of the body renderer, the second of the two sleeves.
    static constexpr int SleeveSlot = 2;

    void Inject(Injector& inject) override;
    void Initialize(BallCarEntity& ballCarEntity, const CharacterUpgradeData& upgradeData, int level,
                    int shooterIndex) override;
    void OnPlayerLevelChange(const CharacterUpgradeData& upgradeData, int level) override;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    void SetCharacterBuffs() override;
    void SetSneakerBuff();
    void SetArmSleeveBuff();
    void SetFloorBuff();
    void SetClothesFeatures();
    void SetCharacterClothes();
    void SetCharacterClothesTexture(int levelIndex);

    Ref<ISneakerDataProvider> _sneakerDataProvider;
    Ref<IArmSleeveDataProvider> _armSleeveDataProvider;
    Ref<IFloorDataProvider> _floorDataProvider;
    Ref<SignalBus> _signalBus;
    Ref<IPlayerCareer> _playerCareer;
    // Level for the clothes texture, kept because the team event hands none over.
    int _textureLevel = 0;
};
