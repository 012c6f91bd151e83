/*
 * Splits an offer button into a shared part, which handles price, payment and visibility, and two
 * subclasses, which supply the ad id and the grant. A subclass calls Subscribe from its own
 * Initialize, and being disabled calls Unsubscribe, so the two must undo each other.
 */
#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

class Button;
class IAdManager;
class Image;
class IPlayerEventHandler;
class ITransactionController;
class SignalBus;
class SkipItUiEntity;
class UiText;
enum class RewardedAdId;
enum class RewardedAdOutcome;

/// A boost on the start screen that costs a skip-it or a video. Once hidden, it follows nothing any more.
class RewardButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> clapper;
    Ref<SkipItUiEntity> skipItUiEntity;

    void Inject(Injector& inject) override;
    // Hiding also ends the subscriptions, and showing the button again does not restore them.
    void SetActivation(bool value);
    void Enable() { SetActivation(true); }
    void Disable() { SetActivation(false); }

protected:
    // An override has to call this version too, or the button loses its click and skip-it
    // handling.
    virtual void Subscribe();
    virtual void Unsubscribe();
    [[nodiscard]] virtual RewardedAdId GetRewardedAdId() const = 0;
    // Called once the price is met, by a spent skip-it or a finished video.
    virtual void Grant() = 0;
    void SetSkipIt();

    Ref<SignalBus> _signalBus;

private:
    void OnDisable() override { Unsubscribe(); }
    void OnClickButton();
    void RewardedAdCompletionHandler(RewardedAdOutcome result);

    Ref<IAdManager> _adManager;
    Ref<ITransactionController> _transaction;
    // The price last shown; a tap is charged by this and does not ask again.
    bool _canGetWithSkipIt = false;
};

/// Offers stronger balls for this run, once.
class BallRewardButton final : public RewardButton {
public:
    Ref<UiText> ballValueText;

    void Initialize(int addBallPower);
    void SetBallValueText(float targetBallPower);

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void Grant() override;
    void FireSignal();

    // The amount added, sent with the signal. The text shows the resulting value instead.
    int _addBallPower = 0;
};

/// Offers a second shooter for this run, and then a third.
class CharacterCountRewardButton final : public RewardButton {
public:
    SpritePtr doubleCharacterSprite;
    SpritePtr tripleCharacterSprite;
    Ref<Image> image;
    Ref<UiText> text;

    void Inject(Injector& inject) override;
    void Initialize() { Subscribe(); }

private:
    void Subscribe() override;
    void Unsubscribe() override;
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    // Does not hide the button, since the change in squad size that follows decides between a new
    // offer and none.
    void Grant() override { FireSignal(); }
    void FireSignal();
    void UpdateButtonVisual(int characterCount);

    Ref<IPlayerEventHandler> _playerEventHandler;
    // The squad size to reach, kept one above the current size by UpdateButtonVisual.
    int _rewardCharacterCount = 2;
};
