#pragma once

#include <memory>
#include <string>

#include "progression/upgrades/priced_button.h"

class IPlayerCareer;
class TeamCostDiscount;
class UiText;
struct IntListSo;

/// A card of the Team tab: a saved level that sets its price, and a text of the present and the next value.
class TeamUpgradeBase : public PricedButton {
public:
    std::shared_ptr<const IntListSo> priceList;
    Ref<UiText> statText;

    void Inject(Injector& inject) override;
    void Initialize();
    [[nodiscard]] int Price() const override;

protected:
    static constexpr const char* IncreaseSymbol = "->";

    virtual void ApplyUpgrade() = 0;
    /// Brings `StatString` and `IsMax` up to date.
    virtual void SetStatString() = 0;
    virtual void LoadCurrentLevel() = 0;
    virtual void SaveCurrentLevel() = 0;

    Ref<IPlayerCareer> PlayerCareer;
    bool IsMax = false;
    int CurrentLevel = 0;
    std::string StatString;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    void Claim() override;
    void SetButtonView() override;
    void UpdateDiscountRatioText();
    void OnTeamSelected();

    Ref<TeamCostDiscount> _teamCostDiscount;
};
