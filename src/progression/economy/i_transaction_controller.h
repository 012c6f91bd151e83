#pragma once

#include "engine/core/callback.h"

/// The one way in which coins, skip-its and the run's money change.
class ITransactionController {
public:
    virtual ~ITransactionController() = default;

    /// A gain also raises the net worth. Whoever spends tests first that the coins suffice.
    virtual void UpdateCurrency(float amount) = 0;
    /// Money picked up in this run: shown at once, and banked only at the level's end.
    virtual void UpdatePendingCurrency(float amount) = 0;
    virtual void UpdateSkipIt(int count) = 0;
    [[nodiscard]] virtual bool CanUseSkipIt() const = 0;
    [[nodiscard]] virtual int SkipItCount() const = 0;
    virtual CallbackList<>& SkipItCountUpdated() = 0;
    virtual CallbackList<>& CurrencyUpdated() = 0;
    /// The value of one money stack.
    [[nodiscard]] virtual float CurrentIncome() const = 0;
    /// Replaces what the player's teams add to the income.
    virtual void SetIncomeIncrement(float target) = 0;
};
