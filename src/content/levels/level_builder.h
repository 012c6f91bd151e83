#pragma once

class SceneObject;
struct LevelPlan;

/// Builds a whole level under `root`: court, conveyor, pieces, finish line and the level-end zone.
void BuildLevel(SceneObject& root, const LevelPlan& plan);
