/*
 * Runs the intro as an exchange between the view and its mediator, each of which gets the other by
 * injection. `Initialize` starts the bar, and the end of its tween calls back into the mediator,
 * which asks for the game scene.
 */
#include "foundation/startup/intro_scene.h"

#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"

void LoadingView::Inject(Injector& inject) {
    BaseView::Inject(inject);
    inject(_mediator);
}

void LoadingView::Init() {
    constexpr float FillSeconds = 2;
    const auto show = [this](float progress) { _loadingImage->fillAmount = progress; };
    // `_mediator` is first used when the tween completes, `_loadingImage` at each step.
    Tweens::Value(this, 0, 1, FillSeconds, show).OnComplete([this] { _mediator->LoadGameScene(); });
}

void IntroSceneMediator::Inject(Injector& inject) {
    inject(_sceneManager, _loadingView);
}

void IntroSceneMediator::Initialize() {
    _loadingView->Init();
}

void IntroSceneMediator::LoadGameScene() {
    _sceneManager->LoadScene(SceneNames::GAME);
}

void IntroSceneInstaller::InstallBindings(DiContainer& container) {
    BaseSceneInstaller::InstallBindings(container);
    container.FromHierarchy<LoadingView>().As<LoadingView>();
}
