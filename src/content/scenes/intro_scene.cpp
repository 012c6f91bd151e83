/*
 * Builds the intro scene: one canvas with the loading view, whose bar is the image that
 * `BuildIntroScreen` returns, then the scene's installer and the main-thread dispatcher. Scene and
 * popups share that single canvas, so the installer gets it twice.
 */
#include "foundation/startup/intro_scene.h"

#include "content/scenes/scenes.h"
#include "content/screens/intro_screen.h"
#include "content/screens/sort_orders.h"
#include "content/widgets/widgets.h"
#include "foundation/threading/main_thread_dispatcher.h"

void BuildIntroScene(Scene& scene) {
    Canvas& canvas = MakeCanvas(scene.Add("Screens"), SortOrder::Title);
    auto& view = AddCanvas(canvas.Object(), "LoadingView").Object().Add<LoadingView>();
    view._loadingImage = BuildIntroScreen(view.Object());

    SceneObject& root = scene.Add("IntroScene");
    root.Add<IntroScene>();
    auto& installer = root.Add<IntroSceneInstaller>();
    installer._sceneCanvas = canvas;
    installer._popupCanvas = canvas;
    scene.installers = {installer};

    scene.Add("MainThreadDispatcher").Add<MainThreadDispatcher>();
}
