/*
 * Spreads the button's state colour over a group of graphics that is looked up once and then kept.
 */
#include "screens/widgets/multi_image_button.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

const std::vector<Ref<Graphic>>& MultiImageButton::Graphics() {
    // Graphics added under the parent after this first lookup are not tinted.
    if (!m_graphics) m_graphics = targetGraphic->Object().Parent()->GetAllInChildren<Graphic>();
    return *m_graphics;
}

void MultiImageButton::ColorTween(Color targetColor, bool instant) {
    if (!targetGraphic) return;
    for (const Ref<Graphic>& graphic : Graphics()) {
        if (graphic) graphic->CrossFadeColor(targetColor, instant ? 0 : colors.fadeDuration);
    }
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    if (!Object().IsActive()) return;
    // Other transitions are rejected, but only while the object is active, because the check above
    // returns first.
    if (transition != ButtonTransition::ColorTint) throw std::logic_error("MultiImageButton supports only colour tint");
    ColorTween(StateColor(state), instant);
}
