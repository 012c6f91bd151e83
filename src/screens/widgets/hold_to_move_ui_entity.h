#pragma once

#include "engine/scene/component.h"

/// The first level's hint: a hand that slides between two arrows.
class HoldToMoveUIEntity final : public Component {
public:
    Ref<SceneObject> hand;
    Ref<SceneObject> arrowsParent;

    void EnableTutorial();
    void DisableTutorial();

private:
    void PlayHandAnimation();
};
