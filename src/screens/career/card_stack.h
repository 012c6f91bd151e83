#pragma once

#include "engine/scene/component.h"

/// Stacks its object's active children from the top and makes itself as tall as they are together. A child takes the
/// height of its tallest active part, so the stack closes up as cards lock, unlock and go.
class CardStack final : public Component {
public:
    float gap = 12;

    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    void Arrange();
};
