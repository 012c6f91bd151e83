/*
 * Connects the career's tables with the game. `LoadCareerContent` reads them ahead of play, so
 * that a faulty table shows while loading and not on its first use. `BuildCareer` then puts the
 * managers on one scene object, hands them their lists and steps, and builds the views last.
 */
#include "content/career/career_content.h"

#include "content/career/career_screens.h"
#include "content/career/career_tables.h"
#include "content/career/career_widgets.h"
#include "content/scenes/game_scene_parts.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "gameplay/game_manager.h"
#include "progression/career/career_controller.h"
#include "progression/career/league_manager.h"
#include "progression/career/team_manager.h"
#include "progression/career/team_selection_popup.h"
#include "progression/career/transfer_offer_manager.h"
#include "progression/upgrades/discount_manager.h"
#include "progression/upgrades/team_upgrade_manager.h"

void LoadCareerContent() {
    GetLeagueTables();
    GetOfferTables();
    // Registered under the path that `DiscountManager` itself names. Evaluating the second
    // argument also reads and checks the team upgrades, which have no line of their own here.
    Resources::Register(std::string(DiscountManager::PriceListPath), *GetTeamUpgradeTables().discountPrices);
    LoadCareerSprites();
}

void BuildCareer(GameSceneParts& parts) {
    SceneObject& root = parts.scene.Add("Career");
    root.Add<CareerController>();
    GameManager& game = parts.gameManager;

    game.teamManager = root.Add<TeamManager>();
    // The lists come from tables that are kept after the first read, so building another scene
    // does not open the files again.
    game.teamManager->teamDataList = GetLeagueTables().teams;
    game.leagueController = root.Add<LeagueManager>();
    game.leagueController->leagueDataList = GetLeagueTables().leagues;
    game.transferOfferManager = root.Add<TransferOfferManager>();
    game.transferOfferManager->transferOfferDataList = GetOfferTables().offers;

    game.teamUpgradeManager = root.Add<TeamUpgradeManager>();
    game.teamUpgradeManager->powerIncrement = GetTeamUpgradeTables().powerStep;
    game.teamUpgradeManager->threePointIncrement = GetTeamUpgradeTables().threePointStep;
    game.teamUpgradeManager->shooterPowers = {0, 0, 0};

    BuildCareerView(parts.menuCanvas->Object(), *parts.startScreen);
    parts.teamSelectionPopup = BuildTeamSelectionPopup(parts.rewardCanvas->Object());
}
