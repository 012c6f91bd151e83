/*
 * Passes a shooter's running, shooting and throwing speed on to its animator as named parameters.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

/// Tells a shooter's animator what the shooter is doing.
class CharacterAnimation final : public Component {
public:
    // These names must match the parameters of the animator's controller, or the setters below
    // have no effect there.
    static constexpr AnimatorParameter Run{"Run"};
    static constexpr AnimatorParameter Shoot{"Shoot"};
    /// Throws a second.
    static constexpr AnimatorParameter ShootSpeed{"ShootSpeed"};

    Ref<Animator> animator;

    void SetRunningAnimation(bool isRunning) { animator->SetBool(Run, isRunning); }
    void SetShootingAnimation(bool isShooting) { animator->SetBool(Shoot, isShooting); }
    void SetShootAnimSpeed(float speed) { animator->SetFloat(ShootSpeed, speed); }
};
