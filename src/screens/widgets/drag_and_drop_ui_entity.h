#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class UiRect;

/// Leads a tap icon round and round the path that the icon's children mark.
class DragAndDropUIEntity final : public Component {
public:
    Ref<UiRect> _tapIconTransform;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Vec3> _pathPoints;
};
