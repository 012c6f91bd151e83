#pragma once

#include "engine/scene/component.h"

// Decoration that follows the unscaled clock, so that neither a pause nor the killing of tweens stops it.

/// Turns its object clockwise on the screen.
class UiSpin final : public Component {
public:
    float degreesPerSecond = 14;

    void Update() override;
};

/// Dips its object below its parent's middle and back.
class UiBob final : public Component {
public:
    float depth = 14;
    float period = 0.8f;

    void Update() override;
};
