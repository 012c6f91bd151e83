#pragma once

#include "engine/core/math.h"

enum class ScreenOrientation { Portrait = 1, Landscape = 3, AutoRotation = 5 };

/// The picture, in pixels from its bottom left.
namespace Screen {

int Width();
int Height();
/// Never less than one pixel either way, so it is safe to divide by.
Vec2 Size();
Rect SafeArea();
ScreenOrientation Orientation();

}  // namespace Screen
