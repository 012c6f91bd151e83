#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts, heights in feet, and prices.
namespace CustomUtilities {

bool IsNullOrEmpty(std::string_view target);
/// Only blanks count as white space; tabs and line breaks are content.
bool IsNullOrWhiteSpace(std::string_view target);
/// What stands between the first occurrences of the two; empty when they are missing or the wrong way round.
std::string Between(std::string_view targetString, std::string_view firstString, std::string_view lastString);

/// 5.11 is 5'11", or just 5'.
std::string GetFeetString(float feet, bool withoutAfterComma);
/// Reads the hundredths as inches: 5.06 is five and a half feet.
float FeetToDecimal(float feet);

/// By how many percent the two deals differ in what they earn for their price.
float CalculateProfit(float minPrice, float minEarned, float targetPrice, float targetEarned);
/// The index before that of the first element above `x`.
float FindNumber(const std::vector<float>& floatList, float x);

}  // namespace CustomUtilities
