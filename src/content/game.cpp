/*
 * Brings the game up in a fixed order: content, services, scenes, then the intro. Content comes
 * first, so a ContentError from it leaves no service installed and no scene registered.
 */
#include "content/game.h"

#include "content/career/career_content.h"
#include "content/environment/tier_tables.h"
#include "content/levels/level_catalog.h"
#include "content/rewards/reward_content.h"
#include "content/scenes/scenes.h"
#include "content/screens/debug_console_panel.h"
#include "content/screens/intro_screen.h"
#include "content/services/remote_defaults.h"
#include "content/services/service_screens.h"
#include "content/squad/squad_content.h"
#include "engine/application.h"
#include "foundation/composition/project_installer.h"
#include "foundation/debug/debug_console.h"
#include "foundation/utils/names.h"
#include "sdk/local/local_sdks.h"

namespace {

constexpr char IntroSceneName[] = "Intro";

/// Reads every table and picture now, so that a bad one stops the start instead of a level.
void LoadContent() {
    LoadScreenContent();
    LoadTierContent();
    LoadSquadContent();
    LoadTrackContent();
    LoadCareerContent();
    LoadRewardContent();
    LoadRemoteDefaults();
}

}  // namespace

void StartGame(Application& application) {
    LoadContent();

    DiContainer& project = application.Project();
    // The service screens are loaded before the call, as its argument. The project installer and
    // the debug console follow once the local SDKs are in the container.
    InstallLocalSdks(project, LoadServiceScreens());
    project.Install<ProjectInstaller>();
    project.Create<DebugConsole>(DebugConsoleTemplate());

    // Both scenes are registered under their names before the start, because Start gets only a
    // name to find the intro by.
    SceneLoader::Current().Register(IntroSceneName, BuildIntroScene);
    SceneLoader::Current().Register(SceneNames::GAME, BuildGameScene);
    application.Start(IntroSceneName);
}
