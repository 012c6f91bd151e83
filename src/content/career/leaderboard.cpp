/*
 * Builds the league table: a card with a ribbon for the title and a masked window for the rows.
 * The rows are not made here; the LeaderboardUIEntity gets two named builders, one for teams and
 * one for the player, and both lead to BuildRow.
 */
#include "content/career/leaderboard.h"

#include "content/widgets/widgets.h"
#include "progression/career/leaderboard_ui_entity.h"

namespace {

constexpr float RowHeight = 48;
/// Leaves the player's row room to swell inside the window.
constexpr float RowMargin = 26;

void BuildRow(SceneObject& root, bool isPlayer) {
    // A middle at 24 with a height of 48 puts the row flush with its parent's top, and the pivot
    // makes that top edge the point it is placed by.
    SetPlace(root, Place::TopRow(RowHeight / 2, RowHeight, RowMargin).Pivoted({0.5f, 1}));
    auto& row = root.Add<LeaderboardItemUIEntity>();
    if (isPlayer) {
        // Starts with an alpha of 0, so it stays unseen until its colour changes. It is added
        // before the plate to lie behind it.
        row.glow = AddPlate(root, "Glow", Place::Fill(-4, -5, -4, -5), Rgb(0xffec99, 0), 18);
        AddRaisedPlate(root, "Plate", Place::Fill(0, -2, 0, -2), Tones::Yellow, 14);
    } else {
        AddRow(root, "Plate", Place::Fill());
    }
    const TextLook look = isPlayer ? Outlined(24) : Plain(22);
    const TextLook quiet = isPlayer ? look : Plain(22, Palette::SoftInk);
    const float lift = isPlayer ? 3 : 0;
    row.standingText = AddText(root, "Standing", Place::Left(32, lift, 46, 36), "", quiet.Right());
    row.nameText = AddText(root, "Name", Place::Left(194, lift, 244, 36), "", look.Left());
    row.scoreText = AddText(root, "Score", Place::Right(56, lift, 80, 36), "", look.Right());
}

}  // namespace

LeaderboardUIEntity& BuildLeaderboard(SceneObject& parent) {
    SceneObject& root = AddPanel(parent, "Leaderboard", Place::Center(0, 0, LeaderboardSize.x, LeaderboardSize.y));
    auto& board = root.Add<LeaderboardUIEntity>();
    SceneObject& card = AddCard(root, "Card", Place::Fill(0, 0, 0, 26));

    SceneObject& window = AddPanel(card, "Window", Place::Fill(0, 18, 0, 40));
    window.Add<Mask>();
    board.mask = window.Get<UiRect>();
    // A strip without height along the window's top edge, so both row parents share the same
    // starting line.
    const Place topEdge = Place::TopRow(0, 0).Pivoted({0.5f, 1});
    board.itemsParent = AddPanel(window, "Rows", topEdge).Get<UiRect>();
    board.waitingItemParent = AddPanel(window, "WaitingRow", topEdge).Get<UiRect>();

    board.title = AddRibbon(root, "League", Place::Top(0, 28, 290, 56), "", Tones::Orange);
    board.leaderboardItemUIEntity = {"TeamRow", [](SceneObject& row) { BuildRow(row, false); }};
    board.playerLeaderboardItemUIEntity = {"PlayerRow", [](SceneObject& row) { BuildRow(row, true); }};
    return board;
}
