#pragma once

#include <string>

#include "engine/scene/scene.h"

/// Changes scenes. Every change takes place at the end of the frame, so callers go on after asking.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    virtual void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                           SceneLoader::ExtraBindings extraBindings = {}) = 0;
    virtual void LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                                SceneLoader::ExtraBindings extraBindings = {}) = 0;
    virtual void UnloadActiveScene() = 0;
};
