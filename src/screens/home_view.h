/*
 * Declares the settings panel, whose click handlers write to the preferences manager and then
 * refresh the view. It holds no switch state itself, only the icons and the sprites to choose
 * from.
 */
#pragma once

#include "engine/graphics/texture.h"
#include "foundation/core/base_view.h"

class IAnalyticsSdk;
class Image;

namespace Tamvel::Game {
class IPreferencesManager;
class IVibrationManager;
}  // namespace Tamvel::Game

/// The settings panel and its switches.
class HomeView final : public Tamvel::Core::BaseView {
public:
    // Opened and closed by scaling its width between 0 and 1.
    Ref<SceneObject> settingsPanelTransform;
    Ref<Image> soundImage;
    /// Shown with the sound's sprites.
    Ref<Image> musicImage;
    Ref<Image> vibrationImage;
    SpritePtr soundEnabled, soundDisabled;
    SpritePtr vibrationEnabled, vibrationDisabled;

    void Inject(Injector& inject) override;
    // Call it after a change to the preferences, as it also switches the haptics.
    void UpdateButtonStates();
    void OpenSettingsPanel();
    void CloseSettingsPanel();

    void OnCloseButtonClicked() { CloseSettingsPanel(); }
    void OnSoundsButtonClicked();
    void OnMusicsButtonClicked();
    void OnVibrationsButtonClicked();
    void OnLegalButtonClicked();

private:
    void OnStart() override;

    Ref<Tamvel::Game::IPreferencesManager> _preferencesManager;
    Ref<Tamvel::Game::IVibrationManager> _vibrationManager;
    Ref<IAnalyticsSdk> _analyticsSdk;
};
