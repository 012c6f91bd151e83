/*
 * Builds the reward popups and the new-character popup on the reward canvas, each closed, and
 * stores them in the controllers that refer to them. Offers grow in layers: `AddOffer` makes what
 * they share, namely the window, its two answer buttons, the popup and its view. `AddItemOffer`
 * then adds one picture and `AddCapacityOffer` a pair of tiers. `BuildRewardPopups` takes the
 * canvas and the team popup from `parts`, so both must be there already; `BuildNewCharacterPopup`
 * needs the canvas and the game manager's finish controller.
 */
#include "content/rewards/prize_window.h"
#include "content/rewards/reward_builders.h"
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/stage.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/game_manager.h"
#include "screens/results/new_character_popup.h"
#include "screens/rewards/reward_popups.h"
#include "screens/rewards/rewarded_popup_controller.h"
#include "screens/rewards/rewarded_popup_view.h"

namespace {

// What `AddOffer` hands back, so that a more special builder can go on filling in the same popup.
// It refers to components on the popup's root and does not own them.
template <class Popup, class View>
struct OfferParts {
    Popup& popup;
    View& view;
    PrizeWindow prize;
};

// The root is switched off before the caller adds anything to it, so a half-built popup is never
// on show.
SceneObject& AddClosedPopup(SceneObject& canvas, std::string name) {
    SceneObject& root = AddPanel(canvas, std::move(name));
    root.SetActive(false);
    return root;
}

void AddAnswerButtons(RewardPopup& popup, RewardedPopupView& view, SceneObject& window) {
    const auto claim = AddButton(window, "Claim", PrizeWindow::ClaimPlace(), Tones::Yellow, "FREE");
    // The icon at `price` is 60 wide with its middle at 68, so it ends at 98. The label starts at
    // 100 to clear it.
    SetPlace(claim.label.Object(), Place::Fill(100, 0, 36, 0));
    const Place price = Place::Left(68, 0, 60, 60);
    popup.freeText = claim.label;
    // The video icon and the ticket badge take the same place and would cover each other if both
    // showed, so the popup gets a reference to each.
    popup.clapperImage = AddVideoIcon(claim.face, price);
    popup.skipItUiEntity = AddSkipItBadge(claim.face, price);

    view.claimButton = claim.button;
    view.rejectButton = AddTextButton(window, "Reject", PrizeWindow::RejectPlace(), "No thanks", Outlined(26)).button;
    // They are only ever off while the window scales, where greying would be a flicker.
    view.claimButton->colors.disabled = view.rejectButton->colors.disabled = Colors::White;
}

template <class Popup, class View>
OfferParts<Popup, View> AddOffer(SceneObject& canvas, const PrizeLook& look) {
    // The title doubles as the name of the scene object.
    SceneObject& root = AddClosedPopup(canvas, look.title);
    // The ball rain brings the stage, which has to stand behind its balls.
    AddBackdrop(root, Colors::Clear);
    // Braced initialisers run from left to right, so the popup and its view are on the root before
    // the window is added.
    OfferParts<Popup, View> offer{root.Add<Popup>(), root.Add<View>(), AddPrizeWindow(root, look)};
    offer.view.windowParent = offer.prize.window;
    AddAnswerButtons(offer.popup, offer.view, offer.prize.window);
    return offer;
}

// For offers with a single picture. No sprite is set here, unlike in `AddDoubleShooterOffer`,
// where the picture is fixed.
template <class Popup>
OfferParts<Popup, NewItemPopupView> AddItemOffer(SceneObject& canvas, const PrizeLook& look) {
    auto offer = AddOffer<Popup, NewItemPopupView>(canvas, look);
    offer.view.image = AddPrizePicture(offer.prize.stage);
    return offer;
}

// The box follows from the font size: at 40 it is 80 by 40 and sits 6 off the picture's middle. As
// a child of the picture, the tag moves and scales with it.
UiText& AddCapacityTag(Image& picture, float size) {
    UiText& tag =
        AddText(picture.Object(), "Capacity", Place::Center(0, size * 0.15f, size * 2, size), "", Outlined(size));
    tag.style.outline = 0.18f;
    return tag;
}

/// The present tier on the left, and the next, larger, on the right.
template <class Popup>
Popup& AddCapacityOffer(SceneObject& canvas, const PrizeLook& look) {
    // `popup` and `view` name references, so writing through them changes the real components
    // although the bundle is const, and `popup` can be returned after the bundle is gone.
    const auto [popup, view, prize] = AddOffer<Popup, BoostPopupView>(canvas, look);
    SceneObject& stage = prize.stage;
    view.targetImage = AddPrizePicture(stage, Place::Center(102, 24, 176, 176));
    view.currentImage = AddImage(stage, "Current", Place::Center(-128, 14, 124, 124));
    view.currentImage->preserveAspect = true;
    // The pictures span -190 to -66 and 14 to 190. The middle of the gap between them is -26, and
    // its 80 units hold the arrow of 48.
    AddIcon(stage, Icon::Arrow, Place::Center(-26, 14, 48, 48), Palette::Gold);

    popup.currentCapacityText = AddCapacityTag(*view.currentImage, 40);
    popup.targetCapacityText = AddCapacityTag(*view.targetImage, 58);
    view.currentLevelText = AddText(stage, "CurrentLevel", Place::Center(-128, -96, 140, 36), "", Outlined(24));
    view.targetLevelText =
        AddText(stage, "TargetLevel", Place::Center(102, -96, 180, 40), "", Outlined(32, Palette::Gold));
    return popup;
}

EvolveRewardPopup& AddEvolveOffer(SceneObject& canvas) {
    const auto offer = AddItemOffer<EvolveRewardPopup>(canvas, {.title = "Evolve", .tone = Tones::Blue, .rows = 3});
    offer.prize.caption.style.size = 32;
    // The look gives no caption, because the popup uses that line for the player's name.
    offer.popup.playerNameText = offer.prize.caption;
    return offer.popup;
}

DoubleShooterRewardPopup& AddDoubleShooterOffer(SceneObject& canvas) {
    const auto offer = AddOffer<DoubleShooterRewardPopup, FeaturePopupView>(
        canvas, {"Double Shooter", "Start this game with a teammate", Tones::Orange, 0});
    offer.view.currentImage = AddPrizePicture(offer.prize.stage);
    offer.view.currentImage->sprite = DoubleShooterSprite();
    return offer.popup;
}

}  // namespace

