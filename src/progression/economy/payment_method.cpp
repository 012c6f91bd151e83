/*
 * Decides how a priced button is paid and what it costs, purely from the values passed in, so
 * nothing is charged or stored here.
 */
#include "progression/economy/payment_method.h"

#include "engine/core/math.h"
#include "progression/economy/i_transaction_controller.h"

bool CanPayWithSkipIt(const ITransactionController& transaction, int usedSkipIts) {
    constexpr int SkipItsPerButton = 3;
    return usedSkipIts < SkipItsPerButton && transaction.CanUseSkipIt();
}

PaymentMethod ChoosePaymentMethod(float coins, int price, bool isAffordableWithSkipIt) {
    if (coins >= static_cast<float>(price)) return PaymentMethod::Money;
    return isAffordableWithSkipIt ? PaymentMethod::SkipIt : PaymentMethod::Ad;
}

int ApplyDiscount(float price, float discountRatio) {
    // A price of 250 at a ratio of 0.07 comes to 232.5, so 232 is charged.
    return FloorToInt(price - price * discountRatio);
}
