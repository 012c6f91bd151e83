#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class Button;
class Image;
class IncrementalController;
class ITransactionController;
class SkipItUiEntity;
class UiText;
struct FloatListSo;

/// An upgrade card of the start screen. The button on its own object pays with coins; the tab on top of it pays with
/// a skip-it or a video.
class IncrementalButton : public Component {
public:
    std::shared_ptr<const FloatListSo> incrementalPriceList;
    Ref<SkipItUiEntity> skipItUiEntity;
    Ref<Button> topSideButton;
    Ref<UiText> topTitle;
    Ref<UiText> levelText;
    Ref<UiText> priceText;
    Ref<Image> rewardedVideoIcon;
    /// Shown in place of the price while the coins do not suffice.
    Ref<SceneObject> priceNotEnough;
    Ref<SceneObject> upgradeTutorial;

    bool IsAffordableByMoney = false;
    bool IsAffordableWithSkipIt = false;

    void Inject(Injector& inject) override;
    void Initialize(IncrementalController& incController);

    /// `levelIndex` counts the upgrades taken so far, and `price` is what the next one costs.
    virtual void SetValues(int levelIndex, int price);
    void CheckAffordability(float currentBalance, bool canShowRewarded);
    void IncreaseUsedSkipIt() { ++_totalUsedSkipIt; }

    [[nodiscard]] int Price() const { return _price; }
    [[nodiscard]] const FloatListSo& GetPriceList() const { return *incrementalPriceList; }

protected:
    virtual void OnMainButtonClick() = 0;
    virtual void OnTopSideButtonClick() = 0;

    /// False while the card is still deaf from its last click.
    [[nodiscard]] bool AcceptClick();
    void SetLevelText(const std::string& oldValue, const std::string& newValue, const std::string& prefix = {});

    Ref<ITransactionController> Transaction;
    Ref<IncrementalController> _controller;

private:
    void SetButtonData(bool canShowRewarded);
    void SetUpgradeTutorialPanel(bool canShowRewarded);
    Routine AntiButtonSpam();

    Ref<Button> _mainButton;
    bool ButtonAntiSpam = false;
    int _price = 0;
    int _index = 0;
    int _totalUsedSkipIt = 0;
};

/// Raises the power of the balls that a run starts with.
class BallUpgradeButton final : public IncrementalButton {
public:
    void SetValues(int levelIndex, int price) override;

private:
    void OnMainButtonClick() override;
    void OnTopSideButtonClick() override;
};

/// Evolves the shooters.
class CharacterUpgradeButton final : public IncrementalButton {
public:
    void SetValues(int levelIndex, int price) override;

private:
    void OnMainButtonClick() override;
    void OnTopSideButtonClick() override;
};

/// Raises the value of a money stack.
class IncomeButton final : public IncrementalButton {
public:
    void SetValues(int levelIndex, int price) override;

private:
    void OnMainButtonClick() override;
    void OnTopSideButtonClick() override;
};
