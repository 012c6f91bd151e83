/*
 * Turns member names into spaced words and titles into capitals, working byte by byte on UTF-8
 * text.
 */
#include "progression/career/text_formatter.h"

namespace TextFormatter {

std::string FormatEnumToSeperatedForm(std::string_view enumName) {
    std::string words;
    for (const char letter : enumName) {
        // Each capital after the first letter starts a word, so "ABTeam" becomes "A B Team".
        if (!words.empty() && letter >= 'A' && letter <= 'Z') words += ' ';
        words += letter;
    }
    return words;
}

std::string FormatToUpperedCase(std::string_view title) {
    constexpr std::string_view Replacement = "\uFFFD";
    constexpr int CaseOffset = 'a' - 'A';

    std::string upper;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (title.substr(i).starts_with(Replacement)) {
            upper += 'I';
            // Skips the character's remaining bytes; the loop's own increment takes the last step.
            i += Replacement.size() - 1;
            continue;
        }
        const auto byte = static_cast<unsigned char>(title[i]);
        // In UTF-8, à to þ are C3 A0 to C3 BE, with ÷ among them.
        const bool isAccented = i > 0 && title[i - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
        // Only the second byte of an accented letter changes: é, C3 A9, becomes É, C3 89.
        upper += static_cast<char>(isAccented || (byte >= 'a' && byte <= 'z') ? byte - CaseOffset : byte);
    }
    return upper;
}

}  // namespace TextFormatter
