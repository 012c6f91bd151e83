#pragma once

#include "engine/scene/component.h"

class IHyperCasualPreferencesManager;

/// The marker at the farthest row of the level-end zone in which the player has ever broken a hoop.
class HighScore final : public Component {
public:
    void Initialize(Ref<IHyperCasualPreferencesManager> preferencesManager);
    /// Saves a new best; the marker shows it from the next level on.
    void LevelEndBoxDestroyed(const SceneObject& boxTransform);

private:
    void MoveScore(float distance);

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<SceneObject> _transform;
};
