#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "progression/career/i_career_view.h"

class Button;

/// Something on sale before a run.
struct ShopItem {
    enum class Kind { Upgrade, TeamCard, Discount, Transfer, Boost };

    Kind kind;
    Ref<Button> button;
    /// The career tab that shows it; nothing for the start screen.
    std::optional<CareerTabType> tab;
    int price = 0;
    bool affordable = false;
    /// Tapping it asks for a video, or spends a skip-it in its place.
    bool forVideo = false;
};

/// Everything that the start screen and the career view offer now, whether or not it is in sight.
std::vector<ShopItem> SurveyShop();

/// What a sensible player buys next with coins, if anything. `income` is what the last level brought in.
std::optional<ShopItem> ChoosePurchase(const std::vector<ShopItem>& items, float income);
