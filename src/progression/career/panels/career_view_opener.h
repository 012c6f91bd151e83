#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Button;
class IHyperCasualPreferencesManager;

/// The button that opens the career view, or the one that closes it.
class CareerViewOpener final : public Component {
public:
    enum class CareerButtonType { Open, Close };

    CareerButtonType buttonType = CareerButtonType::Open;

    void Inject(Injector& inject) override;
    /// An open button appears here, once the player is past the training levels.
    void Initialize(Action<> buttonAction);
    void SetButtonStatus(bool status);

private:
    void GetButtonAndAddListener();

    Ref<IHyperCasualPreferencesManager> _hyperCasualPreferencesManager;
    Ref<Button> _button;
    Action<> _buttonAction;
};
