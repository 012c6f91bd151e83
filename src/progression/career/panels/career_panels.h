#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/career/panels/career_panel_base.h"

class DiscountButton;
class IPlayerCareer;
class LeagueTransferPanel;
class ScrollView;
class ShooterPowerUpgrade;
class StandingUpgrade;
class SuccessUpgrade;
class ThreePointUpgrade;
struct IntListSo;

/// The list of league cards, whose teams can be bought.
class TransferPanel final : public CareerPanelBase {
public:
    /// The offer step of the first card.
    int leagueStartIndex = 0;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<LeagueTransferPanel>> leagueTransferPanels;
    /// The character level that each card asks for, counted from 1.
    std::shared_ptr<const IntListSo> evolveLevelList;

    void Initialize() override;
    void SetProductIsOpen(bool status) override;
    void ResetScrollPosition();

private:
    void Lock() override;
    void UnLock() override;
};

/// The player's team and its five upgrade cards.
class TeamPanel final : public CareerPanelBase {
public:
    Ref<SceneObject> contentObject;
    Ref<UiText> teamText;
    Ref<Image> teamImage;
    Ref<StandingUpgrade> standingUpgrade;
    Ref<SuccessUpgrade> successUpgrade;
    Ref<ShooterPowerUpgrade> secondShooterPowerUpgrade;
    Ref<ShooterPowerUpgrade> thirdShooterPowerUpgrade;
    Ref<ThreePointUpgrade> threePointUpgrade;

    void Inject(Injector& inject) override;
    void Initialize() override;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    void Lock() override;
    void UnLock() override;
    void SetTeam();
    void SetTeamName(const std::string& teamName);
    void SetTeamImage(SpritePtr sprite);

    Ref<IPlayerCareer> _playerCareer;
};

/// The five discount buttons.
class ManagerPanel final : public CareerPanelBase {
public:
    Ref<SceneObject> contentObject;
    std::vector<Ref<DiscountButton>> discountButtons;

    void Initialize() override;

private:
    void Lock() override;
    void UnLock() override;
    void InitializeDiscountButtons();
};
