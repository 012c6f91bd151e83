#pragma once

#include "engine/graphics/texture.h"

// Records for features that the game does not have at present.

/// How far the player is from owning an item.
struct ItemAcquisitionData {
    int Index = 0;
    float OwnedExp = 0;
    bool IsOwned = false;
};

/// The picture of a reward that fills up.
struct RewardProgressData {
    float SpriteHeight = 0;
    SpritePtr SneakerSprite;
};

/// The upgrade steps of a weapon.
struct ShootingData {
    ShootingData(int damageIndex, int fireRateIndex, int fireDistanceIndex)
        : DamageIndex(damageIndex), FireRateIndex(fireRateIndex), FireDistanceIndex(fireDistanceIndex) {}

    int DamageIndex, FireRateIndex, FireDistanceIndex;
};

/// A runner's speeds across and along the track.
struct MovementData {
    float horizontalMovementSpeed = 10;
    float verticalMovementSpeed = 5;
};
