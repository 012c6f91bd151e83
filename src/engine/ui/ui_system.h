#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Button;
struct DrawList;

namespace Ui {

/// A button that a finger would reach now, and a point in pixels at which it would.
struct ReachableButton {
    Ref<Button> button;
    Vec2 point;
    /// The texts on it, joined by blanks.
    std::string label;
};

std::vector<ReachableButton> ReachableButtons();
/// Without their markup, back to front.
std::vector<std::string> VisibleTexts();

// The engine's steps.

/// Hands this frame's pointer to the topmost thing under it.
void ProcessPointer();
/// After the camera has moved: fits the canvases to it and to the screen.
void Update();
void Collect(DrawList& list);

}  // namespace Ui
