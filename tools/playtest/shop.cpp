/*
 * Lists what is on sale before a run and picks what to buy with coins. `SurveyShop` gathers
 * upgrade cards, reward buttons and career panels into one list, in which offers paid for with a
 * video are marked as such and not as affordable. `ChoosePurchase` works on that list alone and
 * puts an affordable transfer before everything else.
 */
#include "playtest/shop.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/panels/buy_team.h"
#include "progression/career/panels/career_panel_base.h"
#include "progression/career/team.h"
#include "progression/upgrades/buy_button_view.h"
#include "progression/upgrades/discount_button.h"
#include "progression/upgrades/incremental_button.h"
#include "screens/rewards/reward_buttons.h"
#include "screens/widgets/multi_image_button.h"

namespace {

using Kind = ShopItem::Kind;

/// A transfer that this many levels pay for is saved up for.
constexpr float LevelsOfSaving = 3;
/// A discount pays back slowly, so it has to be this many times cheaper than the next real upgrade.
constexpr float DiscountReluctance = 4;

/// Whether the object would show once its panel does.
bool IsShownWithin(const SceneObject& object, const SceneObject& panel) {
    // Climbs from the object to the panel and ignores the panel's own active flag, so a closed
    // panel can be surveyed. The object must lie within the panel, or the climb runs past the
    // root.
    return &object == &panel || (object.IsActiveSelf() && IsShownWithin(*object.Parent(), panel));
}

/// The last offer stays on the table after it has been accepted.
bool HasNowhereToTransfer() {
    const DiContainer& container = SceneLoader::Current().ActiveScene()->Container();
    const Team* team = container.Resolve<IPlayerCareer>()->PlayerTeam();
    const TransferOfferData* offer = container.Resolve<ITransferOfferManager>()->GetTargetTransferOfferData();
    // An offer that lists the player's present team has been taken already; having no team or no
    // offer counts the same.
    return !team || !offer ||
           std::ranges::count(offer->teamUpgradeData, team->GetTeamData().id, &TeamUpgradeData::teamID) > 0;
}

void AddCareerItems(std::vector<ShopItem>& items, CareerPanelBase& panel) {
    for (const auto& priced : panel.Object().GetAllInChildren<PricedButton>()) {
        const Ref<Button> button = priced->Object().Get<BuyButtonView>()->adButton;
        if (!IsShownWithin(button->Object(), panel.Object()) || !button->IsInteractable()) continue;
        const Kind kind = priced.As<BuyTeam>()          ? Kind::Transfer
                          : priced.As<DiscountButton>() ? Kind::Discount
                                                        : Kind::TeamCard;
        if (kind == Kind::Transfer && HasNowhereToTransfer()) continue;
        const bool forCoins = priced->GetPaymentMethod() == PaymentMethod::Money;
        items.push_back({kind, button, panel.TabType(), priced->DiscountedPrice(), forCoins, !forCoins});
    }
}

}  // namespace

std::vector<ShopItem> SurveyShop() {
    std::vector<ShopItem> items;
    const auto addVideo = [&items](Kind kind, Ref<Button> button) {
        if (button->IsLive() && button->IsInteractable())
            items.push_back({.kind = kind, .button = button, .forVideo = true});
    };
    for (const auto& card : FindAll<IncrementalButton>()) {
        // One card can yield two items, one for coins and one for a video.
        items.push_back({Kind::Upgrade, card->Object().Get<Button>(), {}, card->Price(), card->IsAffordableByMoney});
        addVideo(Kind::Upgrade, card->topSideButton);
    }
    for (const auto& boost : FindAll<RewardButton>()) addVideo(Kind::Boost, boost->button);
    for (const auto& panel : FindAll<CareerPanelBase>(Search::IncludeInactive)) AddCareerItems(items, *panel);
    return items;
}

std::optional<ShopItem> ChoosePurchase(const std::vector<ShopItem>& items, float income) {
    const auto reluctance = [](const ShopItem& item) {
        // A discount at 100 weighs 400, so it beats an upgrade at 500 but not one at 300.
        return static_cast<float>(item.price) * (item.kind == Kind::Discount ? DiscountReluctance : 1);
    };
    std::optional<ShopItem> transfer, cheapest;
    bool saving = false;
    for (const ShopItem& item : items) {
        if (item.kind == Kind::Transfer) {
            // With an income of 100, a transfer at 250 is within 300 and holds back other
            // purchases until it can be afforded.
            saving |= static_cast<float>(item.price) <= LevelsOfSaving * income;
            if (item.affordable && (!transfer || item.price > transfer->price)) transfer = item;
        } else if (item.price > 0 || item.affordable) {
            // Offers from `addVideo` have price 0 and are not affordable, so they do not get this
            // far.
            if (!cheapest || reluctance(item) < reluctance(*cheapest)) cheapest = item;
        }
    }
    if (transfer) return transfer;
    // The lowest weight wins even when it cannot be paid for yet, and then nothing is bought, so
    // the coins are kept.
    return cheapest && cheapest->affordable && !saving ? cheapest : std::nullopt;
}
