#pragma once

class SceneObject;

/// What the court floats among.
enum class Scenery { City, Islands, Arena };

/// Lines both sides of the track from z = `from` to at least `to`.
void BuildScenery(SceneObject& parent, Scenery scenery, float from, float to);
