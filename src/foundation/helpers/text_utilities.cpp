#include "foundation/helpers/text_utilities.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace CustomUtilities {

bool IsNullOrEmpty(std::string_view target) {
    return target.empty();
}

bool IsNullOrWhiteSpace(std::string_view target) {
    return target.find_first_not_of(' ') == std::string_view::npos;
}

std::string Between(std::string_view targetString, std::string_view firstString, std::string_view lastString) {
    const std::size_t first = targetString.find(firstString);
    const std::size_t end = targetString.find(lastString);
    if (first == std::string_view::npos || end == std::string_view::npos) return {};
    const std::size_t start = first + firstString.size();
    return end < start ? std::string() : std::string(targetString.substr(start, end - start));
}

std::string GetFeetString(float feet, bool withoutAfterComma) {
    const std::string whole = fmt::format("{}'", FloorToInt(feet));
    return withoutAfterComma ? whole : fmt::format("{}{}\"", whole, RoundToInt((feet - std::floor(feet)) * 100));
}

float FeetToDecimal(float feet) {
    const float whole = std::floor(feet);
    return whole + InverseLerp(whole, whole + 0.12f, feet);
}

float CalculateProfit(float minPrice, float minEarned, float targetPrice, float targetEarned) {
    return std::abs((minEarned * targetPrice / (minPrice * targetEarned) - 1) * 100);
}

float FindNumber(const std::vector<float>& floatList, float x) {
    const auto above = std::ranges::find_if(floatList, [x](float element) { return element > x; });
    return static_cast<float>(above - floatList.begin() - 1);
}

}  // namespace CustomUtilities
