/*
 * Creates an object from a name and a builder, and keeps it when the scene changes.
 */
#include "sdk/local/sdk_screens.h"

#include <utility>

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

SceneObject& ShowOverScenes(std::string name, std::function<void(SceneObject& root)> build) {
    SceneObject& root = Instantiate({std::move(name), std::move(build)});
    root.KeepAcrossScenes();
    return root;
}
