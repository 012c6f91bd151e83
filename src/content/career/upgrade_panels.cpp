// The Team and the Manager tab: five cards each, sharing the height of the page.

#include "content/career/career_screens.h"
#include "content/career/career_tables.h"
#include "content/career/career_widgets.h"
#include "engine/core/log.h"
#include "progression/career/panels/career_panels.h"
#include "progression/upgrades/discount_button.h"
#include "progression/upgrades/team_upgrades.h"

namespace {

// AddUpgradeCard cuts the list into this many slots, so a page must not hold more cards: a sixth
// would have its middle at -0.1, below the list.
constexpr float CardCount = 5;

struct CardLook {
    std::string title;
    std::string caption;
    Tone tone;
    SpritePtr icon;
    /// Written over the icon.
    std::string mark = {};
};

// What the caller still needs from a finished card: the object to put the upgrade on, the tile for
// extra marks and the value text, which starts empty.
struct CardParts {
    SceneObject& object;
    SceneObject& tile;
    UiText& value;
};

/// The next card of `list`, whose buy button takes the name of the class that will drive it.
CardParts AddUpgradeCard(SceneObject& list, const std::string& className, const CardLook& look) {
    // On a taller screen the cards grow by most of the extra room, and the gaps by the rest.
    constexpr float Reach = 0.38f / CardCount;
    // The number of children already in the list picks the slot, so cards stack downwards in the
    // order of the calls, and nothing else may be added to the list. The first card has its middle
    // at 1 - 0.5 / 5 = 0.9 of the height, the third at 0.5.
    const float middle = 1 - (static_cast<float>(list.Children().size()) + 0.5f) / CardCount;
    // The anchors of the first card run from 0.824 to 0.976, which is 0.152 out of its fifth of
    // 0.2; a fixed 19 units of height come on top.
    const Place slot{{0, middle - Reach}, {1, middle + Reach}, {0, 0}, {0, 19}};
    SceneObject& card = AddCard(list, className + "Card", slot, Tones::White, 22);

    SceneObject& tile = AddRaisedPlate(card, "Tile", Place::Left(55, 3, 84, 84), look.tone, 20);
    AddImage(tile, "Icon", Place::Center(0, 3, 64, 64), look.icon);
    if (!look.mark.empty()) AddText(tile, "Mark", Place::Center(0, -3, 40, 34), look.mark, Outlined(26));

    AddText(card, "Title", Place::Left(216, 31, 212, 30), look.title, Plain(25).Left());
    AddText(card, "Caption", Place::Left(216, 6, 212, 22), look.caption, Plain(16, Palette::SoftInk).Left());
    UiText& value = AddText(card, "Value", Place::Left(216, -22, 212, 32), "", Plain(27, look.tone.lip).Left());
    // The card gets its BuyButtonView here, before AddTeamCard or AddDiscountCard puts the upgrade
    // on the same object.
    AddBuyButton(card, className, Place::Right(88, 3, 150, 64));
    return {card, tile, value};
}

struct PageParts {
    SceneObject& content;
    Image& emblem;
    UiText& heading;
    SceneObject& list;
};

PageParts AddPageContent(SceneObject& page, CareerArt emblem, std::string heading) {
    // Heading and cards hang from this one child and not from the page, so they can be hidden
    // together while the lock notice, which is added to the page itself, stays in view.
    SceneObject& content = AddPanel(page, "Content");
    SceneObject& plate = AddPlate(content, "Heading", Place::TopRow(42, 76), Palette::Glass, 22).Object();
    // Braces run their parts from left to right, so the children are created in the order written.
    // The cards start 90 below the top, clear of the heading plate, which ends at 80.
    return {content, AddImage(plate, "Emblem", Place::Left(55, 0, 86, 92), CareerSprite(emblem)),
            AddText(plate, "Name", Place::Fill(110, 8, 20, 8), std::move(heading), Outlined(34, Palette::Gold).Left()),
            AddPanel(content, "Cards", Place::Fill(0, -2, 0, 90))};
}

// Works for any class with a `priceList` and a `statText`. The class name also names the card and
// its button, so two cards of one class, such as the shooters, share their names.
template <class Upgrade>
Upgrade& AddTeamCard(SceneObject& list, const TeamUpgradeTables::Prices& prices, const CardLook& look) {
    const CardParts card = AddUpgradeCard(list, TypeName(typeid(Upgrade)), look);
    auto& upgrade = card.object.Add<Upgrade>();
    upgrade.priceList = prices;
    upgrade.statText = card.value;
    return upgrade;
}

ShooterPowerUpgrade& AddShooterCard(SceneObject& list, int shooterIndex, const TeamUpgradeTables::Prices& prices,
                                    const std::string& title, Tone tone) {
    // The index counts from zero and the mark from one: the card for shooter 1 shows a "2" over
    // its jersey.
    const CardLook look{title, "Power added to each ball", tone, IconSprite(Icon::Jersey),
                        std::to_string(shooterIndex + 1)};
    auto& upgrade = AddTeamCard<ShooterPowerUpgrade>(list, prices, look);
    upgrade.shooterIndex = shooterIndex;
    // The limit is the same for each shooter; only the prices come from the caller.
    upgrade.maxPower = GetTeamUpgradeTables().maxPower;
    return upgrade;
}

// Unlike AddTeamCard, it sets no price list, and the card's value line shows the discount ratio.
// The class must be a kind of DiscountButton, since the caller gets it back as one.
template <class TrackButton>
Ref<DiscountButton> AddDiscountCard(SceneObject& list, const CardLook& look) {
    const CardParts card = AddUpgradeCard(list, TypeName(typeid(TrackButton)), look);
    AddImage(card.tile, "Tag", Place::BottomRight(10, 14, 40, 40), CareerSprite(CareerArt::Tag));
    auto& button = card.object.Add<TrackButton>();
    button.discountRatioText = card.value;
    return button;
}

}  // namespace

