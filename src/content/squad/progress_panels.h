#pragma once

class CharacterStatsPanel;
class ProgressFiller;
class SceneObject;

/// The upright bar at the right edge, between the jerseys of this level and the next.
ProgressFiller& AddProgressBar(SceneObject& canvas);
/// The title and the three stats, under the HUD.
CharacterStatsPanel& AddStatsPanel(SceneObject& canvas);
