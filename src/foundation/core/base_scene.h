#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/popup_controller.h"

class Camera;
class DiContainer;

namespace Tamvel::Core {

class IScene : public IInitializable, public ITickable, public IDisposable {
public:
    [[nodiscard]] virtual PopupController& GetPopupController() const = 0;
};

/// A scene's root: it starts and ends the views on the scene canvas, and owns the popup controller.
class BaseScene : public Component, public IScene {
public:
    Ref<DiContainer> Container;
    Ref<Canvas> SceneCanvas;
    Ref<Canvas> PopupCanvas;

    void Inject(Injector& inject) override;
    void Initialize() override;
    void Tick() override {}
    void Dispose() override;

    [[nodiscard]] PopupController& GetPopupController() const override;

private:
    void InitSceneCanvasViews();
    void DisposeSceneCanvasViews();

    PopupPathTable _popupViewPrefabPaths;
    std::unique_ptr<PopupController> _popupController;
    std::vector<Ref<BaseView>> _views;
};

/// The root of a scene that has a world to look at.
class BaseGameScene : public BaseScene {
public:
    Ref<Camera> MainCamera;

    void Inject(Injector& inject) override;
};

}  // namespace Tamvel::Core
