#pragma once

#include "gameplay/squad/character_base.h"

/// A star claimed at the end of a level, who throws with a power of their own on top of the first shooter's.
class CharacterSpecial final : public CharacterBase {
public:
    static constexpr int SleeveSlot = 1;

    void SetSpecialCharacter(const SpecialCharacterData& data, float power) override;
    void SetPowerValue(float power) { AddPower = power; }

private:
    void OnShooterPowerUpgraded() override;
    void AddUpPower(float firstShooterPower);

    float _recordPower = 0;
};
