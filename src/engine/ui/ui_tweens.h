#pragma once

#include "engine/tween/tweens.h"

class Graphic;
class Image;
class UiRect;

namespace Tweens {

/// The alpha of the graphic's colour. Its target is the graphic.
Tween Fade(Owner owner, Graphic& target, float alpha, float duration);
Tween FillAmount(Owner owner, Image& target, float to, float duration);
/// Its target is the rectangle's object.
Tween AnchoredPositionY(Owner owner, UiRect& target, float to, float duration);

}  // namespace Tweens
