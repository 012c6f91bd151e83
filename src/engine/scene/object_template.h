#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

/// A recipe for an object: instantiating it calls `build` on a new, empty root of that name.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds the template under `parent` (or at the top level), moves it to the world `position` if one is given,
/// injects it from the active scene's container, and only then runs its hooks. Throws on an empty template.
SceneObject& Instantiate(const ObjectTemplate& source, Ref<SceneObject> parent = {}, std::optional<Vec3> position = {});
