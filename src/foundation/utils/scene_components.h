#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class MeshRenderer;

namespace Tamvel::Utils {

/// Keeps the distance to a target that it had when it was created.
class Follower final : public Component {
public:
    Ref<SceneObject> target;
    /// On the first of these that is set, the follower keeps its own coordinate.
    bool freezeX = false, freezeY = false, freezeZ = false;

    void SetTarget(Ref<SceneObject> targetParam) { target = targetParam; }
    void ChangeFollow(bool canFollow) { _canFollow = canFollow; }
    void CalculateOffset();
    void Follow();

private:
    void OnCreate() override;
    void Update() override { Follow(); }

    Vec3 _offset;
    bool _canFollow = false;
};

/// Merges the unmoving meshes under its object so that they draw together.
class BatchGroup final : public Component {
public:
    bool _startOnInit = true;

    void Combine();

private:
    void OnCreate() override;
};

/// An image that shows only outside the mask above it.
class CustomMaskUI final : public Image {
public:
    [[nodiscard]] UiMaterial MaterialForRendering() const override;
};

/// Repeats a platform's texture once for each unit of its length, then removes itself.
class PlatformTextureTilingSetter final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    int materialIndex = 0;

    void UpdateTiling();

private:
    void OnCreate() override;
};

}  // namespace Tamvel::Utils
