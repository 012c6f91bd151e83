/*
 * Builds the reward offers on the start screen and connects them to their controllers. Ball and
 * shooter offers share one tile and one price corner, and add their own component, picture and
 * text on top. The controllers live on a separate object; BuildRewardButtons creates them and
 * passes them to the game manager.
 */
#include "content/rewards/economy_table.h"
#include "content/rewards/reward_builders.h"
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/widgets.h"
#include "gameplay/game_manager.h"
#include "screens/rewards/ball_reward_button_controller.h"
#include "screens/rewards/character_count_reward_button_controller.h"
#include "screens/rewards/reward_buttons.h"

namespace {

constexpr float Width = 84;
constexpr float Height = 98;

/// A yellow tile with its caption at the bottom.
ButtonParts AddOfferTile(SceneObject& parent, std::string name, const Place& place, std::string caption) {
    const auto tile = AddButton(parent, std::move(name), place, Tones::Yellow, std::move(caption));
    tile.label.style.size = 19;
    SetPlace(tile.label.Object(), Place::BottomRow(15, 24, 5));
    // The animation runs on the whole button object, so everything added to its face later moves
    // with it.
    AddAttention(tile.object, SequenceType::Rotating, 4, 2.4f);
    return tile;
}

// Fills the fields that both kinds of offer share. Video icon and skip badge occupy the same
// corner, and the offer holds a reference to each.
void AddPriceCorner(RewardButton& offer, const ButtonParts& tile) {
    const Place corner = Place::TopRight(0, 0, 34, 34);
    offer.button = tile.button;
    offer.clapper = AddVideoIcon(tile.face, corner);
    offer.skipItUiEntity = AddSkipItBadge(tile.face, corner);
}

BallRewardButton& AddBallButton(SceneObject& parent, std::string name, const Place& place) {
    const auto tile = AddOfferTile(parent, std::move(name), place, "+2 Balls");
    auto& offer = tile.object.Add<BallRewardButton>();
    SceneObject& ball = AddIcon(tile.face, Icon::Basketball, Place::Top(0, 36, 58, 58)).Object();
    // A child of the ball's icon, not of the tile, so the number stays centred on the ball
    // wherever that is placed.
    offer.ballValueText = AddText(ball, "Value", Place::Center(0, 0, 66, 34), "", Outlined(26));
    AddPriceCorner(offer, tile);
    return offer;
}

void AddShooterButton(SceneObject& parent, const Place& place) {
    const auto tile = AddOfferTile(parent, "ShooterReward", place, "Double");
    auto& offer = tile.object.Add<CharacterCountRewardButton>();
    offer.doubleCharacterSprite = DoubleShooterSprite();
    offer.tripleCharacterSprite = TripleShooterSprite();
    // Starts with the double picture, matching the caption "Double". The offer holds both sprites,
    // the image and the label, which is all it needs to present the triple one instead.
    offer.image = AddImage(tile.face, "Shooters", Place::Top(0, 36, 78, 62), offer.doubleCharacterSprite);
    offer.text = tile.label;
    AddPriceCorner(offer, tile);
}

}  // namespace

// The start screen must already exist, as its pointer is dereferenced at once.
void BuildRewardButtons(GameSceneParts& parts, SceneObject& controllers) {
    SceneObject& screen = *parts.startScreen;

    auto& balls = controllers.Add<BallRewardButtonController>();
    balls.addBallPower = LoadEconomyTable()->rewardBallPower;
    // Centred at 442, with the shooter tile at 560 in the same column: tiles 98 high leave a gap
    // of 20.
    balls.sideBallRewardButton = AddBallButton(screen, "SideBallReward", Place::TopLeft(54, 442, Width, Height));
    // Beside the car, which stands at the same share of the screen's height at every shape, and clear of the stats
    // panel above the squad.
    balls.ballCarBallRewardButton =
        AddBallButton(screen, "BallCarReward", Place::At({0.5f, 0.43f}, {-150, 0}, {Width, Height}));
    parts.gameManager.ballRewardButtController = balls;

    AddShooterButton(screen, Place::TopLeft(54, 560, Width, Height));
    parts.gameManager.characterCountRewardButtonController = controllers.Add<CharacterCountRewardButtonController>();
}
