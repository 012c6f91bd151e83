#include "engine/core/number_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace NumberText {

// Adding zero turns a negative zero into a plain one.

std::string General(float value) {
    return fmt::format("{:.7G}", static_cast<double>(value) + 0.0);
}

std::string OneDecimal(float value) {
    return fmt::format("{:.1f}", std::round(static_cast<double>(value) * 10) / 10 + 0.0);
}

std::string Hex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace NumberText
