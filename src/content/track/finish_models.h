#pragma once

class SceneObject;

/// From the finish line to the end of the court.
float LevelEndZoneLength();

void AddFinishLine(SceneObject& level, float z);
/// The rows of tables/level_end.json with their plates and money, the best-distance marker and the podium.
void AddLevelEndZone(SceneObject& level, float finishZ);
