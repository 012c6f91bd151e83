#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"

/// The whole game in a data folder of its own, played through the pointer. A logged error fails the test unless
/// `TakeErrors` has claimed it, and so does a wait or a tap that cannot be done.
///
///     TEST_F(UpgradeTest, ChargesThePriceShown) {
///         SetRemoteValues({{"some_key", "4,5"}});        // optional, like SetServices and `options`
///         Start({{"coins", 500}, {"level_index", 2}});   // plants these members, runs to the start screen
///         Tap("BallUpgrade");
///         Restart();
///         EXPECT_EQ(Record()["ballUpgradeButtonCount"], 1);
///     }
///
/// `driver` has the rest: drags, keys, shots, the game state, the host's clock and its record of rumbles.
///
/// The levels and the tuned numbers are those of tests/fixtures/assets, so that a designer breaks no test.
class GameTest : public testing::Test {
protected:
    using Json = nlohmann::json;

    GameTest();
    ~GameTest() override;

    // Before a start.

    /// Stores a record of these members; the others take their defaults. It has the old-player mark unless it says
    /// otherwise.
    void Plant(Json record);
    /// Stores any key, as it stands.
    void PlantValue(std::string_view key, const std::string& text);
    void PlantValue(std::string_view key, int number);
    /// The real levels and numbers, for a test that holds whatever a designer makes of them.
    void UseShippedAssets() { options.application.assetsDir.clear(); }
    /// Writes `services.json`.
    void SetServices(const Json& services);
    void SetRemoteValues(const Json& values) { SetServices({{"remoteValues", values}}); }

    /// Plants the record, launches, and waits for the start screen.
    void Start(Json record = Json::object());
    /// Starts the game on whatever the data folder holds, and runs no frame.
    void Launch();
    void Quit() { driver.reset(); }
    /// Quits, launches in the same folder, and waits for the start screen.
    void Restart();

    // While it runs.

    void Wait(double seconds) { driver->Wait(seconds); }
    void WaitUntil(const std::function<bool()>& done, double atMostSeconds = 120);
    /// Until a level stands ready with something to tap: the start control, or a popup over it.
    void WaitForStartScreen();
    void WaitForButton(std::string_view name, double atMostSeconds = 120);
    /// Taps the button with that name or label, giving it a few seconds to come within reach.
    void Tap(std::string_view name);
    [[nodiscard]] bool CanTap(std::string_view name) const { return driver->CanTap(name); }
    /// Sits through the video that has been asked for, and closes it.
    void WatchVideo();
    /// Starts the run and lets it go straight ahead until it is complete.
    void RunToTheEnd();

    [[nodiscard]] Json Look() const { return driver->Look(); }
    [[nodiscard]] std::vector<std::string> Texts() const { return Ui::VisibleTexts(); }
    /// As last saved.
    [[nodiscard]] Json Record() const { return driver->Record(); }
    /// The lines of `analytics.jsonl`.
    [[nodiscard]] std::vector<Json> AnalyticsEvents() const;
    /// What the current scene, or else the project, has bound as a `T`.
    template <class T>
    [[nodiscard]] static Ref<T> Resolve() {
        return SceneLoader::Current().ActiveScene()->Container().Resolve<T>();
    }

    std::vector<std::string> TakeErrors();

    Log::Capture log;
    TemporaryFolder dataFolder;
    TemporaryFolder assetsFolder;
    /// Seed 1, 540x1170 and 60 frames a second unless changed before a launch.
    DriverOptions options;
    std::unique_ptr<Driver> driver;

private:
    void Await(std::string_view what, const std::function<bool()>& done, double atMostSeconds);
};
