/*
 * Builds the career screen: an open button on the start screen, and a window with a header, a
 * strip of tabs and one sheet that the tab pages share. BuildCareerView walks the tab table once,
 * and each entry yields a tab button, a page filled by the entry's own function, and the settings
 * that sit in the panels' base class. Buttons and panels are appended in the same pass, so both
 * lists follow the table's order. The window, its backdrop and the closing shield are switched off
 * at the end, so the screen starts closed.
 */
#include "screens/career/career_view.h"

#include <array>

#include "content/career/career_screens.h"
#include "content/career/career_tables.h"
#include "content/career/career_widgets.h"
#include "foundation/utils/safe_area.h"
#include "progression/career/panels/career_panel_base.h"
#include "progression/career/panels/career_tabs.h"
#include "progression/career/panels/career_view_opener.h"
#include "screens/career/coin_balance_label.h"

namespace {

struct Tab {
    CareerTabType type;
    std::string title;
    Tone tone;
    CareerArt icon;
    CareerArt sheet;
    std::string explanation;
    // At least 1, because LockedExplanation takes one off to get an index from zero; a 0 would
    // turn into a huge index.
    int opensAfterOffers;
    // A reference to a function, so an entry cannot go without a builder.
    CareerPanelBase& (*buildPanel)(SceneObject& page);
};

std::array<Tab, 3> Tabs() {
    const OfferTables& offers = GetOfferTables();
    constexpr Tone Teal{Rgb(0x1fc7b4), Rgb(0x0d8088)};
    return {{{CareerTabType::Transfer, "Transfer", Tones::Blue, CareerArt::Transfer, CareerArt::TransferSheet,
              "Sign for a team in a higher league", offers.transferTabOffers, BuildTransferPanel},
             {CareerTabType::Team, "Team", Tones::Purple, CareerArt::Badge, CareerArt::TeamSheet,
              "Make your team stronger", offers.teamTabOffers, BuildTeamPanel},
             {CareerTabType::Manager, "Manager", Teal, CareerArt::Briefcase, CareerArt::ManagerSheet,
              "Your manager haggles prices down", offers.managerTabOffers, BuildManagerPanel}}};
}

CareerViewOpener& AddOpenButton(SceneObject& startScreen) {
    const ButtonParts parts =
        AddButton(startScreen, "CareerOpen", Place::TopLeft(54, 328, 84, 86), Tones::Purple, "Career");
    SetPlace(parts.label.Object(), Place::BottomRow(15, 24, 4));
    parts.label.style.size = 19;
    AddImage(parts.face, "Badge", Place::Top(0, 29, 50, 50), CareerSprite(CareerArt::Badge));
    parts.object.SetActive(false);
    return parts.object.Add<CareerViewOpener>();
}

/// Returns the close button.
CareerViewOpener& AddHeader(SceneObject& window) {
    AddText(window, "Title", Place::TopLeft(122, 50, 200, 56), "Career", Outlined(44).Left());

    SceneObject& purse = AddPill(window, "Coins", Place::TopRight(174, 50, 160, 46), Tones::Navy.face).Object();
    AddIcon(purse, Icon::Coin, Place::Left(25, 0, 36, 36));
    purse.Add<CoinBalanceLabel>().text =
        AddText(purse, "Count", Place::Fill(48, 0, 16, 0), "", Plain(26, Colors::White).Right());

    SceneObject& close =
        AddIconButton(window, "CareerClose", Place::TopRight(46, 52, 60, 62), Tones::Red, Icon::Close).object;
    auto& closer = close.Add<CareerViewOpener>();
    // Opening and closing use the same component; this type is what sets the two apart, since the
    // open button keeps the default.
    closer.buttonType = CareerViewOpener::CareerButtonType::Close;
    return closer;
}

CareerTabButton& AddTabButton(SceneObject& strip, const Tab& tab) {
    // The type numbered 1 sits in the middle and its neighbours 0 and 2 at -174 and 174. With
    // buttons 168 wide, that leaves a gap of 6.
    const float x = 174 * (static_cast<float>(tab.type) - 1);
    const ButtonParts parts = AddButton(strip, tab.title + "Tab", Place::Center(x, 0, 168, 66), Tones::Navy);
    auto& button = parts.object.Add<CareerTabButton>();
    button.tabType = tab.type;
    button.tappedMarker = AddRaisedPlate(parts.face, "Marker", Place::Fill(0, -6, 0, 0), tab.tone, 20);
    AddImage(parts.face, "Icon", Place::Left(30, 0, 40, 40), CareerSprite(tab.icon));
    AddText(parts.face, "Title", Place::Fill(52, 2, 10, 2), tab.title, Outlined(24));
    return button;
}

// Glow, prize and lock are children of the text, so hiding the notice takes them along. The lock,
// centred at (72, 122), overlaps the lower right corner of the prize, which ends at 95 to the
// right and 101 at the bottom.
UiText& AddLockNotice(SceneObject& page, const Tab& tab) {
    UiText& notice = AddText(page, "LockNotice", Place::Center(0, -90, 420, 90), "", Outlined(30));
    AddGlow(notice.Object(), Place::Center(0, 190, 360, 360), Colors::White.WithAlpha(0.45f));
    AddImage(notice.Object(), "Prize", Place::Center(0, 196, 190, 190), CareerSprite(tab.icon));
    AddIcon(notice.Object(), Icon::Lock, Place::Center(72, 122, 104, 104));
    return notice;
}

std::string LockedExplanation(const Tab& tab) {
    // Offers count from one and leagues from zero: a tab that opens after 3 offers names the
    // league at index 2.
    const LeagueData& league = GetLeagueTables().leagues.at(static_cast<std::size_t>(tab.opensAfterOffers - 1));
    return "Unlocks when you join the\n<color=#ffd43b>" + league.name + "</color>";
}

}  // namespace

