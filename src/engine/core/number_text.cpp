/*
 * Writes floats and colours as text and reads hex colours back, refusing malformed text with an
 * empty result instead of an exception.
 */
#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace NumberText {

// Adding zero turns a negative zero into a plain one.

std::string General(float value) {
    return fmt::format("{:.7G}", static_cast<double>(value) + 0.0);
}

std::string OneDecimal(float value) {
    // Rounded before formatting, which would send the exact tie 12.25 to the even 12.2; here 122.5
    // becomes 123, then 12.3.
    return fmt::format("{:.1f}", std::round(static_cast<double>(value) * 10) / 10 + 0.0);
}

std::string Hex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::optional<Color> ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Stopping before `end` means a character that is no hex digit, as in "#12g456".
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // In the long form the lowest byte is alpha: "#11223380" splits into 0x112233 and 128/255.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
}

}  // namespace NumberText
