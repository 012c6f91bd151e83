#pragma once

class SceneObject;

/// What the court floats among.
enum class Scenery { City, Islands, Arena };

/// Lines both sides of the track from z = `to` back to `from` or a little farther.
void BuildScenery(SceneObject& parent, Scenery scenery, float from, float to);
