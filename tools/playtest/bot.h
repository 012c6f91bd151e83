#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "playtest/shop.h"

class Button;
class Driver;
class GameManager;
namespace Ui {
struct ReachableButton;
}

enum class BotStyle {
    /// Never steers, and buys nothing.
    Idle,
    /// Steers, spends coins, and declines every video.
    Plain,
    /// Also takes each offered video once a level.
    Videos
};

/// Plays whole levels through the pointer, from wherever the game stands.
class Bot final : public Tracked {
public:
    Bot(Driver& driver, BotStyle style) : _driver(driver), _style(style) {}

    /// Plays until the next level loads, and returns the row that describes this one. Throws `DriverError` when the
    /// level makes no headway.
    nlohmann::json PlayLevel();

private:
    /// What is counted in one level.
    struct Tally {
        Ref<GameManager> manager;
        double runSeconds = 0;
        float earned = 0;
        /// How many rows of the level-end zone were opened.
        int endRows = 0;
        int purchases = 0;
        int videos = 0;
        int objects = 0;
        std::vector<Ref<Button>> videosAskedFor;
    };

    void ReachStartScreen();
    void GoShopping();
    [[nodiscard]] std::optional<ShopItem> NextVideo() const;
    void Buy(const ShopItem& item);
    void BringIntoSight(CareerTabType tab, const Button& button);
    void Run();

    /// Answers an advertisement, a popup or a panel that is in the way; false when there is none.
    bool ClearTheWay();
    void AnswerOffer(const Ui::ReachableButton& videoButton, std::string_view otherwise);
    bool TapIfReachable(std::string_view name);

    void Pause(double seconds = 0.1);
    void NoteHeadway();
    void CheckHeadway() const;

    Driver& _driver;
    BotStyle _style;
    Tally _tally;
    double _lastHeadway = 0;
    float _lastIncome = 0;
};
