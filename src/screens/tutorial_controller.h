#pragma once

#include "engine/scene/component.h"

class HoldToMoveUIEntity;
class IHyperCasualPreferencesManager;

/// Shows the hold-to-move hint, in place of the upgrades, on the very first level.
class TutorialController final : public Component {
public:
    /// Skips the hint.
    bool isTutorialCompleted = false;
    Ref<HoldToMoveUIEntity> holdToMove;
    Ref<SceneObject> upgradeButtonsParent;
    Ref<SceneObject> statsPanel;

    void Inject(Injector& inject) override;
    void Initialize();
    void OnBallThrowStart();

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
};
