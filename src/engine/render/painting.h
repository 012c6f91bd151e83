#pragma once

#include <functional>

#include "engine/graphics/texture.h"

/// What `paint` returns, with its colours multiplied by their alpha so that filtering leaves no dark fringes.
/// A painter that fails is logged, and gives one white pixel.
Bitmap PaintPremultiplied(const std::function<Bitmap()>& paint);