void BuildRewardPopups(GameSceneParts& parts, SceneObject& controllers) {
    SceneObject& canvas = parts.rewardCanvas->Object();
    auto& popups = controllers.Add<RewardedPopupController>();
    popups.collectibleBallCapacityRewardPopup = AddCapacityOffer<CollectibleBallCapacityRewardPopup>(
        canvas, {"Ball Boost", "Balls on the track grow stronger", Tones::Blue});
    popups.gateCapacityRewardPopup =
        AddCapacityOffer<GateCapacityRewardPopup>(canvas, {"Gate Boost", "Gates charge up higher", Tones::Green});
    popups.hoopBoostRewardPopup =
        AddItemOffer<HoopBoostRewardPopup>(canvas, {"New Hoops", "Give every hoop a new look", Tones::Blue}).popup;
    popups.evolveRewardPopup = AddEvolveOffer(canvas);
    popups.floorRewardPopup =
        AddItemOffer<FloorRewardPopup>(canvas, {"New Court", "A better floor for faster shots", Tones::Green}).popup;
    popups.sneakerRewardPopup =
        AddItemOffer<SneakerRewardPopup>(canvas, {"New Sneakers", "Sink more three-pointers", Tones::Blue}).popup;
    popups.armSleeveRewardPopup =
        AddItemOffer<ArmSleeveRewardPopup>(canvas, {"New Sleeves", "Every ball hits harder", Tones::Red}).popup;
    popups.doubleShooterRewardPopup = AddDoubleShooterOffer(canvas);
    // Not built here but taken over from `parts`, so the career has to be built before the
    // rewards.
    popups.teamSelectionPopup = parts.teamSelectionPopup;
    parts.gameManager.popupController = popups;
}

void BuildNewCharacterPopup(GameSceneParts& parts) {
    SceneObject& root = AddClosedPopup(parts.rewardCanvas->Object(), "NewCharacterPopup");
    // The stage and its confetti come before the window, so they stay behind it.
    AddFallingConfetti(AddStage(root, StageLights::Prize));
    const PrizeWindow prize = AddPrizeWindow(root, {.title = "New Player!", .tone = Tones::Orange});
    // At scale 0 the window stays unseen even once the root is switched on, until something scales
    // it up.
    prize.window.SetLocalScale(0);
    prize.caption.style.size = 32;

    auto& popup = root.Add<NewCharacterPopup>();
    popup.popUpWindow = prize.window;
    popup.characterName = prize.caption;
    popup.characterImage = AddPrizePicture(prize.stage);
    // `front()` needs at least one row. The look above leaves the number of rows at its default,
    // so that default must not become 0.
    popup.popupUpgradeIndicator = prize.rows.front();
    AddButton(prize.window, "Claim", PrizeWindow::ClaimPlace(), Tones::Green, "Claim")
        .button.onClick.Add(&popup, &NewCharacterPopup::OnClaimButtonClicked);
    // Goes through the finish controller, which must already be set on the game manager.
    parts.gameManager.finishController->newCharacterPopup = popup;
}
