#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class FinishController;
class HoopLevelEnd;
class LevelEndPointEntity;
class MeshRenderer;
struct LevelEndHoopValuesSO;

/// One row of the level-end zone: hoops that close the track until one of them breaks, and a plate.
class LevelEndBoxHitPointSetter final : public Component {
public:
    /// The row's stretch of floor.
    Ref<MeshRenderer> potMeshRenderer;
    std::vector<Ref<HoopLevelEnd>> levelEndBoxes;
    Ref<LevelEndPointEntity> levelEndPointEntity;

    void Initialize(Action<SceneObject&> boxDestroyedAction, const MaterialPtr& hoopMaterial, float value, int index);
    /// Blows up every hoop of the row.
    void BreakAllHope();

private:
    void OnHoopDestroyed(SceneObject& hoopTransform);

    Action<SceneObject&> _hoopDestroyed;
    MaterialPtr _hoopMaterial;
    /// Not read: no row carries a stand.
    Color _bigStandColor;
};

/// The zone behind the finish line, whose rows grow tougher with every special player claimed.
class LevelEndEntity final : public Component {
public:
    std::vector<Ref<LevelEndBoxHitPointSetter>> levelEndPlatforms;
    std::shared_ptr<const LevelEndHoopValuesSO> levelEndHoopValues;
    /// Where a squad would be put to skip the track.
    Ref<SceneObject> levelEndTeleportPoint;

    void Initialize(FinishController& finishController, int hoopValuesListIndex);

private:
    int _currentHoopValuesIndex = 0;
};
