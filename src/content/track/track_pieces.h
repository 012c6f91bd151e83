#pragma once

#include "content/levels/level_plan.h"

class SceneObject;

// Each puts one placement of a level file under the level's root.
void AddPiece(SceneObject& level, const HoopPlan& plan);
void AddPiece(SceneObject& level, const GatePlan& plan);
void AddPiece(SceneObject& level, const BallPlan& plan);
void AddPiece(SceneObject& level, const ZonePlan& plan);

/// The belt beside the track, from behind the start to z = `length`.
void AddConveyor(SceneObject& level, float length);
