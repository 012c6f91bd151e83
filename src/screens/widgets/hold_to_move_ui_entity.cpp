/*
 * Switches the hint on and off, and starts the hand's slide when it goes on.
 */
#include "screens/widgets/hold_to_move_ui_entity.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void HoldToMoveUIEntity::EnableTutorial() {
    arrowsParent->SetActive(true);
    PlayHandAnimation();
}

void HoldToMoveUIEntity::DisableTutorial() {
    arrowsParent->SetActive(false);
    hand->SetActive(false);
}

void HoldToMoveUIEntity::PlayHandAnimation() {
    // Yoyo runs each second loop backwards, so the hand takes 1.4 seconds out and 1.4 back,
    // without end.
    Tweens::LocalMoveX(this, *hand, HandReach, 1.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}
