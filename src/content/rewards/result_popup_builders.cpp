/*
 * Builds the two popups that end a level. Each builder makes the canvas and stage, adds its view
 * component to the root and then hands the view the widgets it has to drive. The finished popup
 * gets a booster bar whose segments come from the economy table, plus a claim and a reject button;
 * the failed popup shows the coins and a single button wired straight to its view.
 */
#include <algorithm>

#include "content/career/leaderboard.h"
#include "content/rewards/economy_table.h"
#include "content/rewards/reward_builders.h"
#include "content/widgets/stage.h"
#include "content/widgets/widgets.h"
#include "progression/career/leaderboard_ui_entity.h"
#include "screens/results/level_failed_popup_view.h"
#include "screens/results/level_finished_popup_view.h"
#include "screens/results/money_booster_bar.h"

namespace {

constexpr float BarWidth = 450;
constexpr float BarHeight = 62;

/// The best multiplier is green and the worst red.
Color SegmentColor(int multiplier, const std::vector<int>& all) {
    // The maximum is tested first, so equal multipliers all come out green. For 2, 3, 5, 3, 2 the
    // colours are red, yellow, green, yellow, red.
    if (multiplier == std::ranges::max(all)) return Tones::Green.face;
    return multiplier == std::ranges::min(all) ? Tones::Red.face : Tones::Yellow.face;
}

// The component sits on the segment's own plate, and its text starts empty although the multiplier
// is already set.
void AddSegment(SceneObject& bar, const Place& place, int multiplier, Color color, bool isLit) {
    SceneObject& object = AddPlate(bar, "Segment", place, color, 14).Object();
    auto& segment = object.Add<MoneyBoosterBarX>();
    segment.multiplier = multiplier;
    // The negative margin lets the glow reach 14 beyond the segment on one side. It is added
    // before gloss and text so that it does not cover them.
    segment.glow = AddPlate(object, "Glow", Place::Fill(0, 0, 0, -14), color, 14);
    segment.glow->Object().SetActive(isLit);
    AddPlate(object, "Gloss", Place::TopRow(15, 20, 7), Colors::White.WithAlpha(0.22f), 9);
    segment.multiplierText = AddText(object, "Multiplier", Place::Fill(6), "", Outlined(30));
}

MoneyBoosterBar& AddBoosterBar(SceneObject& parent, float y) {
    // Held in a local for the whole build, because the loop below reads the multipliers by
    // reference.
    const auto table = LoadEconomyTable();
    AddPlate(parent, "BarFrame", Place::Center(0, y, BarWidth + 14, BarHeight + 14), Colors::White, 20);
    SceneObject& object = AddPanel(parent, "BoosterBar", Place::Center(0, y, BarWidth, BarHeight));

    // Five multipliers give segments 90 wide, centred at -180, -90, 0, 90 and 180. The first
    // centre is half a segment in from the bar's left edge.
    const float width = BarWidth / static_cast<float>(table->multipliers.size());
    float x = (width - BarWidth) / 2;
    for (const int multiplier : table->multipliers) {
        // The bar has no children until the first segment is added, so only that one starts lit.
        // Adding anything else to `object` before this loop would leave every segment dark.
        AddSegment(object, Place::Center(x, 0, width, BarHeight), multiplier,
                   SegmentColor(multiplier, table->multipliers), object.Children().empty());
        x += width;
    }

    auto& bar = object.Add<MoneyBoosterBar>();
    bar.animationDuration = table->sweepSeconds;
    // Added after the segments, both to lie over them and to keep the test for an empty bar true
    // for the first one.
    bar.arrow = AddImage(object, "Arrow", Place::Center(0, -46, 44, 40), BoosterArrowSprite()).Object();
    return bar;
}

/// A trophy under three stars, for the levels before the player has a league.
SceneObject& AddTrainingPanel(SceneObject& parent, const Place& place) {
    SceneObject& panel = AddPanel(parent, "Training", place);
    AddSunburst(panel, Place::Center(0, 0, 440, 440), Rgb(0xfffbe0));
    AddAttention(AddIcon(panel, Icon::Trophy, Place::Center(0, -16, 220, 220)).Object(), SequenceType::Rotating, 4,
                 1.5f);
    AddIcon(panel, Icon::Star, Place::Center(0, 142, 88, 88));
    for (const float side : {-1.f, 1.f}) {
        // Mirrors the pair: the left star sits at x = -92 and turns by 18 degrees, the right one
        // at 92 by -18.
        AddIcon(panel, Icon::Star, Place::Center(side * 92, 120, 66, 66)).Object().SetLocalAngles({0, 0, side * -18});
    }
    AddRibbon(panel, "Caption", Place::Center(0, -144, 280, 60), "Great Practice!", Tones::Orange);
    return panel;
}

void AddClaimButton(LevelFinishedPopupView& view, SceneObject& parent, const Place& place) {
    const auto claim = AddButton(parent, "Claim", place, Tones::Green, "Claim");
    claim.label.style.size = 27;
    // The button's own label moves up and to the right, making room for the coins beneath it and
    // the price icon on its left.
    SetPlace(claim.label.Object(), Place::Center(34, 24, 210, 34));
    view.claimButton = claim.button;
    view.coinsText = AddText(claim.face, "Coins", Place::Center(34, -15, 220, 52), "", Outlined(44));
    // Video icon and skip badge share one spot, and the view holds both.
    const Place price = Place::Left(58, 0, 62, 62);
    view.clapper = AddVideoIcon(claim.face, price);
    view.skipItUiEntity = AddSkipItBadge(claim.face, price);
}

}  // namespace

