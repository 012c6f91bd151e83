#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

/// The largest picture between 9:16 and 9:21 that fits a window.
Vec2i FitPortrait(Vec2i window);

/// "540x1170". Nothing for any other text, or for a size that cannot be drawn.
std::optional<Vec2i> ParseSize(std::string_view text);

inline constexpr std::string_view SizeRule = "must be WIDTHxHEIGHT, each from 64 to 4096";
