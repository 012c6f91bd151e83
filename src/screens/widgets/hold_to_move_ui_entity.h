#pragma once

#include "engine/scene/component.h"

/// The first level's hint: a hand that slides between two arrows.
class HoldToMoveUIEntity final : public Component {
public:
    /// The local x to which the hand slides from where it stands.
    static constexpr float HandReach = 100;

    Ref<SceneObject> hand;
    Ref<SceneObject> arrowsParent;

    void EnableTutorial();
    void DisableTutorial();

private:
    void PlayHandAnimation();
};
