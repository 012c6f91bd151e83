#pragma once

/// A gate or a collectable that the squad can run into. It shares its object with the tagged collider.
class ICanBeHitWithPlayer {
public:
    virtual ~ICanBeHitWithPlayer() = default;
    virtual void OnPlayerHit() = 0;
};
