/*
 * Applies three engine-wide settings in a constructor, so creating the bound object is all it
 * takes to configure the engine.
 */
#pragma once

#include "engine/host/input.h"
#include "engine/injection/container.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

// Has nothing to call; it is the type under which the installer binds the object.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;
};

/// Sets the engine up for this game, by being made.
class ConfigManager final : public Tracked, public IConfigManager {
public:
    ConfigManager() {
        Time::SetTargetFrameRate(60);
        Input::SetMultiTouchEnabled(false);
        Tweens::Init(/*safeMode=*/false);
    }
};

class ConfigManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Create<ConfigManager>().As<IConfigManager>(); }
};
