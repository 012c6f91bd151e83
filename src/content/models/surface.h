#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/mesh.h"

/// A smooth sheet through `pointAt(u, v)`, both from 0 to 1, which are also its texture coordinates. Seen from its
/// front, u runs to the right and v up.
Mesh SurfaceMesh(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);

/// The direction, as (x, z), that lies `turns` round the y axis: 0 is forward, a quarter left, a half backward.
Vec2 Around(float turns);

/// One level of an upright body: an ellipse of `radius` (along x and z), its middle `forward` along z.
struct Section {
    float y = 0;
    Vec2 radius;
    float forward = 0;
};

/// A smooth skin over the sections, the lowest first. The texture's v rises evenly with the height.
Mesh LoftMesh(const std::vector<Section>& sections, int segments);
