/*
 * Shows the coins of a failed run with a plus sign and loads the game scene again on request.
 */
#include "screens/results/level_failed_popup_view.h"

#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"

void LevelFailedPopupView::Inject(Injector& inject) {
    BasePopupView::Inject(inject);
    inject(_sceneManager);
}

void LevelFailedPopupView::InitWithData(float collectedCoins) {
    _coinsText->text = "+" + NumberText::General(collectedCoins);
}

void LevelFailedPopupView::OnPlayAgainButtonClicked() {
    // Tweens end before the scene change, so none goes on moving objects of the old scene.
    Tweens::KillAll();
    _sceneManager->LoadScene(SceneNames::GAME);
}
