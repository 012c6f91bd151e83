/*
 * Shows or hides the badge by its whole object, and writes the count it is given without storing
 * it.
 */
#include "screens/widgets/skip_it_ui_entity.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

void SkipItUiEntity::Enable() {
    Object().SetActive(true);
}

void SkipItUiEntity::Disable() {
    Object().SetActive(false);
}

void SkipItUiEntity::SetCountText(int skipItCount) {
    countText->text = std::to_string(skipItCount);
}
