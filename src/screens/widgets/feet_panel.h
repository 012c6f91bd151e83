#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class MeshRenderer;
class WorldText;

/// A label in the world with a line in the same colour.
class FeetPanel final : public Component {
public:
    Ref<WorldText> feetText;
    Ref<MeshRenderer> spriteRenderer;

    void SetText(std::string targetText);
    void SetLineAndTextColor(Color targetColor);
};
