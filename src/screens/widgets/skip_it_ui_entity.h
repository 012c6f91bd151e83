#pragma once

#include "engine/scene/component.h"

class UiText;

/// The badge on an offer that a skip-it would pay for. Its owner shows it and writes the balance.
class SkipItUiEntity final : public Component {
public:
    Ref<UiText> countText;

    void Enable();
    void Disable();
    void SetCountText(int skipItCount);
};
