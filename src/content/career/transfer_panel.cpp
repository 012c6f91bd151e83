/*
 * Builds the Transfer tab: a scrolling stack with one league card for each entry in the offer
 * tables. BuildTransferPanel makes the scroll view, AddLeagueCard lays an open and a locked body
 * under one header, and AddTeamRow ties a TeamChanger to the BuyTeam on its row. Card heights and
 * row positions come from the same constants, so a change to one of these moves both.
 */
#include "content/career/career_screens.h"
#include "content/career/career_tables.h"
#include "content/career/career_widgets.h"
#include "progression/career/panels/buy_team.h"
#include "progression/career/panels/career_panels.h"
#include "progression/career/panels/league_transfer_panel.h"
#include "progression/career/panels/team_changer.h"
#include "screens/career/card_stack.h"

namespace {

constexpr float HeaderHeight = 68;
constexpr float TeamRowHeight = 128;
constexpr float RowPitch = TeamRowHeight + 8;

// Each row brings its own gap of 8, so two rows give 68 + 2 * 136 + 8 = 348, which ends 16 below
// the last row.
constexpr float CardHeight(int rows) {
    return HeaderHeight + RowPitch * static_cast<float>(rows) + 8;
}

/// Hangs from the top of its parent, however its height changes.
Place Hanging(float height) {
    return Place::TopRow(height / 2, height).Pivoted({0.5f, 1});
}

UiText& AddRowStat(SceneObject& row, const std::string& caption, float y, Color color) {
    AddText(row, caption + "Caption", Place::TopLeft(152, y, 84, 24), caption, Plain(18, Palette::SoftInk).Left());
    return AddText(row, caption, Place::TopLeft(252, y, 112, 24), "", Plain(20, color).Left());
}

TeamChanger& AddTeamRow(SceneObject& card, int index, const OfferTables::Card& terms) {
    // The middle of the row, from the card's top: 68 + 64 = 132 for the first row and 268 for the
    // second.
    const float middle = HeaderHeight + RowPitch * static_cast<float>(index) + TeamRowHeight / 2;
    SceneObject& row = AddRow(card, "Team", Place::TopRow(middle, TeamRowHeight, 10)).Object();
    auto& changer = row.Add<TeamChanger>();
    changer.teamIcon = AddImage(row, "Crest", Place::Left(54, 0, 94, 102), CareerSprite(CareerArt::Badge));
    changer.teamNameText = AddText(row, "Name", Place::TopLeft(280, 24, 340, 32), "", Plain(26).Left());
    changer.standingText = AddRowStat(row, "Standing", 56, Palette::Ink);
    changer.successText = AddRowStat(row, "Success", 81, Tones::Green.lip);
    changer.incomeText = AddRowStat(row, "Income", 106, Tones::Green.lip);
    changer.valueCenterString = "->";

    // This puts the BuyButtonView on the row itself, the same object that gets the BuyTeam next.
    AddBuyButton(row, "BuyTeam", Place::BottomRight(82, 44, 146, 64));
    changer.buyButton = row.Add<BuyTeam>();
    // The price list is the same on every row; only the number of videos comes from the card's
    // terms.
    changer.buyButton->priceList = GetOfferTables().prices;
    changer.buyButton->requiredAdCount = terms.videos;
    return changer;
}

LeagueTransferPanel& AddLeagueCard(SceneObject& stack, const OfferTables::Card& terms) {
    const auto league = static_cast<std::size_t>(terms.league);
    // Only as tall as the header. The open and the locked body start at the same top and hang out
    // past its lower edge.
    SceneObject& root = AddPanel(stack, std::string(LeagueIdNames[league]), Hanging(HeaderHeight));
    auto& card = root.Add<LeagueTransferPanel>();
    card.leagueId = terms.league;
    card.numberOfLevelsToBePlayedToUnlock = terms.games;
    card.getEvolveString = " level needed. Evolve to unlock!";
    // One row short of the full card, and so 136 lower.
    card.heightForTwoTeams = CardHeight(LeagueCardRows - 1);

    SceneObject& teams = AddCard(root, "Teams", Hanging(CardHeight(LeagueCardRows)), Tones::White, 22);
    card.teamGridObject = teams;
    card.mainBgRectTransform = teams.Get<UiRect>();
    for (int i = 0; i < LeagueCardRows; ++i) card.teamChangers.emplace_back(AddTeamRow(teams, i, terms));

    SceneObject& locked = AddCard(root, "Locked", Hanging(HeaderHeight + 62), Tones::Navy, 22);
    card.lockedObject = locked;
    AddIcon(locked, Icon::Lock, Place::BottomLeft(42, 38, 42, 42));
    card.lockedText =
        AddText(locked, "Notice", Place::Fill(76, 12, 16, HeaderHeight - 2), "", Plain(21, Palette::Mist).Left());

    const Color color = GetLeagueTables().colors[league];
    // Added after both bodies, so that it covers the top 60 of whichever is shown.
    SceneObject& header = AddRaisedPlate(root, "Header", Hanging(HeaderHeight - 8), {color, color.Shaded(0.7f)}, 20);
    AddIcon(header, Icon::Trophy, Place::Left(42, 3, 42, 42));
    card.leagueNameText = AddText(header, "Name", Place::Fill(76, 8, 70, 2), "", Outlined(27).Left());
    // Ranks count from one: the league at index 0 reads "1/" and then the number of leagues.
    AddText(header, "Rank", Place::Right(50, 3, 64, 30),
            std::to_string(league + 1) + "/" + std::to_string(LeagueIdCount), Outlined(19).Right());
    return card;
}

}  // namespace

CareerPanelBase& BuildTransferPanel(SceneObject& page) {
    const OfferTables& tables = GetOfferTables();
    auto& panel = page.Add<TransferPanel>();
    // The card with step k carries offer k - 1, and the first offer has no card.
    panel.leagueStartIndex = 2;
    panel.evolveLevelList = tables.cardCharacterLevels;
    panel.scrollRect = AddScrollView(page, "Leagues", Place::Fill(0, 2, 0, 0), 0);

    SceneObject& stack = panel.scrollRect->content->Object();
    // It has to sit on the scroll content, the direct parent of the league cards added below.
    stack.Add<CardStack>();
    for (const OfferTables::Card& terms : tables.cards)
        panel.leagueTransferPanels.emplace_back(AddLeagueCard(stack, terms));
    return panel;
}
