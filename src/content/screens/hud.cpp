/*
 * Builds the HUD on `parts.hud`: the level caption, the team plate, the informer, the balances,
 * the settings button and the tutorial hint. The helpers create the widgets and store them in
 * `GameView` or `UiController`, which therefore come first. The progress and stats panels and the
 * upgrade row are taken from `parts`, so the squad and the economy must be built before. What
 * hangs under the start screen goes away when the run starts, while what hangs directly under the
 * HUD stays.
 */
#include "content/scenes/game_scene_parts.h"
#include "content/screens/intro_screen.h"
#include "content/screens/settings_panel.h"
#include "content/widgets/widgets.h"
#include "gameplay/game_manager.h"
#include "screens/game_view.h"
#include "screens/home_view.h"
#include "screens/tutorial_controller.h"
#include "screens/ui_controller.h"
#include "screens/widgets/hold_to_move_ui_entity.h"

namespace {

constexpr float Margin = 12;
/// From the top to the middle of the first line of the HUD.
constexpr float TopLine = 46;

/// A pill against the right edge with an icon on its left end, its middle `y` from the top edge, or from the bottom
/// one when `y` is negative. Returns the number, a child of the pill.
UiText& AddCounter(SceneObject& parent, std::string name, float y, Vec2 size, Icon icon) {
    // Places go by the middle of a widget, so half the width is added to the margin: 12 + 152 / 2
    // = 88 for the coins, which leaves their right edge 12 from the screen's.
    const float x = Margin + size.x / 2;
    // The sign of `y` picks the edge, and 0 counts as the bottom one. The net worth passes -(250 +
    // 70), so its middle is 320 above the bottom.
    const Place place = y > 0 ? Place::TopRight(x, y, size.x, size.y) : Place::BottomRight(x, -y, size.x, size.y);
    SceneObject& pill = AddPill(parent, std::move(name), place).Object();
    // The icon is larger than the pill is high and sticks out on purpose. At a height of 46 it is
    // about 52 wide and ends near 45, while the number starts near 51.
    AddIcon(pill, icon, Place::Left(size.y * 0.42f, 0, size.y * 1.14f, size.y * 1.14f));
    return AddText(pill, "Value", Place::Fill(size.y * 1.1f, 0, 15, 0), "0",
                   Plain(size.y * 0.6f, Colors::White).Right());
}

void AddBalances(GameSceneParts& parts, GameView& view, UiController& controller) {
    controller.balanceTextField = AddCounter(*parts.hud, "Coins", TopLine, {152, 46}, Icon::Coin);

    // The other two stand over the upgrade cards that spend them, which leaves the corner under the coins to the
    // progress bar.
    UiText& netWorth = AddCounter(*parts.startScreen, "NetWorth", -(UpgradeCardsTop + 70), {132, 38}, Icon::Cash);
    // Makes room for a second line in the pill of 38: the number keeps 38 - 1 - 14 = 23 and the
    // caption gets 38 - 21 - 3 = 14.
    SetPlace(netWorth.Object(), Place::Fill(42, 1, 15, 14));
    netWorth.style.size = 18;
    AddText(*netWorth.Object().Parent(), "Caption", Place::Fill(42, 21, 15, 3), "NET WORTH",
            Plain(11, Palette::Mint).Right());
    controller.netWorthText = netWorth;

    // A child of the HUD, not of the start screen, so it is not switched off with the cards. It
    // spans 260 to 292 from the bottom, between the cards' top at 250 and the net worth, which
    // begins at 301.
    controller.skipItText = AddCounter(*parts.hud, "SkipIts", -(UpgradeCardsTop + 26), {88, 32}, Icon::SkipIt);
    // `AddCounter` returns the number, so the pill to show or hide is its parent.
    view._skipItPanel = controller.skipItText->Object().Parent();
}

void AddLevelCaption(GameView& view) {
    SceneObject& panel = AddPanel(view.Object(), "LevelPanel", Place::Top(0, TopLine, 144, 50));
    view._levelPanel = panel;
    view._levelText = AddText(panel, "Level", Place::Fill(), "", Outlined(33));
}

void AddTeamPlate(GameView& view) {
    const Place place = Place::TopLeft(Margin + 86, TopLine + 2, 172, 62);
    SceneObject& plate = AddPlate(view.Object(), "CareerPanel", place, Palette::Glass, 16).Object();
    view._careerPanel = plate;
    // The crest ends at 29 + 48 / 2 = 53, and both texts start at 57. The basketball is the
    // picture until another sprite is set.
    view.teamImage = AddImage(plate, "Crest", Place::Left(29, 0, 48, 54), IconSprite(Icon::Basketball));
    view._teamText = AddText(plate, "Team", Place::Fill(57, 29, 8, 7), "", Plain(19, Colors::White).Left());
    view._leagueText = AddText(plate, "League", Place::Fill(57, 9, 8, 32), "", Plain(15, Palette::Gold).Left());
}

// The plate starts switched off, so it does not cover the stats until it is called for.
void AddInformer(GameView& view) {
    // In the place of the stats, which it replaces.
    const Place place = Place::At({0.5f, OpenCourtHeight}, {}, {224, 96});
    SceneObject& plate = AddPlate(view.Object(), "Informer", place, Palette::Glass, 20).Object();
    plate.SetActive(false);
    view._informerPanel = plate;
    view._teamLeagueInformerText = AddText(plate, "Text", Place::Fill(12, 6, 12, 6), "", Plain(20, Colors::White));
}

void AddSettingsButton(GameView& view, HomeView& settings) {
    // Pivoted at its foot, the button rests at height 0 of its slot, under the team plate, and rises into the corner.
    const Vec2 size(56, 60);
    // The foot comes to 46 + 2 + 30 = 78 plus the rise. Raised by `SettingsButtonUpY`, the button
    // has its middle at 48, level with that of the team plate; changing either height means
    // changing both.
    const float foot = TopLine + 2 + size.y / 2 + GameView::SettingsButtonUpY;
    SceneObject& slot = AddPanel(view.Object(), "SettingsSlot", Place::TopLeft(Margin + size.x / 2, foot, 0, 0));
    const Place place = Place::Center(0, size.y / 2, size.x, size.y).Pivoted({0.5f, 0});
    const ButtonParts button = AddIconButton(slot, "Settings", place, Tones::Blue, Icon::Gear);
    button.button.onClick.Add(&settings, &HomeView::OpenSettingsPanel);
    // The view gets the button's own rectangle, not the slot's: the slot stays put as the origin
    // for the movement.
    view._settingsButtonTransform = button.object.Get<UiRect>();
}

HoldToMoveUIEntity& AddHoldToMoveHint(SceneObject& hud) {
    auto& hint = AddPanel(hud, "HoldToMove", Place::Bottom(0, 140, 380, 170)).Add<HoldToMoveUIEntity>();
    SceneObject& arrows = AddPanel(hint.Object(), "Arrows");
    // The arrows are switched off and not the hint itself, so the component on the outer panel
    // stays active.
    arrows.SetActive(false);
    hint.arrowsParent = arrows;

    AddText(arrows, "Caption", Place::Top(0, 24, 380, 48), "Hold and drag to move", Outlined(32));
    SceneObject& track = AddPill(arrows, "Track", Place::Center(0, 4, 330, 48), Palette::Ink).Object();
    AddPill(track, "Groove", Place::Center(0, 0, 220, 8), Colors::White.WithAlpha(0.55f));
    // The same icon as on the right, turned round so that the two point away from each other.
    AddIcon(track, Icon::Play, Place::Left(28, 0, 28, 28), Palette::Gold).Object().SetLocalAngles({0, 0, 180});
    AddIcon(track, Icon::Play, Place::Right(28, 0, 28, 28), Palette::Gold);

    // Starts at the left end of its reach. The ball and the hand are children of this panel, so
    // moving it carries both.
    SceneObject& hand = AddPanel(track, "Hand", Place::Center(-HoldToMoveUIEntity::HandReach, 0, 40, 40));
    AddIcon(hand, Icon::Basketball, Place::Fill());
    AddIcon(hand, Icon::Hand, Place::Center(7, -38, 88, 88));
    hint.hand = hand;
    return hint;
}

}  // namespace

void BuildHud(GameSceneParts& parts) {
    SceneObject& hud = *parts.hud;
    auto& view = hud.Add<GameView>();
    // Set on the view that shares its object with the whole HUD, so it concerns everything below,
    // the start screen included.
    view._enableSafeArea = true;
    auto& controller = hud.Add<UiController>();
    controller.characterProgressPanel = parts.characterProgressPanel;
    controller.statsPanel = parts.statsPanel;
    parts.gameManager.uiController = controller;

    AddLevelCaption(view);
    AddTeamPlate(view);
    AddInformer(view);
    AddBalances(parts, view, controller);
    // The settings panel is built on the menu canvas, and its `HomeView` comes back for the button
    // to open.
    AddSettingsButton(view, BuildSettingsPanel(parts.menuCanvas->Object()));

    auto& tutorial = hud.Add<TutorialController>();
    tutorial.holdToMove = AddHoldToMoveHint(hud);
    tutorial.upgradeButtonsParent = parts.upgradeButtons;
    tutorial.statsPanel = parts.statsPanel;
    parts.gameManager.tutorialController = tutorial;

    // Last, and on a canvas of its own rather than under the HUD.
    BuildLoadingOverlay(parts.scene);
}
