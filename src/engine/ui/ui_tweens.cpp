/*
 * Builds tweens for UI values by giving Property a getter and a setter for the value. The closures
 * hold the target by reference, so it has to exist whenever they run.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace Tweens {

Tween Fade(Owner owner, Graphic& target, float alpha, float duration) {
    const auto get = [&target] { return target.color.a; };
    const auto set = [&target](float value) { target.color.a = value; };
    return Property(owner, target, get, set, alpha, duration);
}

Tween FillAmount(Owner owner, Image& target, float to, float duration) {
    const auto get = [&target] { return target.fillAmount; };
    const auto set = [&target](float value) { target.fillAmount = Clamp01(value); };
    return Property(owner, target, get, set, to, duration);
}

Tween AnchoredPositionY(Owner owner, UiRect& target, float to, float duration) {
    const auto get = [&target] { return target.AnchoredPosition().y; };
    // The x is read anew at each step, so a horizontal move made while the tween runs is kept.
    const auto set = [&target](float y) { target.SetAnchoredPosition({target.AnchoredPosition().x, y}); };
    return Property(owner, target.Object(), get, set, to, duration);
}

}  // namespace Tweens
