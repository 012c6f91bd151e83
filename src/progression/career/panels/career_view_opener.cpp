/*
 * Runs a given action and then a haptic pulse on each tap of its button, and switches an open
 * button on once enough levels are behind the player.
 */
#include "progression/career/panels/career_view_opener.h"

#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

namespace {

constexpr int LastTrainingLevel = 2;

}  // namespace

void CareerViewOpener::Inject(Injector& inject) {
    inject(_hyperCasualPreferencesManager);
}

void CareerViewOpener::Initialize(Action<> buttonAction) {
    _buttonAction = std::move(buttonAction);
    // Index 2 is not enough and 3 is. A close button, or an open one that is too early, keeps
    // whatever active state it has.
    if (buttonType == CareerButtonType::Open && _hyperCasualPreferencesManager->LevelIndex() > LastTrainingLevel) {
        SetButtonStatus(true);
    }
    GetButtonAndAddListener();
}

void CareerViewOpener::SetButtonStatus(bool status) {
    Object().SetActive(status);
}

void CareerViewOpener::GetButtonAndAddListener() {
    _button = Object().Get<Button>();
    _button->onClick.Add(this, [this] {
        _buttonAction();
        Haptics::Play(HapticPreset::MediumImpact);
    });
}
