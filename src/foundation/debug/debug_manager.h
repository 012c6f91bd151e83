#pragma once

#include "engine/injection/container.h"
#include "foundation/debug/debug_console_options.h"

class IHyperCasualPreferencesManager;
class ISceneManager;

class IDebugManager {
public:
    virtual ~IDebugManager() = default;

    [[nodiscard]] virtual DebugConsoleOptions& DebugOptions() const = 0;
    /// Called as each game scene starts.
    virtual void UpdateValues() = 0;
};

/// Holds the level jumps for the debug console. The shipped game does not make it the console's listener.
class DebugManager final : public Injectable, public IDebugManager, public DebugConsoleOptions::IListener {
public:
    void Inject(Injector& inject) override;

    [[nodiscard]] DebugConsoleOptions& DebugOptions() const override { return DebugConsoleOptions::Current(); }
    void UpdateValues() override {}

    void OnLoadLevelClicked(int levelIndex) override;
    void OnResetLevelClicked() override { OnLoadLevelClicked(1); }

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ISceneManager> _sceneManager;
};

class DebugManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Create<DebugManager>().As<IDebugManager>(); }
};
