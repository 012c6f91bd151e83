/*
 * Lets callers fill in, tint or hide the sign, and keeps no state beyond its two references.
 */
#pragma once

#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

/// A sign that shows a gate's maximum.
class GateMaxValuePanel final : public Component {
public:
    Ref<WorldText> maxValueText;
    Ref<SpriteRenderer> backGround;

    void DisablePanel() { Object().SetActive(false); }
    // Shows the nearest whole number, so 99.6 reads as 100.
    void SetMaxValueText(float maxValue) { maxValueText->text = std::to_string(RoundToInt(maxValue)); }
    void SetBackGroundColor(Color color) { backGround->color = color; }
};
