/*
 * Sets up the rows of the level-end zone and passes on the news of broken hoops. The entity works
 * out each row's hit points and gives the row its material and number. When a hoop breaks, the row
 * tells the finish controller and then shrinks the colliders of all its hoops.
 */
#include "gameplay/finish/level_end_entity.h"

#include <utility>

#include "gameplay/finish/finish_controller.h"
#include "gameplay/finish/level_end_point_entity.h"
#include "gameplay/track/hoops/hoop_level_end.h"
#include "gameplay/track/hoops/level_end_hoop_values_so.h"

void LevelEndBoxHitPointSetter::Initialize(Action<SceneObject&> boxDestroyedAction, const MaterialPtr& hoopMaterial,
                                           float value, int index) {
    _hoopDestroyed = std::move(boxDestroyedAction);
    _hoopMaterial = hoopMaterial;
    levelEndPointEntity->Initialize(index);
    for (const auto& hoop : levelEndBoxes) {
        hoop->Initialize({this, &LevelEndBoxHitPointSetter::OnHoopDestroyed}, _hoopMaterial);
        hoop->SetHp(value);
    }
}

void LevelEndBoxHitPointSetter::OnHoopDestroyed(SceneObject& hoopTransform) {
    // The listener is told before the row's colliders change.
    _hoopDestroyed(hoopTransform);
    for (const auto& hoop : levelEndBoxes) hoop->ShrinkCollider();
}

void LevelEndBoxHitPointSetter::BreakAllHope() {
    for (const auto& hoop : levelEndBoxes) hoop->ApplyExplosionEffect();
}

void LevelEndEntity::Initialize(FinishController& finishController, int hoopValuesListIndex) {
    _currentHoopValuesIndex = hoopValuesListIndex;
    for (int row = 0; row < std::ssize(levelEndPlatforms); ++row) {
        // A table value of 20 gives 20 at index 0 and 60 at index 2. Values and colours both need
        // an entry for each platform, as at() throws on a missing one.
        const double hitPoints = levelEndHoopValues->HoopValuesList.Values.at(row) * (_currentHoopValuesIndex + 1.0);
        levelEndPlatforms[row]->Initialize({&finishController, &FinishController::BoxDestroyed},
                                           levelEndHoopValues->HoopColorsList.at(row), static_cast<float>(hitPoints),
                                           row);
    }
}
