/*
 * Lists a text among the live world texts while it is enabled.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/live_components.h"

void WorldText::OnEnable() {
    Live<WorldText>().Add(*this);
}

void WorldText::OnDisable() {
    Live<WorldText>().Remove(*this);
}
