/*
 * Builds the popup in which the player picks one of two teams. AddTeamCard lays out both cards
 * alike, and its isRewarded flag adds the sunburst, the yellow button and the marks for a video or
 * a skip-it. Names, stats and the league are left empty here, and the popup starts hidden.
 */
#include "content/career/career_screens.h"
#include "content/career/career_widgets.h"
#include "progression/career/team_selection_card.h"
#include "progression/career/team_selection_popup.h"

namespace {

// The caption also names the row's object, and `y` is the row's middle, measured from the card's
// top.
UiText& AddStat(SceneObject& card, const std::string& caption, float y, Color color) {
    SceneObject& row = AddRow(card, caption, Place::TopRow(y, 48, 12)).Object();
    AddText(row, "Caption", Place::Left(52, 0, 80, 30), caption, Plain(18, Palette::SoftInk).Left());
    return AddText(row, "Value", Place::Fill(92, 4, 12, 4), "", Plain(22, color).Right());
}

TeamSelectionCard& AddTeamCard(SceneObject& window, const std::string& name, float x, bool isRewarded) {
    SceneObject& object = AddCard(window, name + "Card", Place::Center(x, -90, 248, 530));
    auto& card = object.Add<TeamSelectionCard>();
    card.isRewardedCard = isRewarded;

    const Place crest = Place::Top(0, 108, 162, 174);
    // Shares its middle with the crest and is added first, so its rays show around the crest and
    // not over it.
    if (isRewarded) AddSunburst(object, Place::Top(0, 108, 236, 236));
    card.icon = AddImage(object, "Crest", crest, CareerSprite(CareerArt::Badge));
    card.nameText = AddText(object, "Name", Place::TopRow(222, 38, 12), "", Plain(28));
    // The stat rows are 48 high and 55 apart, which leaves 7 between them.
    card.standingText = AddStat(object, "Standing", 278, Palette::Ink);
    card.successText = AddStat(object, "Success", 333, Tones::Green.lip);
    card.incomeText = AddStat(object, "Income", 388, Tones::Green.lip);

    const Tone tone = isRewarded ? Tones::Yellow : Tones::Green;
    const ButtonParts select = AddButton(object, name, Place::BottomRow(60, 76, 16), tone, "Select");
    card.selectButton = select.button;
    // It cannot be pressed only while the window scales, where grey would be a flicker.
    select.button.colors.disabled = Colors::White;
    select.button.SetInteractable(false);
    if (isRewarded) {
        // The mark covers 21 to 63 from the left edge, so the label moves over to start beside it.
        SetPlace(select.label.Object(), Place::Fill(62, 2, 14, 2));
        const Place mark = Place::Left(42, 0, 42, 42);
        card.skipItEntity = AddSkipItBadge(select.face, mark);
        card.clapperImage = AddVideoIcon(select.face, mark);
        // It has the same place as the skip-it badge, so it starts hidden to keep the two from
        // overlapping.
        card.clapperImage->Object().SetActive(false);
    }
    return card;
}

}  // namespace

TeamSelectionPopup& BuildTeamSelectionPopup(SceneObject& canvas) {
    SceneObject& root = AddPanel(canvas, "TeamSelectionPopup");
    // Switched off before anything is added, so the popup never shows half built.
    root.SetActive(false);
    // The ball rain brings the stage, which has to stand behind its balls.
    AddBackdrop(root, Colors::Clear);
    SceneObject& window = AddPanel(root, "Window");

    auto& popup = root.Add<TeamSelectionPopup>();
    popup.windowParent = window;
    AddIcon(window, Icon::Trophy, Place::Center(0, 402, 84, 84));
    popup.completedTitleText =
        AddText(window, "Title", Place::Center(0, 334, 504, 60), "", Outlined(46, Palette::Gold));
    AddText(window, "Prompt", Place::Center(0, 285, 480, 32), "Choose your team in the", Outlined(24));
    popup.targetLeagueText = AddRibbon(window, "League", Place::Center(0, 230, 340, 62), "");
    // Cards 248 wide, centred at -130 and 130, leave a gap of 12 in the middle.
    popup.firstTeamCard = AddTeamCard(window, "FirstTeam", -130, false);
    popup.secondTeamCard = AddTeamCard(window, "SecondTeam", 130, true);
    return popup;
}
