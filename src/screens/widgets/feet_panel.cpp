/*
 * Sets the label's text, and colours label and line in one call so that they match.
 */
#include "screens/widgets/feet_panel.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"

void FeetPanel::SetText(std::string targetText) {
    feetText->text = std::move(targetText);
}

void FeetPanel::SetLineAndTextColor(Color targetColor) {
    spriteRenderer->color = targetColor;
    feetText->color = targetColor;
}
