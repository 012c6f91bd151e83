#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "progression/economy/i_transaction_controller.h"

class IHyperCasualPreferencesManager;
class IUIController;
struct FloatListSo;

/// Holds the player's money, keeps the HUD's counters current and tells priced buttons of every change.
class TransactionController final : public Component, public ITransactionController {
public:
    /// The base income by the number of income upgrades taken.
    std::shared_ptr<const FloatListSo> levelEndMoneyList;

    void Inject(Injector& inject) override;

    void UpdateCurrency(float amount) override;
    void UpdatePendingCurrency(float amount) override;
    void UpdateSkipIt(int count) override;
    [[nodiscard]] bool CanUseSkipIt() const override { return SkipItCount() > 0; }
    [[nodiscard]] int SkipItCount() const override;
    CallbackList<>& SkipItCountUpdated() override { return _skipItCountUpdated; }
    CallbackList<>& CurrencyUpdated() override { return _currencyUpdated; }
    [[nodiscard]] float CurrentIncome() const override { return GetIncome(); }
    void SetIncomeIncrement(float target) override;

    [[nodiscard]] float GetIncome() const;
    [[nodiscard]] float GetPendingAmountInRunnerAndReset();

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IUIController> _iUIController;
    CallbackList<> _skipItCountUpdated;
    CallbackList<> _currencyUpdated;
    float _pendingAmount = 0;
};
