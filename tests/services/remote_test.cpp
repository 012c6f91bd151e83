/*
 * Checks how remote values from a services file combine with the built-in defaults. The fixture
 * writes the file, loads a scene whose providers read it, and hands back the controller to
 * question. Lists of levels, numbers and malformed files are each tried against a default that
 * differs from the expected answer where that matters.
 */
#include <fstream>

#include "content/services/remote_defaults.h"
#include "engine/core/data_node.h"
#include "engine/core/folders.h"
#include "foundation/saves/preferences_manager.h"
#include "sdk/local/local_sdks.h"
#include "sdk/local/sdk_screens.h"
#include "services/remote/remote_config_controller.h"
#include "services/remote/remote_controller.h"
#include "support/engine_test.h"

namespace {

class RemoteTest : public EngineTest {
protected:
    /// A controller at level 5, in a new scene whose providers have read that file.
    RemoteController& WithServices(const std::string& json, const RemoteDefaults& defaults = {}) {
        // The file must be complete before the scene loads; the temporary stream closes it at the
        // end of this statement.
        std::ofstream(dataFolder.Path() / "services.json") << json;
        LoadScene([&](Scene& scene) {
            InstallLocalSdks(scene.Container(), {});
            scene.Container().Install<Tamvel::Game::PreferencesManagerInstaller>();
            scene.Container().Install<RemoteConfigControllerInstaller>();
            scene.Add("Remote").Add<RemoteController>().defaults = defaults;
        });
        // The level is set through the new scene's container, so this has to follow the load.
        Container().Resolve<IHyperCasualPreferencesManager>()->SetLevelIndex(5);
        return *FindFirst<RemoteController>();
    }

    RemoteController& WithValue(const std::string& key, const std::string& value, const RemoteDefaults& defaults = {}) {
        // Key and value are pasted in unescaped, so a quote or a backslash in them would change
        // the JSON.
        return WithServices(R"({"remoteValues": {")" + key + R"(": ")" + value + R"("}})", defaults);
    }
};

TEST_F(RemoteTest, AListNamesALevelExactlyAndOverridesTheDefault) {
    // The level is 5. Entries are compared whole and untrimmed, so " 5", "05", "15" and "55" do
    // not name it.
    const std::pair<std::string, bool> cases[]{
        {"2,5", true}, {",5,", true}, {"2, 5", false}, {"05,15,55", false}, {"", false}};
    for (const auto& [list, listed] : cases) {
        const auto& remote =
            WithValue("isFloorRewardPopupActiveAtStart", list, {.canShowFloorRewardPopupAtStart = "5"});
        EXPECT_EQ(remote.CanFloorRewardPopupAtStart(), listed) << list;
        EXPECT_FALSE(remote.CanFloorRewardPopupAtEnd());
    }
}

TEST_F(RemoteTest, TheBallCarButtonTakesThePlaceOfTheSideButton) {
    // The side button is due from level 5, the level in play, so only the car's list can take it
    // away.
    const RemoteDefaults defaults{.rightBallUpgradeActiveFromLevel = 5};
    for (const bool atCar : {true, false}) {
        const auto buttons =
            WithValue("leftBallUpgradeLevelList", atCar ? "5" : "6", defaults).GetRewardedButtonValueDataSet();
        EXPECT_EQ(buttons.IsLeftActive, atCar);
        EXPECT_EQ(buttons.IsRightActive, !atCar);
    }
}

TEST_F(RemoteTest, ANumberThatDoesNotParseGivesTheDefault) {
    // Text has to parse to its end: "12,5" falls back to 90 instead of being read as 12. "nan" is
    // refused too, though common parsers accept it.
    const std::pair<std::string, float> cases[]{{"12.5", 12.5f}, {"12,5", 90}, {"soon", 90}, {"nan", 90}, {"", 90}};
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(WithValue("interstitialInterval", text, {.interstitialInterval = 90}).GetInterstitialInterval(),
                  seconds);
    }
}

TEST_F(RemoteTest, AMalformedFileIsReportedInOneLineAndIgnored) {
    // One wrong entry discards the whole file: the valid "1" beside it is dropped as well, and the
    // default 7 stands. The key with a line break checks that the warning stays on one line.
    for (const char* json : {"{", "[]", R"({"remoteValues": {"levelToStartInterstitial": "1", "x\ny": 2}})",
                             R"({"remoteValues": {"levelToStartInterstitial": "1"}, "adsAvailable": "no"})"}) {
        EXPECT_EQ(WithServices(json, {.levelToStartInterstitial = 7}).GetLevelToStartInterstitial(), 7);
        // Takes the warnings and empties the log, so each case sees only its own.
        EXPECT_THAT(std::exchange(log.warnings, {}),
                    testing::ElementsAre(testing::MatchesRegex("[^\n]*services.json[^\n]*")));
    }
}

TEST_F(RemoteTest, TheDefaultsMayNotPutTwoPopupsBeforeOneLevel) {
    std::string table = ReadAsset("tables/remote_defaults.json");
    const std::string list = R"("sneaker": [)";
    // Puts the levels of the evolve popup at the head of another popup's list, so both claim the
    // same level.
    table.insert(table.find(list) + list.size(), LoadRemoteDefaults()->canShowEvolveRewardPopupAtStart + ",");
    EXPECT_THROW(ReadRemoteDefaults(DataNode::Parse(table, "remote_defaults.json")), ContentError);
}

}  // namespace
