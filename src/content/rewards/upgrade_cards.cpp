/*
 * Builds the player's money and the row of three upgrade cards on the start screen. `BuildEconomy`
 * loads the economy table and gives the income list to the transaction controller and a price list
 * to each card. `AddUpgradeCard` puts a card together from two buttons, the body and a free tab
 * behind it, and wires their texts and icons into the card component. The start screen and the
 * squad with its ball car must exist first; the row is noted in `parts` for the tutorial, which
 * the HUD sets up later.
 */
#include "content/rewards/economy_table.h"
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/widgets.h"
#include "engine/graphics/particle_effect.h"
#include "engine/scene/scene.h"
#include "gameplay/game_manager.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "progression/economy/transaction_controller.h"
#include "progression/upgrades/incremental_button.h"
#include "progression/upgrades/incremental_controller.h"

namespace {

constexpr float CardWidth = 164;
constexpr float CardHeight = 170;
// Leaves a gap of 10 between cards of 164, so the three of them span 2 * 174 + 164 = 512.
constexpr float CardPitch = 174;
constexpr float RowBottom = 36;
// 250 - 36 = 214. A card fills the lower 170, and the 44 above it are what shows of the free tab.
constexpr float RowHeight = UpgradeCardsTop - RowBottom;

struct CardLook {
    std::string name;
    std::string title;
    Icon icon;
    Tone tone;
    // From the middle of the row to the middle of the card; negative is to the left.
    float x;
};

void AddPriceTag(IncrementalButton& card, SceneObject& face) {
    SceneObject& pill = AddPill(face, "Price", Place::BottomRow(27, 36, 12), Palette::Ink.WithAlpha(0.5f)).Object();
    card.priceText = AddText(pill, "Amount", Place::Fill(40, 0, 12, 0), "", Plain(25, Colors::White));
    AddIcon(pill, Icon::Coin, Place::Left(20, 0, 28, 28));
    // Lies over the same stretch of the pill as the amount, so only one of the two can be read at
    // a time. The card gets the object rather than the text, since the words are fixed and it only
    // has to be switched on and off.
    card.priceNotEnough =
        AddText(pill, "NotEnough", Place::Fill(38, 0, 8, 0), "Not enough", Plain(17, Rgb(0xffc2cb))).Object();
}

/// The tab stands behind the card, so only its upper part shows.
void AddFreeTab(IncrementalButton& card, const ButtonParts& tab) {
    constexpr float Ticket = 34, TicketX = 23;
    card.topSideButton = tab.button;
    card.topTitle = tab.label;
    tab.label.style.size = 22;
    // Right of the longest balance, with a gap, so that a big one never runs into "SKIP IT".
    SetPlace(tab.label.Object(), Place::Fill(TicketX + SkipItCountReach(Ticket) + 5, 22, 4, 6));
    // The video icon and the ticket badge nearly coincide, so they are meant to show one at a
    // time; the card holds both.
    card.rewardedVideoIcon = AddVideoIcon(tab.face, Place::TopLeft(28, 23, 34, 34));
    card.skipItUiEntity = AddSkipItBadge(tab.face, Place::TopLeft(TicketX, 20, Ticket, Ticket));
}

template <class Card>
Card& AddUpgradeCard(SceneObject& row, const CardLook& look, std::shared_ptr<const FloatListSo> prices) {
    // The tab is added before the body so that the body covers its foot. The tab reaches 68 down
    // from the top of the row and the body begins at 214 - 170 = 44, which hides the last 24.
    const auto tab =
        AddButton(row, look.name + "Free", Place::Top(look.x, 34, CardWidth - 24, 68), Tones::Yellow, "FREE");
    const auto body =
        AddButton(row, look.name, Place::Bottom(look.x, CardHeight / 2, CardWidth, CardHeight), look.tone, look.title);
    body.label.style.size = 25;
    SetPlace(body.label.Object(), Place::TopRow(21, 32, 10));
    AddGlow(body.face, Place::Top(0, 63, 110, 90), Colors::White.WithAlpha(0.55f));
    AddIcon(body.face, look.icon, Place::Top(0, 63, 54, 54));

    // The card component sits on the body's own object, beside its button; the tab is a separate
    // object that the card reaches through `topSideButton`.
    auto& card = body.object.Add<Card>();
    card.incrementalPriceList = std::move(prices);
    // A little to the left, since the text begins with a blank.
    card.levelText = AddText(body.face, "Level", Place::Top(-2, 103, CardWidth - 20, 26), "", Outlined(20));
    AddPriceTag(card, body.face);
    AddFreeTab(card, tab);
    // A child of the row and added after both buttons, so it lies over them. It spans 27 to 81
    // from the card's middle, within the half width of 82, so the next card does not cover it.
    card.upgradeTutorial = AddTutorialHand(row, Place::Bottom(look.x + 54, 113, 54, 54));
    return card;
}

/// A burst of stars over each ball of the car, from its back to its front.
std::vector<Ref<ParticleEffect>> AddBallParticles(SceneObject& car) {
    std::vector<Ref<ParticleEffect>> effects;
    // The offsets are 0.8 apart, one for each ball. The list keeps this order, so its first effect
    // belongs to the ball at the back.
    for (const float z : {-1.2f, -0.4f, 0.4f, 1.2f}) {
        auto& sparkle = car.AddChild("BallUpgradeSparkle", {0, 1.6f, z}).Add<ParticleEffect>();
        sparkle.sprite = IconSprite(Icon::Star);
        sparkle.burst = 6;
        sparkle.size = {0.3f, 0.55f};
        sparkle.spread = 70;
        sparkle.speed = {2.5f, 5};
        sparkle.gravity = 6;
        sparkle.spin = {-240, 240};
        effects.emplace_back(sparkle);
    }
    return effects;
}

}  // namespace

void BuildEconomy(GameSceneParts& parts) {
    const auto table = LoadEconomyTable();
    SceneObject& economy = parts.scene.Add("Economy");

    auto& transactions = economy.Add<TransactionController>();
    transactions.levelEndMoneyList = table->income;
    parts.gameManager.transactionController = transactions;

    // The middle lies at 36 + 214 / 2 = 143, so the row reaches from 36 to 250, which is
    // `UpgradeCardsTop`.
    SceneObject& row =
        AddPanel(*parts.startScreen, "UpgradeButtons", Place::BottomRow(RowBottom + RowHeight / 2, RowHeight));
    parts.upgradeButtons = row;

    auto& upgrades = economy.Add<IncrementalController>();
    upgrades.ballUpgradeButton = AddUpgradeCard<BallUpgradeButton>(
        row, {"BallUpgrade", "Ball", Icon::Basketball, Tones::Blue, -CardPitch}, table->ballPrices);
    upgrades.characterUpgradeButton = AddUpgradeCard<CharacterUpgradeButton>(
        row, {"CharacterUpgrade", "Evolve", Icon::Jersey, Tones::Purple, 0}, table->evolvePrices);
    upgrades.incomeButton = AddUpgradeCard<IncomeButton>(
        row, {"IncomeUpgrade", "Income", Icon::Cash, Tones::Green, CardPitch}, table->incomePrices);
    // Looks the car up among the squad's children, so `BuildSquad` has to run before this.
    upgrades.ballParticles = AddBallParticles(parts.squad->GetInChildren<BallCarEntity>()->Object());
    upgrades.ballParticleDuration = 0.08f;
    parts.gameManager.incrementalController = upgrades;
}
