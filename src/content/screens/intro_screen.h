#pragma once

class Image;
class Scene;
class SceneObject;

/// Fills `parent`, a rectangle that covers the screen, with the title picture and a loading bar. Returns the bar.
Image& BuildIntroScreen(SceneObject& parent);

/// The same picture with its bar full, to cover the first game scene. It starts hidden.
void BuildLoadingOverlay(Scene& scene);

/// Reads the sprites of the widget kit, the title picture and the HUD, so that a missing one stops the start.
void LoadScreenContent();
