/*
 * Turns career art into sprites and builds the buy button that the career cards share. The enum's
 * number picks the file name, and AddBuyButton lays a button and a "MAX" plate on the same spot,
 * then hands both to one BuyButtonView.
 */
#include "content/career/career_widgets.h"

#include <array>

#include "progression/upgrades/buy_button_view.h"

namespace {

// Must follow the order of CareerArt entry for entry, with the sheets last, since CareerSprite
// gives a border to everything from TransferSheet on.
constexpr std::array SpriteNames{"badge",     "podium", "growth",         "hoop",       "transfer",
                                 "briefcase", "tag",    "sheet_transfer", "sheet_team", "sheet_manager"};

}  // namespace

SpritePtr CareerSprite(CareerArt art) {
    const Vec4 border(art >= CareerArt::TransferSheet ? 32 : 0);
    return LoadSprite(std::string("career/") + SpriteNames.at(static_cast<std::size_t>(art)), border);
}

void LoadCareerSprites() {
    for (std::size_t art = 0; art < SpriteNames.size(); ++art) CareerSprite(static_cast<CareerArt>(art));
}

void AddBuyButton(SceneObject& card, std::string name, const Place& place) {
    constexpr float Mark = 32, MarkX = 26;
    const ButtonParts parts = AddButton(card, std::move(name), place, Tones::Green);
    // Beyond the longest skip-it balance, with a gap.
    SetPlace(parts.label.Object(), Place::Fill(MarkX + SkipItCountReach(Mark) + 5, 2, 8, 2));
    parts.label.style.size = 24;
    const Place mark = Place::Left(MarkX, 0, Mark, Mark);

    // A child of the card and not of the button, so it can show while the button's object is
    // hidden.
    SceneObject& maximum = AddPlate(card, "Max", place, Palette::Pale, 18).Object();
    AddIcon(maximum, Icon::Star, mark);
    AddText(maximum, "Label", Place::Fill(44, 2, 14, 2), "MAX", Plain(26, Palette::SoftInk));
    maximum.SetActive(false);

    auto& view = card.Add<BuyButtonView>();
    view.adButton = parts.button;
    view.buttonText = parts.label;
    // Badge, video icon and coin share one place, so two shown at once would overlap.
    view.skipItUiEntity = AddSkipItBadge(parts.face, mark);
    view.clapperIcon = AddVideoIcon(parts.face, mark);
    view.moneyIcon = AddIcon(parts.face, Icon::Coin, mark);
    view.buttonsGO = parts.object;
    view.maxTextGO = maximum;
    view.paints = {{parts.faceImage, Tones::Green.face, Tones::Yellow.face},
                   {parts.lipImage, Tones::Green.lip, Tones::Yellow.lip}};
}
