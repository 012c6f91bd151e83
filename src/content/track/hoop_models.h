#pragma once

#include <vector>

#include "engine/core/math.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"

class HoopLevelEnd;
class SceneObject;

/// The colours of a hoop's parts.
struct HoopColors {
    Color pad, trim, post, frame, glass, rim, net;
};

/// A tier's colours, in the order of a runner hoop's renderers.
std::vector<HoopMaterials> HoopTierMaterials(const HoopColors& colors);

/// A hoop of a level-end row, which closes `width` of the track. The caller gives it its money stack.
HoopLevelEnd& AddLevelEndHoop(SceneObject& row, float x, float width);