CareerPanelBase& BuildTeamPanel(SceneObject& page) {
    const TeamUpgradeTables& tables = GetTeamUpgradeTables();
    auto& panel = page.Add<TeamPanel>();
    // The heading is left empty and the badge is only a first picture, because the panel gets
    // references to both as its team's name and image.
    const PageParts parts = AddPageContent(page, CareerArt::Badge, "");
    panel.contentObject = parts.content;
    panel.teamImage = parts.emblem;
    panel.teamText = parts.heading;

    SceneObject& list = parts.list;
    panel.standingUpgrade = AddTeamCard<StandingUpgrade>(
        list, tables.standingPrices,
        {"Standing", "Your place in the league", Tones::Blue, CareerSprite(CareerArt::Podium)});
    // Set after AddTeamCard, which fills only the fields that the upgrade classes have in common.
    panel.standingUpgrade->standingUpgradeValue = tables.standingPlaces;
    panel.standingUpgrade->minStanding = tables.minStanding;

    panel.successUpgrade = AddTeamCard<SuccessUpgrade>(
        list, tables.successPrices,
        {"Success", "Climb more at each finish", Tones::Green, CareerSprite(CareerArt::Growth)});
    panel.successUpgrade->successUpgradeValue = tables.successStep;

    panel.secondShooterPowerUpgrade =
        AddShooterCard(list, 1, tables.secondShooterPrices, "Second Shooter", Tones::Orange);
    panel.thirdShooterPowerUpgrade = AddShooterCard(list, 2, tables.thirdShooterPrices, "Third Shooter", Tones::Red);

    panel.threePointUpgrade = AddTeamCard<ThreePointUpgrade>(
        list, tables.threePointPrices,
        {"Three Points", "Chance of a triple, in %", Tones::Purple, CareerSprite(CareerArt::Hoop)});
    panel.threePointUpgrade->maxUpgradeValue = tables.maxThreePoints;
    return panel;
}

CareerPanelBase& BuildManagerPanel(SceneObject& page) {
    auto& panel = page.Add<ManagerPanel>();
    // This heading is fixed, so the panel gets no reference to it or to the emblem.
    const PageParts parts = AddPageContent(page, CareerArt::Briefcase, "Front Office");
    panel.contentObject = parts.content;

    SceneObject& list = parts.list;
    // The cards are created while this list is evaluated. Braces guarantee the order from left to
    // right, which AddUpgradeCard needs to give each card its slot; the arguments of an ordinary
    // call would have no such order.
    panel.discountButtons = {
        AddDiscountCard<BallsButtonCostDiscountButton>(
            list, {"Ball Discount", "Off ball upgrades", Tones::Blue, IconSprite(Icon::Basketball)}),
        AddDiscountCard<EvolveButtonCostDiscountButton>(
            list, {"Evolve Discount", "Off evolve upgrades", Tones::Purple, IconSprite(Icon::Jersey)}),
        AddDiscountCard<IncomeButtonCostDiscountButton>(
            list, {"Income Discount", "Off income upgrades", Tones::Green, IconSprite(Icon::Coin)}),
        AddDiscountCard<TeamCostDiscountButton>(
            list, {"Team Discount", "Off the Team tab's cards", Tones::Red, CareerSprite(CareerArt::Badge)}),
        AddDiscountCard<TransferCostDiscountButton>(
            list, {"Transfer Discount", "Off every transfer fee", Tones::Orange, CareerSprite(CareerArt::Transfer)})};
    return panel;
}
