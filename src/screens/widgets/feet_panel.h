#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class SpriteRenderer;
class WorldText;

/// A label in the world with a line in the same colour.
class FeetPanel final : public Component {
public:
    Ref<WorldText> feetText;
    Ref<SpriteRenderer> spriteRenderer;

    void SetText(std::string targetText);
    void SetLineAndTextColor(Color targetColor);
};
