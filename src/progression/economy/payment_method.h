#pragma once

class ITransactionController;

/// How a priced button is paid at the moment.
enum class PaymentMethod { Money, Ad, SkipIt };

/// Whether a button that has spent `usedSkipIts` in this level may spend another. Each may spend three.
[[nodiscard]] bool CanPayWithSkipIt(const ITransactionController& transaction, int usedSkipIts);

/// Coins when they suffice, else a skip-it, else a video.
[[nodiscard]] PaymentMethod ChoosePaymentMethod(float coins, int price, bool isAffordableWithSkipIt);

/// What a button shows and charges: rounded down, and saturating at the range of an int.
[[nodiscard]] int ApplyDiscount(float price, float discountRatio);
