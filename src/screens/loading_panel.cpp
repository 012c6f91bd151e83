/*
 * Runs the dots as a routine that a flag keeps alive, then stops it, fades everything out and
 * hides the canvas when the caption's fade ends.
 */
#include "screens/loading_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

void LoadingPanel::EnableLoad() {
    Object().SetActive(true);
    _animate = true;
    _dotAnimateRoutine = StartRoutine(AnimateLoadingDots());
}

// Without a preceding EnableLoad, or on a second call, this does nothing, so the fade starts once
// per showing.
void LoadingPanel::DisableLoad() {
    if (!_animate) return;
    _animate = false;
    StopLoadingAnimation();
    PlayFadeAnim();
}

void LoadingPanel::StopLoadingAnimation() {
    _dotAnimateRoutine.Stop();
}

Routine LoadingPanel::AnimateLoadingDots() {
    while (_animate) {
        // Counts from no dots to three, so with the default interval of 0.5 a full cycle takes two
        // seconds.
        for (std::size_t dots = 0; dots <= 3; ++dots) {
            dotText->text.assign(dots, '.');
            co_await Seconds(dotInterval);
        }
    }
}

void LoadingPanel::PlayFadeAnim() {
    for (const Ref<Image>& image : images) Tweens::Fade(this, *image, 0, fadeOutAnimTime);
    Tweens::Fade(this, *dotText, 0, fadeOutAnimTime);
    Tweens::Fade(this, *loadingText, 0, fadeOutAnimTime).OnComplete([this] { DisableCanvas(); });
}

void LoadingPanel::DisableCanvas() {
    canvasObject->SetActive(false);
}