void BuildLevelFinishedPopup(SceneObject& root) {
    MakeCanvas(root);
    AddFallingConfetti(AddStage(root, StageLights::Victory));
    auto& view = root.Add<LevelFinishedPopupView>();
    view.title = AddText(root, "Title", Place::Center(0, 388, 480, 128), "", Outlined(54, Palette::Gold));
    view.title->style.lineSpacing = 1.05f;

    const Place table = Place::Center(0, 114, LeaderboardSize.x, LeaderboardSize.y);
    // Training panel and leaderboard take the same place on the screen. Both are built here and
    // handed to the view.
    view.trainingPanel = AddTrainingPanel(root, table);
    view.leaderboardUIEntity = BuildLeaderboard(root);
    // BuildLeaderboard is not told where to go, so its object is placed afterwards.
    SetPlace(view.leaderboardUIEntity->Object(), table);

    view.moneyBoosterBar = AddBoosterBar(root, -152);
    AddClaimButton(view, root, Place::Center(0, -290, 350, 110));
    view.rejectButton =
        AddTextButton(root, "Reject", Place::Center(0, -392, 240, 56), "No thanks", Outlined(26)).button;
}

void BuildLevelFailedPopup(SceneObject& root) {
    MakeCanvas(root);
    AddStage(root, StageLights::Defeat);
    auto& view = root.Add<LevelFailedPopupView>();
    SceneObject& card = AddCard(root, "Card", Place::Center(0, 70, 420, 340));
    AddRibbon(card, "Title", Place::Top(0, 0, 330, 72), "Air Ball!", Tones::Red);
    AddIcon(card, Icon::Basketball, Place::Top(0, 140, 150, 150));
    SceneObject& row = AddRow(card, "Earned", Place::BottomRow(62, 64, 70)).Object();
    AddIcon(row, Icon::Coin, Place::Left(40, 0, 46, 46));
    view._coinsText = AddText(row, "Coins", Place::Fill(72, 0, 20, 0), "", Plain(36));
    // The handler is bound here, so the view needs no reference to this button.
    AddButton(root, "PlayAgain", Place::Center(0, -180, 320, 92), Tones::Green, "Play Again")
        .button.onClick.Add(&view, &LevelFailedPopupView::OnPlayAgainButtonClicked);
}
