/*
 * Turns the record into one flat JSON object and back, with a single table of names and member
 * pointers driving both directions. Reading swaps non-finite number words for `null`, parses, and
 * offers each value that is present to the `Read` for its member's type. A refused value leaves
 * the default in place and is reported by name. Two members get a further rule after that loop,
 * because it depends on what was refused or absent.
 */
#include "foundation/saves/preferences_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tamvel::Game {
namespace {

using Json = nlohmann::json;

// One stored name and the member it stands for. The variant keeps the member's type, so a visit
// reaches the `Read` for that type. The names view string literals, which is why `refusedMembers`
// may hold them after the parse.
struct Member {
    std::string_view name;
    std::variant<bool PreferencesData::*, int PreferencesData::*, float PreferencesData::*> field;
};

// The names are the stored format: after a rename, older records seem to lack the member and it
// gets its default. The order only shapes the written text and the list of refused members, since
// reading looks each one up by name.
constexpr std::array Members{
    Member{"music", &PreferencesData::Music},
    Member{"sound", &PreferencesData::Sound},
    Member{"vibration", &PreferencesData::Vibration},
    Member{"level_index", &PreferencesData::LevelIndex},
    Member{"level_calculated_index", &PreferencesData::LevelCalculatedIndex},
    Member{"coins", &PreferencesData::Coins},
    Member{"isFirstRun", &PreferencesData::IsFirstRun},
    Member{"highScoreTable", &PreferencesData::HighScoreTable},
    Member{"tutorialCompleted", &PreferencesData::IsTutorialCompleted},
    Member{"incomeButtonCount", &PreferencesData::IncomeButtonCount},
    Member{"ballUpgradeButtonCount", &PreferencesData::BallUpgradeButtonCount},
    Member{"gateUpgradeButtonCount", &PreferencesData::GateUpgradeButtonCount},
    Member{"characterUpgradeButtonCount", &PreferencesData::CharacterUpgradeButtonCount},
    Member{"heightUpgradeButtonCount", &PreferencesData::HeightUpgradeButtonCount},
    Member{"levelEndCharacterIndex", &PreferencesData::LevelEndCharacterIndex},
    Member{"playerTeamStanding", &PreferencesData::PlayerTeamStanding},
    Member{"isLevelEndCharacterClaimed", &PreferencesData::IsLevelEndCharacterClaimed},
    Member{"netWorth", &PreferencesData::NetWorth},
    Member{"levelEndPointStartingValue", &PreferencesData::LevelEndPointStartingValue},
    Member{"sleeveIndex", &PreferencesData::SleeveIndex},
    Member{"collectableBallIndex", &PreferencesData::CollectableBallIndex},
    Member{"floorLevel", &PreferencesData::FloorLevel},
    Member{"gateIndex", &PreferencesData::GateIndex},
    Member{"hoopLevel", &PreferencesData::HoopLevel},
    Member{"skyboxIndex", &PreferencesData::SkyboxIndex},
    Member{"playerLevel", &PreferencesData::PlayerLevel},
    Member{"sneakerIndex", &PreferencesData::SneakerIndex},
    Member{"progressRewardTypeIndex", &PreferencesData::ProgressRewardTypeIndex},
    Member{"skipItCount", &PreferencesData::SkipItCount},
    Member{"difficulty", &PreferencesData::Difficulty},
    Member{"difficultyVault", &PreferencesData::DifficultyVault},
    Member{"lastMinimumBallPowerOnCar", &PreferencesData::LastMinimumBallPowerOnCar},
    Member{"currentTransferOfferId", &PreferencesData::CurrentTransferOfferId},
    Member{"playerTeamId", &PreferencesData::PlayerTeamId},
    Member{"isCareerTrainingCompleted", &PreferencesData::IsCareerTrainingCompleted},
    Member{"incomeIncrement", &PreferencesData::IncomeIncrement},
    Member{"ballsButtonCostDiscountLevel", &PreferencesData::BallsButtonCostDiscountLevel},
    Member{"evolveButtonCostDiscountLevel", &PreferencesData::EvolveButtonCostDiscountLevel},
    Member{"incomeButtonCostDiscountLevel", &PreferencesData::IncomeButtonCostDiscountLevel},
    Member{"teamCostDiscountLevel", &PreferencesData::TeamCostDiscountLevel},
    Member{"transferCostDiscountLevel", &PreferencesData::TransferCostDiscountLevel},
    Member{"numberOfLevelCompletionsInTheSameTeam", &PreferencesData::NumberOfLevelCompletionsInTheSameTeam},
    Member{"teamThreePoints", &PreferencesData::TeamThreePoints},
    Member{"secondShooterPowerUpgrade", &PreferencesData::SecondShooterPowerUpgrade},
    Member{"thirdShooterPowerUpgrade", &PreferencesData::ThirdShooterPowerUpgrade},
    Member{"standingUpgradeLevel", &PreferencesData::StandingUpgradeLevel},
    Member{"successUpgradeLevel", &PreferencesData::SuccessUpgradeLevel},
    Member{"secondShooterUpgradeLevel", &PreferencesData::SecondShooterUpgradeLevel},
    Member{"thirdShooterUpgradeLevel", &PreferencesData::ThirdShooterUpgradeLevel},
    Member{"threePointUpgradeLevel", &PreferencesData::ThreePointUpgradeLevel},
    Member{"isTransferViewShown", &PreferencesData::IsTransferViewShown},
    Member{"isTeamViewShown", &PreferencesData::IsTeamViewShown},
    Member{"isManagerViewShown", &PreferencesData::IsManagerViewShown},
    Member{"isOldPlayerGiftGiven", &PreferencesData::IsOldPlayerGiftGiven},
    Member{"isLeagueTransferShown", &PreferencesData::IsLeagueTransferShown},
};

// Like the other overloads, leaves `field` alone when it refuses, so the default stays. A 1 in
// place of `true` is refused.
bool Read(const Json& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}

/// Every int is a count or an index. The one that may be below 0, the team, has that as its default.
bool Read(const Json& value, int& field) {
    if (!value.is_number()) return false;
    // Read as a double so that 3.0 passes for 3, and so that a number too large for an int is
    // caught before the cast.
    const auto number = value.get<double>();
    // `field` still has its default here, and that sets the bound: a default of -1 allows -1 and
    // up, a default of 3 allows 0 and up.
    const int lowest = std::min(field, 0);
    if (number < lowest || number > std::numeric_limits<int>::max() || number != std::floor(number)) return false;
    field = static_cast<int>(number);
    return true;
}

bool Read(const Json& value, float& field) {
    if (!value.is_number()) return false;
    // Narrowed before the check, because 1e39 is finite as a double but becomes infinity as a
    // float.
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) return false;
    field = number;
    return true;
}

