#pragma once

#include "engine/scene/component.h"

class IHyperCasualPreferencesManager;
class ITransactionController;
class UiText;

/// Shows the saved coins on a screen that covers the HUD's own count.
class CoinBalanceLabel final : public Component {
public:
    Ref<UiText> text;

    void Inject(Injector& inject) override;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ITransactionController> _transactionController;
};
