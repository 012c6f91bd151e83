/*
 * Decides at the start whether the movement hint is shown, and hides it once a ball throw begins.
 * Inject must come before Initialize, which reads the saved progress.
 */
#include "screens/tutorial_controller.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "screens/widgets/hold_to_move_ui_entity.h"

void TutorialController::Inject(Injector& inject) {
    inject(_preferencesManager);
}

void TutorialController::Initialize() {
    // Any one condition is enough. A level index of 2 skips the hint and also saves the tutorial
    // as completed.
    if (isTutorialCompleted || _preferencesManager->TutorialCompleted() || _preferencesManager->LevelIndex() > 1) {
        _preferencesManager->SetTutorialCompleted(true);
        holdToMove->DisableTutorial();
        return;
    }
    upgradeButtonsParent->SetActive(false);
    statsPanel->SetActive(false);
    holdToMove->EnableTutorial();
}

void TutorialController::OnBallThrowStart() {
    holdToMove->DisableTutorial();
}
