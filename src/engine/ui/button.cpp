/*
 * Boils two flags, whether presses are taken and whether the button is held, down to one state,
 * tints the target graphic to match and tells the listeners. Both setters skip a value that
 * changes nothing; otherwise they store it before showing the state, since the state is worked out
 * from the flags each time.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

bool Button::IsInteractable() const {
    return _interactable;
}

void Button::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Drops the hold, so a button switched off in mid-press is not Pressed when switched on again.
    _held = false;
    ShowState(false);
}

SelectionState Button::State() const {
    if (!_interactable) return SelectionState::Disabled;
    return _held ? SelectionState::Pressed : SelectionState::Normal;
}

void Button::DoStateTransition(SelectionState state, bool instant) {
    if (transition != ButtonTransition::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeColor(StateColor(state), instant ? 0 : colors.fadeDuration);
}

Color Button::StateColor(SelectionState state) const {
    const Color factor{colors.multiplier, colors.multiplier, colors.multiplier, colors.multiplier};
    switch (state) {
        case SelectionState::Normal: return colors.normal * factor;
        case SelectionState::Highlighted: return colors.highlighted * factor;
        case SelectionState::Pressed: return colors.pressed * factor;
        case SelectionState::Selected: return colors.selected * factor;
        case SelectionState::Disabled: return colors.disabled * factor;
    }
    return Colors::Black * factor;
}

void Button::OnEnable() {
    ShowState(true);
}

void Button::OnDisable() {
    // Cleared without a transition; the next OnEnable shows the state at once.
    _held = false;
}

void Button::SetHeld(bool held) {
    if (_held == held) return;
    _held = held;
    ShowState(false);
}

void Button::ShowState(bool instant) {
    if (!IsLive()) return;
    DoStateTransition(State(), instant);
    onStateChanged(State());
}
