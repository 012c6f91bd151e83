/*
 * Turns a priced button into a shop for discount levels: the base class picks and takes the
 * payment, and Claim then raises the level of the track that GetDiscount returns. The template
 * supplies that track by injection, so each final class only has to name a track type. Injection
 * must come before Initialize, which already reads the track.
 */
#pragma once

#include "engine/injection/injector.h"
#include "progression/upgrades/discount.h"
#include "progression/upgrades/priced_button.h"

class UiText;

/// Sells the next level of one discount track.
class DiscountButton : public PricedButton {
public:
    Ref<UiText> discountRatioText;

    // No track is passed to the base, so its discount ratio stays 0 and discount levels are
    // themselves sold at full price.
    void Initialize() { InitializeButton(); }
    [[nodiscard]] int Price() const override { return GetDiscount().GetPrice(OneMore(GetDiscount().DiscountLevel)); }

protected:
    [[nodiscard]] virtual Discount& GetDiscount() const = 0;

private:
    void Subscribe() override;
    void SetButtonView() override { UpdateVisual(); }
    void Claim() override { OnClaimDiscount(); }
    void UpdateVisual();
    void UpdateDiscountRatioText(int currentRatio);
    void OnClaimDiscount() { GetDiscount().IncreaseDiscountLevel(); }
};

/// The button of the track that the scene binds as a `Track`.
template <class Track>
class TrackDiscountButton : public DiscountButton {
public:
    void Inject(Injector& inject) override {
        DiscountButton::Inject(inject);
        inject(_track);
    }

private:
    [[nodiscard]] Discount& GetDiscount() const override { return *_track; }

    Ref<Track> _track;
};

class BallsButtonCostDiscountButton final : public TrackDiscountButton<BallsButtonCostDiscount> {};
class EvolveButtonCostDiscountButton final : public TrackDiscountButton<EvolveButtonCostDiscount> {};
class IncomeButtonCostDiscountButton final : public TrackDiscountButton<IncomeButtonCostDiscount> {};
class TeamCostDiscountButton final : public TrackDiscountButton<TeamCostDiscount> {};
class TransferCostDiscountButton final : public TrackDiscountButton<TransferCostDiscount> {};
