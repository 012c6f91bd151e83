#pragma once

#include "foundation/core/base_scene.h"
#include "foundation/core/base_scene_installer.h"
#include "foundation/core/base_scene_mediator.h"
#include "foundation/core/base_view.h"

class Image;
class IntroSceneMediator;
class ISceneManager;

/// The intro's bar: it fills in two seconds and then asks for the game.
class LoadingView final : public Tamvel::Core::BaseView {
public:
    Ref<Image> _loadingImage;

    void Inject(Injector& inject) override;
    void Init();

private:
    Ref<IntroSceneMediator> _mediator;
};

class IntroScene final : public Tamvel::Core::BaseScene {};

/// Starts the bar, and leaves for the game scene when it is full.
class IntroSceneMediator final : public Tamvel::Core::BaseSceneMediator {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;
    void LoadGameScene();

private:
    Ref<ISceneManager> _sceneManager;
    Ref<LoadingView> _loadingView;
};

class IntroSceneInstaller final : public Tamvel::Core::BaseSceneInstaller<IntroScene, IntroSceneMediator> {
public:
    void InstallBindings(DiContainer& container) override;
};
