#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

enum class SequenceType { Rotating, Scaling, Bubble };

/// Draws the eye to its object with a wiggle or a pulse, over and over.
class TweenApllierEntity final : public Component {
public:
    SequenceType type = SequenceType::Rotating;
    /// Degrees for a wiggle; four times the scale for a pulse.
    float strength = 5;
    float tweenInterval = 1;
    bool isRandomizationActive = false;

    void PauseTween();
    void ResumeTween();

private:
    void OnStart() override;
    void OnEnable() override { ResumeTween(); }
    void OnDisable() override { PauseTween(); }
    void AppendSteps();

    Sequence _sequence;
};