void BuildCareerView(SceneObject& canvas, SceneObject& startScreen) {
    SceneObject& root = AddPanel(canvas, "CareerView");
    auto& view = root.Add<CareerView>();
    view.careerViewOpen = AddOpenButton(startScreen);
    view.blackBackGround = AddBackdrop(root, Palette::Dim.WithAlpha(1)).Object();

    SceneObject& window = AddPanel(root, "Window");
    // Only the window keeps to the safe area. The backdrop hangs from the root and is not held in
    // by it.
    window.Add<Tamvel::Utils::SafeArea>();
    view.mainBackGround = window;
    view.careerViewClose = AddHeader(window);
    SceneObject& strip = AddPanel(window, "Tabs", Place::TopRow(128, 66));
    view.careerTabs = strip.Add<CareerTabs>();

    // The sheet and the explanation line exist once. Each panel below gets a reference to both,
    // with the sprite and the text of its own tab to put there.
    Image& sheet = AddImage(window, "Sheet", Place::Fill(10, 36, 10, 170), CareerSprite(CareerArt::TransferSheet));
    UiText& explanation = AddText(sheet.Object(), "Explanation", Place::TopRow(33, 34, 24), "", Outlined(23));
    view.careerPanelCollection = sheet.Object().Add<CareerPanelCollection>();

    for (const Tab& tab : Tabs()) {
        view.careerTabs->tabButtons.emplace_back(AddTabButton(strip, tab));

        // The pages share one rectangle. Its top inset of 60 clears the explanation line, which
        // lies between 16 and 50 below the sheet's edge.
        SceneObject& page = AddPanel(sheet.Object(), tab.title + "Panel", Place::Fill(14, 14, 14, 60));
        CareerPanelBase& panel = tab.buildPanel(page);
        panel.tabType = tab.type;
        panel.accessibleLeagueIndex = tab.opensAfterOffers;
        panel.productExplanation = tab.explanation;
        panel.lockedExplanation = LockedExplanation(tab);
        panel.productBackGround = CareerSprite(tab.sheet);
        panel.lockedText = AddLockNotice(page, tab);
        panel.explanation = explanation;
        panel.backGround = sheet;
        view.careerPanelCollection->careerPanels.emplace_back(panel);
    }

    // Added last so that it covers header, tabs and sheet, and clear so that it does not change
    // their look.
    view.closingShield = AddBackdrop(window, Colors::Clear).Object();
    view.closingShield->SetActive(false);
    // The root stays active, since it carries the CareerView; only the parts under it are hidden.
    view.blackBackGround->SetActive(false);
    window.SetActive(false);
}
