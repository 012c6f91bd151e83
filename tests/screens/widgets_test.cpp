/*
 * Checks small interface pieces on their own: the coin text, button tints, the attention pulse,
 * the moving tap icon and the loading overlay. Apart from the coin text, each is built in a bare
 * scene and sampled after timed waits. The waits add up, so the order of the samples matters.
 */
#include "content/widgets/widgets.h"

#include "content/screens/intro_screen.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"
#include "screens/loading_panel.h"
#include "screens/ui_controller.h"
#include "screens/widgets/drag_and_drop_ui_entity.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using WidgetsTest = EngineTest;

TEST(CoinsText, ShortensWithoutEverRoundingABigBalanceUp) {
    const std::pair<float, const char*> cases[] = {
        {-5, "-5.0"},      {12, "12.0"},        {12.25f, "12.3"},    {999.5f, "999.5"},
        {1000, "1000"},    {9999.9f, "9999"},   {10'000, "10.0K"},   {10'099, "10.0K"},
        {10'100, "10.1K"}, {999'999, "999.9K"}, {1'000'000, "1.0M"}, {2'599'999, "2.5M"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(UiController::GetFormattedCoinsText(amount), text);
}

TEST_F(WidgetsTest, AButtonTintsAllOfItsGraphicsEvenWhileTimeStandsStill) {
    const ButtonParts parts = AddButton(MakeCanvas(NewObject("Screen")).Object(), "Buy", Place::Fill(), Tones::Green);
    Time::SetScale(0);
    parts.button.SetInteractable(false);
    Wait(0.2f);
    EXPECT_EQ(parts.label.CurrentTint(), parts.button.colors.disabled);
    EXPECT_EQ(parts.lipImage.CurrentTint(), parts.button.colors.disabled);

    // Without a target graphic the button has nothing to tint, so the label keeps its disabled
    // colour.
    parts.button.targetGraphic = nullptr;
    parts.button.SetInteractable(true);
    Wait(0.2f);
    EXPECT_EQ(parts.label.CurrentTint(), parts.button.colors.disabled);
}

TEST_F(WidgetsTest, AnAttentionPulseRepeatsAndStartsOverWhenShownAgain) {
    SceneObject& object = Build([](SceneObject& root) { AddAttention(root, SequenceType::Scaling, 5, 1); });
    const auto scaleAfter = [&](float seconds) {
        Wait(seconds);
        return object.LocalScale().x;
    };
    // These samples fall 0.2, 0.9 and 1.6 seconds after the start: a peak, the rest between
    // pulses, and the next peak.
    EXPECT_NEAR(scaleAfter(0.2f), 1.25f, 0.01f);
    EXPECT_EQ(scaleAfter(0.7f), 1);
    EXPECT_NEAR(scaleAfter(0.7f), 1.25f, 0.01f);

    object.SetActive(false);
    // Hiding the object must also put its scale back to 1.
    EXPECT_EQ(scaleAfter(0.5f), 1);
    object.SetActive(true);
    EXPECT_NEAR(scaleAfter(0.2f), 1.25f, 0.01f);
}

TEST_F(WidgetsTest, ATapIconTravelsThroughThePointsThatItsChildrenMark) {
    Ref<SceneObject> icon;
    Build([&](SceneObject& root) {
        icon = AddPanel(root, "Icon", Place::Center(10, 20, 50, 50));
        for (const float x : {100.f, 200.f}) AddPanel(*icon, "Point", Place::Center(x, 0, 0, 0));
        root.Add<DragAndDropUIEntity>()._tapIconTransform = icon->Get<UiRect>();
    });
    // The points are children of the icon, so their places count from it: 10 + 100 = 110. The
    // samples fall at 1 and 3 seconds, so the icon has to pass the first point again.
    for (const float seconds : {1.f, 2.f}) {
        Wait(seconds);
        EXPECT_LT(glm::distance(icon->LocalPosition(), Vec3(110, 20, 0)), 3);
    }
}

TEST_F(WidgetsTest, TheLoadingOverlayCountsDotsAndBlocksUntilItHasFaded) {
    LoadScene([](Scene& scene) {
        AddButton(MakeCanvas(scene.Add("Screen")).Object(), "Start", Place::Fill(), Tones::Green);
        BuildLoadingOverlay(scene);
    });
    const Ref<LoadingPanel> panel = FindFirst<LoadingPanel>(Search::IncludeInactive);
    panel->DisableLoad();
    Wait(1);

    panel->EnableLoad();
    // Half an interval of delay puts each reading in the middle of a step, away from the moment
    // when the dots change.
    Wait(panel->dotInterval / 2);
    std::vector<std::string> dots;
    for (int i = 0; i < 5; ++i, Wait(panel->dotInterval)) dots.push_back(panel->dotText->text);
    EXPECT_THAT(dots, ElementsAre("", ".", "..", "...", ""));
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Loading"));

    panel->DisableLoad();
    // Halfway through the fade the overlay is already paler but must still block the button below
    // it.
    Wait(panel->fadeOutAnimTime / 2);
    EXPECT_LT(panel->images.front()->color.a, 1);
    EXPECT_EQ(Ui::ReachableButtons().size(), 0u);
    Wait(panel->fadeOutAnimTime);
    EXPECT_EQ(Ui::ReachableButtons().size(), 1u);
}

}  // namespace
