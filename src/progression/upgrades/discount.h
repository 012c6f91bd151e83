#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/injection/injectable.h"

class IHyperCasualPreferencesManager;
struct IntListSo;

/// A track of saved levels, each of which takes one percent off one family of prices.
class Discount : public Injectable {
public:
    static constexpr int MAXLevel = 70;

    int DiscountLevel = 0;
    CallbackList<> OnChangedDiscountLevel;

    void Inject(Injector& inject) override;
    void Initialize() { LoadLevel(); }
    void SetPriceList(std::shared_ptr<const IntListSo> priceList) { _priceList = std::move(priceList); }

    [[nodiscard]] bool IsDiscountLevelMax() const { return DiscountLevel >= MAXLevel; }
    [[nodiscard]] float GetDiscountRatio() const { return static_cast<float>(DiscountLevel) / 100; }
    /// What it costs to reach that level from the one below.
    [[nodiscard]] int GetPrice(int level) const;
    void IncreaseDiscountLevel();

    virtual void SaveLevel() = 0;
    virtual void LoadLevel() = 0;

protected:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;

private:
    std::shared_ptr<const IntListSo> _priceList;
};

/// Lowers the price of the ball upgrade.
class BallsButtonCostDiscount final : public Discount {
public:
    void SaveLevel() override;
    void LoadLevel() override;
};

/// Lowers the price of the evolve upgrade.
class EvolveButtonCostDiscount final : public Discount {
public:
    void SaveLevel() override;
    void LoadLevel() override;
};

/// Lowers the price of the income upgrade.
class IncomeButtonCostDiscount final : public Discount {
public:
    void SaveLevel() override;
    void LoadLevel() override;
};

/// Lowers the price of the team cards.
class TeamCostDiscount final : public Discount {
public:
    void SaveLevel() override;
    void LoadLevel() override;
};

/// Lowers the price of a transfer.
class TransferCostDiscount final : public Discount {
public:
    void SaveLevel() override;
    void LoadLevel() override;
};
