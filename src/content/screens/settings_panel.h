#pragma once

class HomeView;
class SceneObject;

/// Adds the settings view to `canvas`, closed.
HomeView& BuildSettingsPanel(SceneObject& canvas);

void LoadSettingsContent();
