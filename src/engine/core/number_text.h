#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

/// The ways in which a number is written for the player.
namespace NumberText {

/// Up to seven significant digits and no trailing zeros: 12.5, 3, 0.3333333.
std::string General(float value);

/// Exactly one decimal; an exact half goes away from zero (12.25 is "12.3").
std::string OneDecimal(float value);

/// "#rrggbb", for SVG and rich text.
std::string Hex(Color color);
/// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHex(std::string_view text);

}  // namespace NumberText