template <class T>
T Writable(T value, T fallback) {
    if constexpr (std::is_floating_point_v<T>) {
        // NaN needs its own test: its comparisons are all false, so `std::clamp` would hand it
        // back unchanged.
        if (std::isnan(value)) return fallback;
        return std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    } else {
        return value;
    }
}

// True when `strtod` takes the whole word and gives infinity or NaN, as for `-Infinity` or
// `1e999`. A quoted string still has its opening quote, where `strtod` stops, so a "NaN" inside
// quotes is left as it is.
bool IsNonFiniteNumber(const std::string& word) {
    char* end = nullptr;
    // The left side has to run first, since it sets `end`.
    return !std::isfinite(std::strtod(word.c_str(), &end)) && *end == '\0';
}

/// A JSON parser refuses the whole text over one `NaN`, `Infinity` or `1e999`; as `null` it costs only its member.
std::string WithNonFiniteAsNull(std::string_view text) {
    std::string result;
    // Copies the text piece by piece: `{"coins":NaN}` is cut into `{`, `"coins"`, `:`, `NaN` and
    // `}`, and only the fourth is replaced.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        // An escaped character counts as two, so an escaped quote does not end the string. In an
        // unterminated string `end` may pass the end of the text; `substr` then shortens the piece
        // and the loop ends.
        if (text[start] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2U : 1U;
            ++end;
        } else {
            // The search finds a delimiter at `start` itself, so `max` makes sure that at least
            // one character is taken and the loop moves on. With no delimiter left, the word runs
            // to the end of the text.
            end = std::max(end, text.find_first_of("\"{}[]:, \t\r\n", start));
        }
        const std::string word(text.substr(start, end - start));
        result += IsNonFiniteNumber(word) ? "null" : word;
        start = end;
    }
    return result;
}

}  // namespace

ParsedPreferences ParsePreferences(std::string_view text) {
    ParsedPreferences parsed;
    // With exceptions off, broken JSON gives a discarded value. That is no object either, so it
    // leaves by the same way as a bare number or an array.
    const Json record = Json::parse(WithNonFiniteAsNull(text), nullptr, false);
    parsed.isRecord = record.is_object();
    if (!parsed.isRecord) return parsed;

    for (const Member& member : Members) {
        const auto value = record.find(member.name);
        // An absent member is not a refused one: it keeps its default and is not reported.
        if (value == record.end()) continue;
        const bool accepted = std::visit([&](auto field) { return Read(*value, parsed.data.*field); }, member.field);
        if (!accepted) parsed.refusedMembers.push_back(member.name);
    }
    // The mark is there, so the record has been through the first-run reset already, however it was spoilt since;
    // taking it for unset would wipe all the progress that the rest of the record keeps.
    if (std::ranges::find(parsed.refusedMembers, "isOldPlayerGiftGiven") != parsed.refusedMembers.end()) {
        parsed.data.IsOldPlayerGiftGiven = true;
    }
    // In older saves the evolve track's level stood for the income track too.
    if (!record.contains("incomeButtonCostDiscountLevel")) {
        // Has to wait for the loop to read the evolve level: 4 there and no income entry gives 4
        // for both. An income entry that was refused is still present, so it keeps its default of
        // 0.
        parsed.data.IncomeButtonCostDiscountLevel = parsed.data.EvolveButtonCostDiscountLevel;
    }
    return parsed;
}

std::string FormatPreferences(const PreferencesData& data) {
    static constexpr PreferencesData Defaults;
    fmt::basic_memory_buffer<char, 2048> text;
    // Opens the object before the first member and becomes a comma after it, giving
    // `{"music":true,"sound":true` and so on.
    char separator = '{';
    for (const Member& member : Members) {
        const auto write = [&](auto field) {
            fmt::format_to(fmt::appender(text), "{}\"{}\":{}", separator, member.name,
                           Writable(data.*field, Defaults.*field));
        };
        std::visit(write, member.field);
        separator = ',';
    }
    text.push_back('}');
    return fmt::to_string(text);
}

}  // namespace Tamvel::Game
