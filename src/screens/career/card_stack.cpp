/*
 * Places the active cards in child order at a running offset, measured afresh on each call.
 */
#include "screens/career/card_stack.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

void CardStack::Arrange() {
    float top = 0;
    for (const SceneObject* card : Object().Children()) {
        if (!card->IsActiveSelf()) continue;
        float height = 0;
        for (const SceneObject* part : card->Children()) {
            if (part->IsActiveSelf()) height = std::max(height, part->Get<UiRect>()->Size().y);
        }
        card->Get<UiRect>()->SetAnchoredPosition({0, -top});
        // The gap also follows the last card: heights 100 and 50 with a gap of 12 end at 174.
        top += height + gap;
    }
    UiRect& rect = *Object().Get<UiRect>();
    rect.SetSizeDelta({rect.SizeDelta().x, top});
}
