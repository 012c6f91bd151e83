#pragma once

#include "content/environment/scenery.h"

class SceneObject;

/// Lays the court from behind the start to z = `length` under `level`: the solid floor with its `FloorEntity`, lines
/// and kerbs, and the scenery on both sides.
void BuildCourt(SceneObject& level, float length, Scenery scenery = Scenery::City);
