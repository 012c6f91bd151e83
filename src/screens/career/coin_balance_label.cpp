/*
 * Rewrites the coin text on each currency update and each time the label is enabled.
 */
#include "screens/career/coin_balance_label.h"

#include "engine/injection/injector.h"
#include "engine/ui/graphic.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/ui_controller.h"

void CoinBalanceLabel::Inject(Injector& inject) {
    inject(_preferencesManager, _transactionController);
}

void CoinBalanceLabel::OnCreate() {
    _transactionController->CurrencyUpdated().Add(this, &CoinBalanceLabel::Refresh);
}

void CoinBalanceLabel::Refresh() {
    // The callback brings no amount, so the balance is read from the preferences.
    text->text = UiController::GetFormattedCoinsText(_preferencesManager->Coins());
}
