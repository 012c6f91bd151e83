/*
 * Turns clicks on the settings panel into saved preferences and shows their state. Each switch
 * inverts its saved value and then calls UpdateButtonStates, which reads everything back from the
 * preferences, so the icons follow the save and not a copy held here.
 */
#include "screens/home_view.h"

#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/saves/i_preferences_manager.h"
#include "sdk/i_analytics_sdk.h"
#include "services/haptics/i_vibration_manager.h"

namespace {
constexpr float OpenCloseSeconds = 0.15f;
}

void HomeView::Inject(Injector& inject) {
    BaseView::Inject(inject);
    inject(_preferencesManager, _vibrationManager, _analyticsSdk);
}

void HomeView::OnStart() {
    UpdateButtonStates();
    // The closing is animated here too, so the panel takes 0.15 seconds to shrink from its
    // authored width.
    CloseSettingsPanel();
}

void HomeView::UpdateButtonStates() {
    // Besides the icons, this applies the saved vibration setting to the engine. For sound and
    // music only the sprites change here.
    Haptics::SetEnabled(_preferencesManager->Vibration());
    soundImage->sprite = _preferencesManager->Sound() ? soundEnabled : soundDisabled;
    musicImage->sprite = _preferencesManager->Music() ? soundEnabled : soundDisabled;
    vibrationImage->sprite = _preferencesManager->Vibration() ? vibrationEnabled : vibrationDisabled;
}

void HomeView::OpenSettingsPanel() {
    Tweens::ScaleX(this, *settingsPanelTransform, 1, OpenCloseSeconds);
}

void HomeView::CloseSettingsPanel() {
    // The panel is squeezed to zero width and its object stays active.
    Tweens::ScaleX(this, *settingsPanelTransform, 0, OpenCloseSeconds);
}

void HomeView::OnSoundsButtonClicked() {
    _preferencesManager->SetSound(!_preferencesManager->Sound());
    UpdateButtonStates();
}

void HomeView::OnMusicsButtonClicked() {
    _preferencesManager->SetMusic(!_preferencesManager->Music());
    UpdateButtonStates();
}

void HomeView::OnVibrationsButtonClicked() {
    _preferencesManager->SetVibration(!_preferencesManager->Vibration());
    // First, since nothing plays until this has switched the haptics back on.
    UpdateButtonStates();
    // Plays a light tap only when vibration was just switched on, as a sample of the setting.
    if (_preferencesManager->Vibration()) _vibrationManager->Haptic(HapticPreset::LightImpact);
}

void HomeView::OnLegalButtonClicked() {
    _analyticsSdk->ShowPrivacyScreen();
}
