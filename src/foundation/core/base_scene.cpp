/*
 * Runs a scene's views from start to end. Inject takes the canvases and the popup table by id,
 * Initialize builds the popup controller and then starts the views found under the scene canvas,
 * and Dispose ends those same views and kills the tweens tied to the scene.
 */
#include "foundation/core/base_scene.h"

#include <stdexcept>

#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Tamvel::Core {

void BaseScene::Inject(Injector& inject) {
    inject(Container);
    inject.Value(SceneCanvas, "SceneCanvas");
    inject.Value(PopupCanvas, "PopupCanvas");
    inject.Value(_popupViewPrefabPaths, "PopupViewPrefabPaths");
}

void BaseScene::Initialize() {
    // Made before any view's OnInit, which may already ask the scene for its popups.
    _popupController = std::make_unique<PopupController>(*this, _popupViewPrefabPaths);
    _views = SceneCanvas->Object().GetAllInChildren<BaseView>();
    InitSceneCanvasViews();
}

void BaseScene::Dispose() {
    DisposeSceneCanvasViews();
    Tweens::Kill(*this);
}

PopupController& BaseScene::GetPopupController() const {
    if (!_popupController) throw std::logic_error("A scene has no popups before it is initialised.");
    return *_popupController;
}

void BaseScene::InitSceneCanvasViews() {
    for (const Ref<BaseView>& view : _views) view->OnInit();
}

void BaseScene::DisposeSceneCanvasViews() {
    for (const Ref<BaseView>& view : _views) {
        // A view may have been destroyed since Initialize collected it.
        if (view) view->OnDispose();
    }
}

void BaseGameScene::Inject(Injector& inject) {
    BaseScene::Inject(inject);
    inject.Value(MainCamera, "MainCamera");
}

}  // namespace Tamvel::Core
