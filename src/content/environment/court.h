#pragma once

class SceneObject;

/// Lays the court from behind the start to z = `length` under `level`: the solid floor with its `FloorEntity`, lines
/// and kerbs, and the city on both sides.
void BuildCourt(SceneObject& level, float length);
