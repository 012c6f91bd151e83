/*
 * Checks which texts and buttons the HUD offers while loading, on the start screen, once a run has
 * begun, behind a reward popup and in the settings. The tests compare what is shown before and
 * after an action, so each first reading must come before the press or event that changes it.
 */
#include "foundation/events/event_controller.h"
#include "support/game_test.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr auto Hint = "Hold and drag to move";

class HudTest : public GameTest {
protected:
    // Sends a bare press at the button's point, so what follows shows the effect of the press
    // itself.
    void PressStart() { driver->Press(driver->ToFraction(driver->FindButton("Start").value().point)); }
    [[nodiscard]] float SettingsHeight() const { return driver->FindButton("Settings").value().point.y; }
};

TEST_F(HudTest, ANewPlayerGetsTheHintInPlaceOfTheUpgradesUntilTheFirstPress) {
    Launch();
    // Waits only until the manager exists, which is early enough to catch the loading text.
    WaitUntil([this] { return driver->Manager().Get() != nullptr; });
    EXPECT_THAT(Texts(), Contains("Loading"));
    EXPECT_FALSE(CanTap("Start"));

    WaitForStartScreen();
    EXPECT_THAT(Texts(), IsSupersetOf({"Game 1", Hint}));
    EXPECT_FALSE(CanTap("BallUpgrade"));

    PressStart();
    EXPECT_EQ(driver->State(), GameStates::BallThrow);
    EXPECT_THAT(Texts(), Not(Contains(Hint)));
    EXPECT_FALSE(CanTap("Start"));
}

TEST_F(HudTest, TheRunClearsTheCareerFromTheHudAndLiftsTheSettingsButton) {
    Start({{"level_index", 3}, {"coins", 12345}, {"skipItCount", 77}});
    Tap("FirstTeam");
    Tap("CareerClose");
    WaitForButton("Start", 2);
    const auto informer = Contains(testing::StartsWith("You play for"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Game 3", "12.3K", "77", "School League"}));
    EXPECT_THAT(Texts(), informer);
    EXPECT_THAT(Texts(), Not(Contains(Hint)));
    const float lowered = SettingsHeight();

    PressStart();
    EXPECT_THAT(Texts(), IsSupersetOf({"Game 3", "12.3K"}));
    EXPECT_THAT(Texts(), Not(informer));
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("77", "School League"))));
    // A positive difference means that the button moved up, as y grows upwards here.
    EXPECT_NEAR(SettingsHeight() - lowered, 80, 0.1f);
    EXPECT_EQ(Ui::ReachableButtons().size(), 1u);
}

TEST_F(HudTest, ARewardPopupHidesTheGameplayScreensUntilItCloses) {
    Start({{"level_index", 2}});
    const auto before = Texts();
    EventController::Instance()->RaiseRewardedActivated();
    EXPECT_THAT(before, IsSupersetOf({"Game 2", "Rookie"}));
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("Game 2", "Rookie"))));
    EXPECT_FALSE(CanTap("Start"));
    EventController::Instance()->RaiseRewardedDeactivated();
    // Compares the whole list, so a text that came back changed, or not at all, would fail.
    EXPECT_EQ(Texts(), before);
}

TEST_F(HudTest, SettingsAreSavedAndOnlySwitchingVibrationOnIsFelt) {
    Start({{"sound", true}, {"music", true}, {"vibration", true}});
    EXPECT_FALSE(CanTap("Sound"));
    Tap("Settings");
    Wait(0.2);
    EXPECT_FALSE(CanTap("Start"));

    // All three settings begin switched on, so each tap here switches one off, vibration included,
    // and must leave the rumble count at 0.
    for (const auto& [button, member] : {std::pair{"Sound", "sound"}, {"Music", "music"}, {"Vibration", "vibration"}}) {
        EXPECT_EQ(Record()[member], true);
        Tap(button);
        EXPECT_EQ(Record()[member], false);
    }
    EXPECT_EQ(driver->GetHost().rumbles.size(), 0u);
    Tap("Vibration");
    EXPECT_EQ(driver->GetHost().rumbles.size(), 1u);

    Tap("SettingsClose");
    WaitForButton("Start", 0.5);
    // Still idle, so no tap in the settings reached the start button beneath.
    EXPECT_EQ(driver->State(), GameStates::Idle);
}

}  // namespace
