/*
 * Binds what a scene root and its mediator need, from values set on the installer component. The
 * ids given here must match the ones that BaseScene::Inject and BaseGameScene::Inject ask for, and
 * OnlyFor keeps each value to TScene, so that scenes can use the same ids.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/injection/container.h"
#include "engine/ui/canvas.h"
#include "foundation/core/base_scene.h"

namespace Tamvel::Core {

/// Binds a scene's canvases, its root (which is on the same object) and its mediator.
template <class TScene, class TMediator>
class BaseSceneInstaller : public Component, public Installer {
public:
    Ref<Canvas> _sceneCanvas;
    Ref<Canvas> _popupCanvas;
    PopupPathTable _popupViewPrefabPaths;

    void InstallBindings(DiContainer& container) override {
        container.FromValue(_sceneCanvas).WithId("SceneCanvas").template OnlyFor<TScene>();
        container.FromValue(_popupCanvas).WithId("PopupCanvas").template OnlyFor<TScene>();
        container.FromValue(_popupViewPrefabPaths).WithId("PopupViewPrefabPaths").template OnlyFor<TScene>();
        // The root must already sit on the installer's own object, since the result is
        // dereferenced unchecked. It answers both to IScene, which views ask for, and to its own
        // type.
        container.FromInstance(*Object().template Get<TScene>()).template As<IScene, TScene>();
        container.Create<TMediator>().template As<TMediator>();
    }
};

/// Also binds the camera.
template <class TScene, class TMediator>
class BaseGameSceneInstaller : public BaseSceneInstaller<TScene, TMediator> {
public:
    Ref<Camera> _mainCamera;

    void InstallBindings(DiContainer& container) override {
        // Without this call only the camera would be bound.
        BaseSceneInstaller<TScene, TMediator>::InstallBindings(container);
        container.FromValue(_mainCamera).WithId("MainCamera").template OnlyFor<TScene>();
    }
};

}  // namespace Tamvel::Core
