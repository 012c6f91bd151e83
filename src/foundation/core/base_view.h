#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Canvas;

namespace Tamvel::Utils {
class SafeArea;
}

namespace Tamvel::Core {

class IScene;

class IView {
public:
    virtual ~IView() = default;

    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnDispose() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IPopupView {
public:
    virtual ~IPopupView() = default;

    virtual void OnShowPopupAnimation(Action<> onFinish) = 0;
    virtual void OnHidePopupAnimation(Action<> onFinish) = 0;
};

/// A screen that shows and hides by switching the canvas on its own object.
class BaseView : public Component, public IView {
public:
    bool _enableSafeArea = false;
    /// While this is off, the view refits its safe area each frame.
    bool _updateEveryFrame = false;

    void Inject(Injector& inject) override;

    /// Once, when the scene starts with the view active, or when the view is made as a popup.
    void OnInit() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnDispose() override;
    void Show() override;
    void Hide() override;

    [[nodiscard]] Ref<IScene> GetScene() const { return _scene; }
    [[nodiscard]] Ref<Canvas> GetCanvas() const { return _canvas; }

protected:
    virtual void OnViewCreated();
    virtual void OnViewFrame();

private:
    void OnCreate() final { OnViewCreated(); }
    void Update() final { OnViewFrame(); }

    Ref<IScene> _scene;
    Ref<Canvas> _canvas;
    Ref<Utils::SafeArea> _safeArea;
};

/// A view that only the scene's `PopupController` may show, and that is destroyed when hidden.
class BasePopupView : public BaseView, public IPopupView {
public:
    /// Always throws.
    void Show() override;
    void Hide() override;

    void OnShowPopupAnimation(Action<> onFinish) override { onFinish(); }
    void OnHidePopupAnimation(Action<> onFinish) override { onFinish(); }
};

}  // namespace Tamvel::Core
