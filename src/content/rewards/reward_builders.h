#pragma once

#include "engine/graphics/texture.h"

class SceneObject;
struct GameSceneParts;

inline SpritePtr DoubleShooterSprite() {
    return LoadSprite("rewards/double_shooter");
}

inline SpritePtr TripleShooterSprite() {
    return LoadSprite("rewards/triple_shooter");
}

inline SpritePtr BoosterArrowSprite() {
    return LoadSprite("rewards/booster_arrow");
}

/// Both ball buttons and the shooter button, with their controllers on `controllers`.
void BuildRewardButtons(GameSceneParts& parts, SceneObject& controllers);
/// The eight reward popups, with their controller on `controllers`.
void BuildRewardPopups(GameSceneParts& parts, SceneObject& controllers);
void BuildNewCharacterPopup(GameSceneParts& parts);

void BuildLevelFinishedPopup(SceneObject& root);
void BuildLevelFailedPopup(SceneObject& root);
