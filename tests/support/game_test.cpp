/*
 * Gives each test its own data and asset folders, then launches, plays and quits the whole game in
 * them. Planted values go through a store on disk, which the next launch reads, so `Start` quits
 * the running game before it plants. The waits for the screen, a button or the run's end share one
 * helper that steps the game until a condition holds, or throws with a view of what was on screen.
 */
#include "support/game_test.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/folders.h"
#include "engine/host/key_value_store.h"

namespace {

namespace fs = std::filesystem;

/// Copies the shipped assets, and merges each fixture file over the one of its name.
void AssembleAssets(const fs::path& folder) {
    const fs::path fixtures = Folders::OfProgram() / "fixtures" / "assets";
    fs::copy(Folders::OfProgram() / "assets", folder, fs::copy_options::recursive);
    for (const fs::directory_entry& fixture : fs::recursive_directory_iterator(fixtures)) {
        if (fixture.path().extension() != ".json") continue;
        const fs::path target = folder / fixture.path().lexically_relative(fixtures);
        // A fixture with no shipped namesake is merged into null and so stands alone. In a merge
        // patch a null member removes the key, and an array replaces the whole array.
        nlohmann::json merged = fs::exists(target) ? nlohmann::json::parse(std::ifstream(target)) : nlohmann::json();
        merged.merge_patch(nlohmann::json::parse(std::ifstream(fixture.path())));
        std::ofstream(target) << merged;
    }
}

}  // namespace

GameTest::GameTest() {
    AssembleAssets(assetsFolder.Path());
    options.application = {.dataDir = dataFolder.Path(), .assetsDir = assetsFolder.Path(), .seed = 1};
}

GameTest::~GameTest() {
    // Quitting comes first, so that errors logged on the way down still count.
    Quit();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void GameTest::Plant(Json record) {
    // `emplace` leaves a member that is already there, so a test can plant false.
    record.emplace("isOldPlayerGiftGiven", true);
    PlantValue("PreferencesData", record.dump());
}

void GameTest::PlantValue(std::string_view key, const std::string& text) {
    KeyValueStore store(dataFolder.Path());
    store.SetString(key, text);
    store.Flush();
}

void GameTest::PlantValue(std::string_view key, int number) {
    KeyValueStore store(dataFolder.Path());
    store.SetInt(key, number);
    store.Flush();
}

void GameTest::SetServices(const Json& services) {
    std::ofstream(dataFolder.Path() / "services.json") << services;
}

void GameTest::Start(Json record) {
    Quit();
    Plant(std::move(record));
    Restart();
}

void GameTest::Launch() {
    // Without this the new game would be built while the old one still runs, since the assignment
    // destroys the old driver last.
    Quit();
    driver = std::make_unique<Driver>(options);
}

void GameTest::Restart() {
    Launch();
    WaitForStartScreen();
}

void GameTest::Await(std::string_view what, const std::function<bool()>& done, double atMostSeconds) {
    if (driver->WaitUntil(done, atMostSeconds)) return;
    Json view = Look();
    view.erase("record");
    throw DriverError(fmt::format("Waited {} s for {}; the view is {}", atMostSeconds, what, view.dump()));
}

void GameTest::WaitUntil(const std::function<bool()>& done, double atMostSeconds) {
    Await("a condition", done, atMostSeconds);
}

void GameTest::WaitForStartScreen() {
    // The idle state alone is not enough, as its buttons may not be within reach yet.
    const auto isUp = [this] { return driver->State() == GameStates::Idle && !Ui::ReachableButtons().empty(); };
    Await("the start screen", isUp, 60);
}

void GameTest::WaitForButton(std::string_view name, double atMostSeconds) {
    Await(
        name, [&] { return CanTap(name); }, atMostSeconds);
}

void GameTest::Tap(std::string_view name) {
    WaitForButton(name, 8);
    driver->Tap(name);
}

void GameTest::WatchVideo() {
    Tap("AdClose");
    Await(
        "the video's end", [this] { return driver->Advert() != AdvertKind::Rewarded; }, 2);
}

void GameTest::RunToTheEnd() {
    Tap("Start");
    Await(
        "the run's end", [this] { return driver->State() == GameStates::Complete; }, 180);
}

std::vector<GameTest::Json> GameTest::AnalyticsEvents() const {
    std::vector<Json> events;
    std::ifstream file(dataFolder.Path() / "analytics.jsonl");
    // Each line must be whole JSON, or the parse throws; without a file the list is empty.
    for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
    return events;
}

std::vector<std::string> GameTest::TakeErrors() {
    return std::exchange(log.errors, {});
}
