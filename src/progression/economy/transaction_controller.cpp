/*
 * Writes coins and skip-its to the preferences, then refreshes the HUD, then calls the listeners,
 * so that a listener reads the new balance. Money picked up during a run stays in
 * `_pendingAmount`, outside the preferences, until its total is taken and reset.
 */
#include "progression/economy/transaction_controller.h"

#include <utility>

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/economy/value_lists.h"
#include "screens/i_ui_controller.h"

void TransactionController::Inject(Injector& inject) {
    inject(_preferencesManager, _iUIController);
}

void TransactionController::UpdateCurrency(float amount) {
    _preferencesManager->IncreaseCoins(amount);
    // A spend arrives as a negative amount and leaves the net worth as it was.
    if (amount >= 0) _preferencesManager->IncreaseNetWorth(amount);
    _iUIController->SetCurrencyText(_preferencesManager->Coins());
    _iUIController->SetNetWorthText(_preferencesManager->NetWorth());
    _currencyUpdated();
}

void TransactionController::UpdatePendingCurrency(float amount) {
    _pendingAmount += amount;
    _iUIController->SetCurrencyText(_pendingAmount + _preferencesManager->Coins());
}

void TransactionController::UpdateSkipIt(int count) {
    _preferencesManager->IncreaseSkipIt(count);
    _iUIController->UpdateSkipIt(SkipItCount());
    _skipItCountUpdated();
}

int TransactionController::SkipItCount() const {
    return _preferencesManager->SkipItCount();
}

void TransactionController::SetIncomeIncrement(float target) {
    _preferencesManager->SetIncomeIncrement(target);
}

float TransactionController::GetIncome() const {
    // With items 10 and 12 and plus 2 for each further step, three upgrades give 16, and an
    // increment of 5 makes 21.
    return levelEndMoneyList->GetItemWithIndexAfterListComplete(_preferencesManager->IncomeButtonCount()) +
           _preferencesManager->IncomeIncrement();
}

float TransactionController::GetPendingAmountInRunnerAndReset() {
    // The caller must bank the returned sum, because it is gone from here afterwards.
    return std::exchange(_pendingAmount, 0.f);
}
