/*
 * Launches the whole game on a fresh, planted or broken save and checks what the player can see
 * and tap, what the record holds and which analytics events were sent. A test typically starts the
 * game, acts through taps, keys or signals, and restarts before it reads the record, so that the
 * values have been through the save. The cases range from the first launch to old, damaged and
 * extreme records.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "content/levels/level_catalog.h"
#include "engine/host/key_value_store.h"
#include "engine/injection/signal_bus.h"
#include "foundation/composition/game_scene_mediator.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/events/level_signals.h"
#include "foundation/saves/preferences_format.h"
#include "sdk/i_analytics_sdk.h"
#include "support/game_test.h"

namespace {

using StartUpTest = GameTest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(StartUpTest, AFirstStartGoesFromIntroThroughTheOverlayToLevelOneWithoutAGift) {
    Launch();
    EXPECT_EQ(Record().size(), 55U);
    Wait(1.9);
    EXPECT_EQ(Look()["scene"], "Intro");
    Wait(0.6);
    EXPECT_EQ(Look()["scene"], "Game");
    EXPECT_THAT(Texts(), Contains("Loading"));
    // The game scene is there already, but its buttons stay out of reach as long as the loading
    // overlay lies over them.
    EXPECT_TRUE(Ui::ReachableButtons().empty());
    Wait(1.1);
    EXPECT_EQ(driver->State(), GameStates::Idle);
    EXPECT_THAT(Texts(), Contains("Game 1"));
    EXPECT_TRUE(CanTap("Start"));

    const std::string id = Resolve<IAnalyticsSdk>()->AdvertisingId();
    EXPECT_TRUE(Resolve<IAnalyticsSdk>()->IsFirstOpen());
    Restart();
    EXPECT_FALSE(Resolve<IAnalyticsSdk>()->IsFirstOpen());
    EXPECT_EQ(Resolve<IAnalyticsSdk>()->AdvertisingId(), id);
    EXPECT_EQ(Record()["coins"], 0);
}

TEST_F(StartUpTest, ARecordWithoutTheOldPlayerMarkIsResetAndGivenItsGiftOnce) {
    Start({{"isOldPlayerGiftGiven", false}, {"level_index", 2}, {"coins", 55}, {"hoopLevel", 3}});
    EXPECT_THAT(Texts(), Contains("Game 1"));
    EXPECT_THAT(Texts(), Not(Contains("Loading")));
    Restart();
    // Exactly the gift: the old 55 coins were not added to it, and the second start did not give
    // another 10000.
    EXPECT_EQ(Record()["coins"], 10000);
    EXPECT_EQ(Record()["hoopLevel"], 0);
}

TEST_F(StartUpTest, AnOldPlayerMarkThatIsThereButUnusableKeepsTheProgressAndNoMarkAtAllStartsOver) {
    const Json career{
        {"level_index", 40},           {"level_calculated_index", 40}, {"coins", 55},
        {"playerTeamId", 125},         {"playerTeamStanding", 4},      {"isCareerTrainingCompleted", true},
        {"currentTransferOfferId", 3}, {"ballUpgradeButtonCount", 10}, {"incomeButtonCount", 16}};
    // Taken from empty preferences, so the expected values follow the defaults instead of
    // repeating them here.
    const Json defaults = Json::parse(Tamvel::Game::FormatPreferences({}));
    // No mark at all comes last, since a first open would be spared the gift.
    const std::optional<Json> marks[]{"yes", 1, 0, nullptr, Json::array(), std::nullopt};
    for (const std::optional<Json>& mark : marks) {
        // What counts is that the member exists. Even a null mark keeps the progress; a missing
        // one does not.
        const bool kept = mark.has_value();
        const std::string name = mark.value_or("no mark").dump();
        Json record = career;
        if (kept) record["isOldPlayerGiftGiven"] = *mark;
        Quit();
        PlantValue("PreferencesData", record.dump());
        // Cleared for each case, since the warnings are counted below and those of an earlier
        // start would be counted too.
        log.warnings.clear();
        Restart();

        EXPECT_THAT(Texts(), Contains(kept ? "Game 40" : "Game 1")) << name;
        EXPECT_EQ(Record()["isOldPlayerGiftGiven"], true) << name;
        for (const char* member : {"level_index", "playerTeamId", "ballUpgradeButtonCount", "incomeButtonCount"}) {
            EXPECT_EQ(Record()[member], (kept ? career : defaults)[member]) << name << " " << member;
        }
        EXPECT_EQ(Record()["coins"], kept ? 55 : 10000) << name;
        const int warned = kept ? 1 : 0;
        EXPECT_THAT(log.warnings, Contains(HasSubstr("no usable isOldPlayerGiftGiven; the rest is kept")).Times(warned))
            << name;
    }
}

TEST_F(StartUpTest, OnlyADamagedSaveIsMovedAsideAndAnyOtherThatCannotBeOpenedRefusesTheStart) {
    const std::filesystem::path save = dataFolder.Path() / "preferences.db";
    std::ofstream(save) << "not a database, but somebody's notes";
    Restart();
    EXPECT_EQ(Record()["level_index"], 1);
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "preferences.damaged-1.db"));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("The save is damaged")));

    Quit();
    std::filesystem::remove(save);
    // A folder in place of the save cannot be opened, but it is no damaged database either. The
    // start has to fail and leave the folder and its content alone, without moving it aside as a
    // second damaged save.
    std::filesystem::create_directories(save / "notes");
    EXPECT_THROW(Launch(), StartError);
    EXPECT_TRUE(std::filesystem::is_directory(save / "notes"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.damaged-2.db"));
}

TEST_F(StartUpTest, ALevelsEndIsBankedReportedAndSurvivesARestartIntoTheLoop) {
    Start();
    const auto lastRow = LevelPaths().size();
    // Rows count from 1, so the number of levels is also the last row. Finishing it leads back to
    // row 2, not row 1, while level_index simply goes from 1 to 2. The coins become 5 + 12.5 =
    // 17.5.
    Start({{"level_calculated_index", lastRow}, {"coins", 5}});
    Resolve<SignalBus>()->Fire(EndLevelSignal{12.5f});
    EXPECT_THAT(Texts(), Contains(HasSubstr("Completed")));

    Restart();
    EXPECT_EQ(Record()["coins"], 17.5);
    EXPECT_EQ(Record()["netWorth"], 12.5);
    EXPECT_EQ(Record()["level_index"], 2);
    EXPECT_EQ(Record()["level_calculated_index"], 2);

    const auto publisher = [](const char* event, int level, Json text) {
        return Json{{"backend", "publisher"}, {"event", event}, {"level", level}, {"text", text}};
    };
    const auto social = [](const char* event) { return Json{{"backend", "social"}, {"event", event}}; };
    const std::vector<Json> events = AnalyticsEvents();
    // The first two events come before the part under test. The rest are compared as whole objects
    // and in order, so the null text of level 1 matters as much as the "2" of the next level.
    EXPECT_THAT(
        std::vector(events.begin() + 2, events.end()),
        ElementsAre(publisher("started", 1, nullptr), social("Load-Level-1"), publisher("completed", 1, nullptr),
                    social("Finish-Level-1"), publisher("started", 2, "2"), social("Load-Level-2")));
}

TEST_F(StartUpTest, CountersThatASaveHoldsAtTheirLargestStayThereThroughAShopAndAWonLevel) {
    // One more than this does not fit into an int, so a counter that is simply raised would
    // overflow. Opening the shop and winning a level give the counters their chance to be raised.
    constexpr int Largest = std::numeric_limits<int>::max();
    Json record{{"coins", 5}, {"isCareerTrainingCompleted", true}, {"playerTeamId", 125}, {"playerTeamStanding", 4}};
    for (const char* counter : {"level_index", "level_calculated_index", "numberOfLevelCompletionsInTheSameTeam",
                                "ballsButtonCostDiscountLevel", "evolveButtonCostDiscountLevel",
                                "incomeButtonCostDiscountLevel", "teamCostDiscountLevel", "transferCostDiscountLevel"})
        record[counter] = Largest;
    Start(record);
    Tap("CareerOpen");
    Wait(0.5);
    Tap("CareerClose");
    Resolve<SignalBus>()->Fire(EndLevelSignal{12.5f});
    Restart();
    // The level row comes round into the loop again; the others have nowhere to go.
    for (const char* counter : {"level_index", "numberOfLevelCompletionsInTheSameTeam", "ballsButtonCostDiscountLevel"})
        EXPECT_EQ(Record()[counter], Largest) << counter;
    EXPECT_EQ(Record()["coins"], 17.5);
}

TEST_F(StartUpTest, AFailedLevelIsReportedAndPlayedAgain) {
    Start();
    Resolve<GameSceneMediator>()->OnLevelFail();
    Wait(1);
    EXPECT_EQ(AnalyticsEvents().back()["event"], "Fail-Level-1");

    ASSERT_EQ(Ui::ReachableButtons().size(), 1U);
    // The test does not name the button: the failed screen must offer exactly one, and tapping it
    // has to bring the same level back.
    driver->Tap(Ui::ReachableButtons().front());
    WaitForButton("Start", 1);
    EXPECT_THAT(Texts(), Contains("Game 1"));
}

TEST_F(StartUpTest, ThePrivacyScreenNamesTheAdvertisingIdAndCloses) {
    // Set before the start, so the game finds this id when it comes up and the screen can be
    // checked for a known text.
    SetServices({{"advertisingId", "my-own-id"}});
    Start();
    Tap("Settings");
    Wait(0.3);
    Tap("Privacy");
    EXPECT_THAT(Texts(), Contains(HasSubstr("my-own-id")));
    // The open privacy screen covers the settings, leaving its own close button as the single one
    // in reach.
    EXPECT_EQ(Ui::ReachableButtons().size(), 1U);
    Tap("PrivacyClose");
    EXPECT_TRUE(CanTap("SettingsClose"));
}

TEST_F(StartUpTest, TheConsoleJumpsLevelsOnlyOnceItHasAListener) {
    Start();
    driver->PressKey(Key::F1);
    // Without a listener the record stays as it is, but the console keeps its own choice: it does
    // not go below 1, so down, down and up end at 2. That is the level the later LoadLevel loads.
    for (const char* button : {"LevelDown", "LevelDown", "LevelUp", "LoadLevel"}) Tap(button);
    EXPECT_EQ(Record()["level_index"], 1);

    DebugConsoleOptions::Current().Listener = Resolve<IDebugManager>().As<DebugConsoleOptions::IListener>();
    Tap("LoadLevel");
    // Closes the console again, so that the texts and the Start button of the game can be checked.
    driver->PressKey(Key::F1);
    EXPECT_THAT(Texts(), Contains("Game 2"));
    EXPECT_THAT(Texts(), Not(Contains("Loading")));
    EXPECT_TRUE(CanTap("Start"));
}

}  // namespace
