#pragma once

class Scene;

/// The title picture with its bar, shown once at the start.
void BuildIntroScene(Scene& scene);
/// Everything but the level itself, which the scene's loader adds. It is built afresh for each level.
void BuildGameScene(Scene& scene);
