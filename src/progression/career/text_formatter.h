#pragma once

#include <string>
#include <string_view>

/// Team and league names as they are shown.
namespace TextFormatter {

/// "EduDunkers" reads "Edu Dunkers".
std::string FormatEnumToSeperatedForm(std::string_view enumName);
/// Knows the Latin-1 letters. A replacement character, which stands for a lost dotted capital, becomes "I".
std::string FormatToUpperedCase(std::string_view title);

}  // namespace TextFormatter
