/*
 * Plays one level from whatever state the game is in: it clears what covers the screen, shops,
 * runs the track and answers what follows until the level's manager is gone. The loops take one
 * small step and then look at the screen afresh, since a tap can change what is within reach.
 * Counts gather in a tally that is reset for each level, and a shared headway mark turns a stuck
 * loop into a `DriverError`.
 */
#include "playtest/bot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/level_signals.h"
#include "gameplay/finish/level_end_entity.h"
#include "gameplay/game_manager.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/squad/player_movement.h"
#include "gameplay/track/hoops/hoop_level_end.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"
#include "screens/results/level_finished_popup_view.h"
#include "screens/results/new_character_popup.h"

using nlohmann::json;

namespace {

// Counted in game seconds, as the driver adds up frames, not in real time.
constexpr double Patience = 180;
/// Even a very rich player wants to get on with the game.
constexpr int MostPurchases = 60;
/// Long enough for a view to fade, and for a card to listen again after a tap.
constexpr double SettleSeconds = 0.4;

const char* TabButtonOf(CareerTabType tab) {
    return tab == CareerTabType::Transfer ? "TransferTab" : tab == CareerTabType::Team ? "TeamTab" : "ManagerTab";
}

std::optional<Ui::ReachableButton> Reach(const Ref<Button>& button) {
    const auto buttons = Ui::ReachableButtons();
    const auto found = std::ranges::find(buttons, button, &Ui::ReachableButton::button);
    if (found == buttons.end()) return {};
    return *found;
}

// A row counts once, however many of its hoops have their status cleared.
int CountBrokenEndRows() {
    const auto isBroken = [](const Ref<LevelEndBoxHitPointSetter>& row) {
        return std::ranges::any_of(row->levelEndBoxes, [](const Ref<HoopLevelEnd>& hoop) { return !hoop->hoopStatus; });
    };
    return static_cast<int>(std::ranges::count_if(FindAll<LevelEndBoxHitPointSetter>(), isBroken));
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

json Bot::PlayLevel() {
    _tally = {};
    NoteHeadway();
    // A level whose result is up has been played and counted already.
    const Ref<LevelFinishedPopupView> result = FindFirst<LevelFinishedPopupView>();
    // `result` is never assigned again; the reference itself turns empty once the popup is
    // destroyed.
    while (result || _driver.State() == GameStates::None) {
        if (!ClearTheWay()) Pause();
    }
    // Marks this level from here on: it turns empty when the level goes, which ends the loops
    // below and cuts a pause short.
    _tally.manager = _driver.Manager();
    _tally.objects = LiveObjectCount();
    const int level = _driver.Record().value("level_index", 1);
    // Subscribed before the run, so that the signal at its end is not missed; `earned` stays 0 if
    // none comes.
    SceneLoader::Current().ActiveScene()->Container().Signals().Subscribe<EndLevelSignal>(
        this, [this](const EndLevelSignal& signal) { _tally.earned = signal.GainedCurrency; });

    ReachStartScreen();
    if (_style != BotStyle::Idle) GoShopping();
    Run();
    while (_tally.manager) {
        if (!ClearTheWay()) Pause();
    }
    _lastIncome = _tally.earned;
    return {{"level", level},
            {"runSeconds", Rounded(_tally.runSeconds)},
            {"earned", Rounded(_tally.earned)},
            {"endRows", _tally.endRows},
            {"purchases", _tally.purchases},
            {"videos", _tally.videos},
            {"objects", _tally.objects},
            {"record", _driver.Record()}};
}

void Bot::ReachStartScreen() {
    while (_driver.State() == GameStates::Idle && !_driver.CanTap("Start")) {
        if (!ClearTheWay() && !TapIfReachable("CareerClose")) Pause();
    }
}

// Each round surveys the shop anew and takes one step at most. Coin purchases come first, up to
// the cap; a video is considered only when none is chosen. The shopping ends when there is
// neither, or when the state leaves Idle.
void Bot::GoShopping() {
    while (_driver.State() == GameStates::Idle) {
        const auto purchase =
            _tally.purchases < MostPurchases ? ChoosePurchase(SurveyShop(), _lastIncome) : std::nullopt;
        const auto item = purchase ? purchase : NextVideo();
        if (!item) break;
        Buy(*item);
    }
    ReachStartScreen();
}

std::optional<ShopItem> Bot::NextVideo() const {
    if (_style != BotStyle::Videos) return {};
    // The first transfer finds true here and is kept; each later one finds false and is skipped.
    bool isFirstTransfer = true;
    for (const ShopItem& item : SurveyShop()) {
        // Videos count towards one team each, so they all go to the same one.
        if (item.kind == ShopItem::Kind::Transfer && !std::exchange(isFirstTransfer, false)) continue;
        if (item.forVideo && std::ranges::count(_tally.videosAskedFor, item.button) == 0) return item;
    }
    return {};
}

void Bot::Buy(const ShopItem& item) {
    if (ClearTheWay()) return;
    const auto button = Reach(item.button);
    if (!button) {
        // One step towards it. By the next look the choice may be another.
        if (item.tab) return BringIntoSight(*item.tab, *item.button);
        if (!TapIfReachable("CareerClose")) Pause();
        return;
    }

    const float coins = _driver.Record().value("coins", 0.f);
    _driver.Tap(*button);
    if (item.forVideo) _tally.videosAskedFor.push_back(item.button);
    // Only a drop in the saved coins counts as a purchase, so a tap that bought nothing brings no
    // headway.
    if (!item.forVideo && _driver.Record().value("coins", 0.f) < coins) {
        ++_tally.purchases;
        NoteHeadway();
    }
    Pause(SettleSeconds);
    while (_driver.Advert() != AdvertKind::None) ClearTheWay();
}

void Bot::BringIntoSight(CareerTabType tab, const Button& button) {
    if (TapIfReachable("CareerOpen")) return;
    if (!button.IsLive()) {
        if (!TapIfReachable(TabButtonOf(tab))) Pause();
        return;
    }
    // Fractions grow downwards. A button at y = 0.9 lies below the middle, so the drag goes up by
    // 0.15 and pulls it nearer.
    const Vec2 place = _driver.ToFraction(button.Object().Get<UiRect>()->ScreenRect().Center());
    const Vec2 middle(0.5f, 0.55f);
    if (_driver.CanTap("CareerClose")) _driver.Drag(middle, middle + Vec2(0, place.y > middle.y ? -0.15f : 0.15f), 0.4);
    Pause(SettleSeconds);
}

void Bot::Run() {
    while (_driver.State() == GameStates::Idle) {
        ReachStartScreen();
        // The press is held, not released, so the run begins with the pointer down.
        if (const auto start = _driver.FindButton("Start")) _driver.Press(_driver.ToFraction(start->point));
        CheckHeadway();
    }
    NoteHeadway();
    // The step that left Idle was already a frame of the run, so the start is set back by one.
    const double start = _driver.Seconds() - _driver.GetHost().FrameSeconds();
    Pilot pilot(_driver);
    while (_tally.manager && _driver.State() != GameStates::Complete) {
        // The squad stands before a special player, and while a panel has paused the game.
        const bool runs = _driver.Squad()->playerMovement->PlayerIsRunning() && Time::Scale() > 0;
        if (!runs && ClearTheWay()) continue;
        if (runs && _style != BotStyle::Idle) {
            pilot.Steer();
        } else {
            _driver.Step();
        }
        CheckHeadway();
    }
    _tally.runSeconds = _driver.Seconds() - start;
    // Counted before the release below steps the game on.
    _tally.endRows = CountBrokenEndRows();
    if (_driver.IsPressed()) _driver.Release();
    NoteHeadway();
}

// True means that the game has moved on and the caller should look again. The order matters: an
// advertisement is answered before what lies under it, and the offers come before the plain list,
// which also holds "Claim" and "FirstTeam" and would tap them without weighing the video.
bool Bot::ClearTheWay() {
    if (const AdvertKind advert = _driver.Advert(); advert != AdvertKind::None) {
        if (!TapIfReachable("AdClose")) {
            Pause();
        } else if (advert == AdvertKind::Rewarded) {
            ++_tally.videos;
            NoteHeadway();
        }
        return true;
    }
    if (const auto secondTeam = _driver.FindButton("SecondTeam")) {
        AnswerOffer(*secondTeam, "FirstTeam");
        return true;
    }
    const auto claim = _driver.FindButton("Claim");
    // Inside a `NewCharacterPopup` the claim is not treated as a video offer; the list below taps
    // it.
    if (claim && !claim->button->Object().GetInParents<NewCharacterPopup>()) {
        AnswerOffer(*claim, "Reject");
        return true;
    }
    const auto tap = [this](const char* name) { return TapIfReachable(name); };
    return std::ranges::any_of(
        std::array{"Claim", "FirstTeam", "Reject", "PlayAgain", "PrivacyClose", "ConsoleClose", "SettingsClose"}, tap);
}

// Each video button is tapped once a level. If the offer is still there afterwards, the bot
// declines it, and so does not ask forever.
void Bot::AnswerOffer(const Ui::ReachableButton& videoButton, std::string_view otherwise) {
    if (_style == BotStyle::Videos && std::ranges::count(_tally.videosAskedFor, videoButton.button) == 0) {
        _tally.videosAskedFor.push_back(videoButton.button);
        _driver.Tap(videoButton);
    } else if (!TapIfReachable(otherwise)) {
        Pause();
    }
}

bool Bot::TapIfReachable(std::string_view name) {
    const auto button = _driver.FindButton(name);
    // `FindButton` falls back to labels, so a button that only bears this text is turned down
    // here.
    if (!button || button->button->Object().name != name) return false;
    _driver.Tap(*button);
    Pause(SettleSeconds);
    return true;
}

void Bot::Pause(double seconds) {
    // It ends with the level, so that the row holds nothing of the next one.
    const bool inLevel = static_cast<bool>(_tally.manager);
    _driver.WaitUntil([&] { return inLevel && !_tally.manager; }, seconds);
    CheckHeadway();
}

// Called at the level's start, after a purchase or a closed rewarded video, and at both ends of
// the run. Other taps do not count, so a popup that keeps coming back still uses up the patience,
// and so does an endless run.
void Bot::NoteHeadway() {
    _lastHeadway = _driver.Seconds();
}

void Bot::CheckHeadway() const {
    if (_driver.Seconds() - _lastHeadway < Patience) return;
    json view = _driver.Look();
    view.erase("record");
    throw DriverError(fmt::format("no headway for {} s at {}", Patience, view.dump()));
}
