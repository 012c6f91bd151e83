#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class ButtonTransition { None, ColorTint };

struct ColorBlock {
    Color normal;
    Color highlighted;
    Color pressed{0.88f, 0.88f, 0.88f};
    Color selected;
    Color disabled{0.62f, 0.62f, 0.68f};
    float multiplier = 1;
    float fadeDuration = 0.06f;
};

/// Takes the presses on the pointer-blocking graphics of its object and those below it.
class Button : public Component {
public:
    Ref<Graphic> targetGraphic;
    ButtonTransition transition = ButtonTransition::ColorTint;
    ColorBlock colors;

    /// The pointer went down on it.
    CallbackList<> onPress;
    /// The pointer went down on it and came up on it.
    CallbackList<> onClick;
    CallbackList<SelectionState> onStateChanged;

    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool interactable);
    [[nodiscard]] SelectionState State() const;

protected:
    /// Shows a new state; by default by tinting `targetGraphic`.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// The state's colour of `colors`, multiplied.
    [[nodiscard]] Color StateColor(SelectionState state) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PointerRouter;

    void SetHeld(bool held);
    void ShowState(bool instant);

    bool _interactable = true;
    bool _held = false;
};
