#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/saves/preferences_data.h"

namespace Tamvel::Game {

/// What could be made of a stored text. Whatever was absent or unusable has its default, except that an old-player
/// mark that is there at all counts as set.
struct ParsedPreferences {
    PreferencesData data;
    /// False when the text was no JSON object at all.
    bool isRecord = false;
    /// The members that were of the wrong type, not finite, or negative counts.
    std::vector<std::string_view> refusedMembers;
};

ParsedPreferences ParsePreferences(std::string_view text);

/// Compact JSON that always reads back: an infinite number is written as the largest, not-a-number as the default.
std::string FormatPreferences(const PreferencesData& data);

}  // namespace Tamvel::Game
