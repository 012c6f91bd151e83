#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct DebugLine {
    Vec3 from, to;
    Color color;
};

/// Thin lines in the world for a developer's eye.
namespace DebugDraw {

/// Shown for `seconds` of scaled time; 0 means this frame only.
void Line(Vec3 from, Vec3 to, Color color = Colors::White, float seconds = 0);

/// The lines that this frame shows, oldest first.
std::vector<DebugLine> PendingLines();

}  // namespace DebugDraw
