#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

/// Something drawn in its object's `UiRect`.
class Graphic : public Component {
public:
    Color color;
    /// Whether it stops the pointer, for itself or for the nearest button or scroll view above it.
    bool blocksPointer = false;

    /// Fades a second colour that multiplies `color`, in unscaled time. Buttons show their state with it.
    void CrossFadeColor(Color tint, float seconds);
    [[nodiscard]] Color CurrentTint() const;

private:
    Color _tintFrom, _tintTo;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
};

/// What an image is drawn with, beyond its sprite and colour.
struct UiMaterial {
    static constexpr int StencilEqual = 3;
    static constexpr int StencilNotEqual = 6;

    /// Under a mask, "equal" draws inside it and "not equal" outside.
    int stencilComparison = StencilEqual;
};

class Image : public Graphic {
public:
    enum class Fill { LeftToRight, BottomToTop };

    /// A plain rectangle when empty; nine-sliced when it has a border.
    SpritePtr sprite;
    float borderScale = 1;
    bool preserveAspect = false;
    float fillAmount = 1;
    Fill fill = Fill::LeftToRight;

    [[nodiscard]] virtual UiMaterial MaterialForRendering() const { return {}; }
};

class UiText final : public Graphic {
public:
    std::string text;
    TextStyle style;
};

/// Cuts everything below its object to its rectangle, for the eye and for the pointer.
class Mask final : public Component {};
