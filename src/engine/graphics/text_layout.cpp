/*
 * Turns marked-up UTF-8 text into glyphs with places. The text is read once into letters measured
 * in ems, which do not depend on the font size, so shrinking only has to break the same letters
 * into lines again. Lines are spans into that one vector, which therefore has to stay unchanged
 * until the glyphs are placed. Ems become the caller's units only when the layout is filled in.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/graphics/font.h"

namespace {

constexpr float BoldWeight = 0.014f;
constexpr char32_t Replacement = 0xfffd;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White},  {"black", Colors::Black},  {"yellow", Rgb(0xffd23c)},
    {"green", Rgb(0x3fdc6c)},  {"red", Rgb(0xff5468)},    {"blue", Rgb(0x3f8cff)},
    {"orange", Rgb(0xff9a2e)}, {"purple", Rgb(0xa76bff)}, {"grey", Rgb(0x9aa3c7)}};

/// A character with its markup and its measures in ems.
struct Letter {
    char32_t character;
    float weight;
    std::optional<Color> color;
    float advance = 0;
    /// Against the letter before it.
    float kerning = 0;
};

using Line = std::span<const Letter>;

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : NamedColors) {
        if (name == value) return color;
    }
    return NumberText::ParseHex(value);
}

/// The tags that are open at some place in a text.
struct Markup {
    bool bold = false;
    std::vector<Color> colors;

    /// Takes a tag off the front of `text`. Anything that is not a known tag stays, to be shown.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (tag == "b" || tag == "/b") {
            // A flag, not a depth: one `</b>` ends any number of open `<b>`.
            bold = tag == "b";
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }
};

// `text` must not be empty. The leading ones of the first byte give the length: 0xc3 0xa9 has two,
// so 0xc3 & 0x1f is 3, and 3 << 6 | 0x29 is 0xe9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<Letter> ReadLetters(std::string_view text, Font& font, float outline) {
    std::vector<Letter> letters;
    Markup markup;
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        Letter letter{TakeCharacter(text), markup.bold ? BoldWeight : 0, std::nullopt};
        // This also turns a carriage return and line feed into one break.
        if (letter.character < ' ' && letter.character != '\n') continue;
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        // Bold pushes out both edges of a letter, hence twice the weight.
        letter.advance = font.Advance(letter.character) + 2 * letter.weight;
        // The outlines of the words on both sides grow into a blank.
        if (letter.character == ' ') letter.advance += outline;
        if (!letters.empty()) letter.kerning = font.Kerning(letters.back().character, letter.character);
        letters.push_back(letter);
    }
    return letters;
}

// The first letter has no neighbour on its line, so its kerning is taken off again.
float WidthOf(Line line) {
    float width = line.empty() ? 0 : -line.front().kerning;
    for (const Letter& letter : line) width += letter.kerning + letter.advance;
    return width;
}

/// Breaks at line breaks, and at the last blank before a line would pass `width`.
std::vector<Line> BreakLines(Line letters, float width) {
    std::vector<Line> lines;
    std::size_t start = 0, blank = 0;
    // Leaves out the letter at `end`, which is the blank or line break itself.
    const auto breakAt = [&](std::size_t end) {
        lines.push_back(letters.subspan(start, end - start));
        start = end + 1;
    };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') {
            breakAt(i);
        } else if (letters[i].character == ' ') {
            blank = i;
        } else if (blank > start && WidthOf(letters.subspan(start, i + 1 - start)) > width) {
            // `start` now lies past `blank`, so this blank cannot break a line twice. A word with
            // no blank before it on its line is not split, however wide.
            breakAt(blank);
        }
    }
    // This makes at least one line, even if an empty one, which SetBlock relies on when it
    // subtracts 1.
    breakAt(letters.size());
    return lines;
}

/// Lines of letters, and the ems that they take up.
struct Block {
    std::vector<Line> lines;
    Vec2 extent;
};

Block SetBlock(Line letters, const TextStyle& style, float widthInEms) {
    Block block{BreakLines(letters, style.wrap ? widthInEms - 2 * style.outline : Infinity), {}};
    for (const Line line : block.lines) block.extent.x = std::max(block.extent.x, WidthOf(line) + 2 * style.outline);
    // Three lines at a spacing of 1.15 are 1 + 2 * 1.15 = 3.3 ems high.
    block.extent.y = 1 + static_cast<float>(block.lines.size() - 1) * style.lineSpacing;
    return block;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    Font& font = Font::Current();
    const std::vector<Letter> letters = ReadLetters(text, font, style.outline);
    if (letters.empty() || !(style.size > 0)) return {};

    const Vec2 room(box.x > 0 ? box.x : Infinity, box.y > 0 ? box.y : Infinity);
    float size = style.size;
    Block block = SetBlock(letters, style, room.x / size);
    while (style.shrinkToFit) {
        const float fitting = std::min(room.x / block.extent.x, room.y / block.extent.y);
        // Smaller letters may wrap into fewer lines, so a wrapped text comes down in steps.
        const float nextStep = style.wrap ? size * 0.95f : 0;
        size = std::min(size, std::max(fitting, nextStep));
        // The present lines fit at the new size. Unwrapped text ends here on the first pass, as
        // its step is 0: 10 ems in a box 100 wide go from 24 to 10. Wrapped text at 24 with a
        // fitting size of 20 first goes to 22.8 and is broken again.
        if (fitting >= nextStep) break;
        block = SetBlock(letters, style, room.x / size);
    }

    TextLayout layout{{}, size, block.extent * size, static_cast<int>(block.lines.size())};
    // In ems, and less the outline, so that the outline of an aligned line stays inside the box.
    const float halfWidth = (box.x > 0 ? box.x / size : block.extent.x) / 2 - style.outline;
    // Capitals and digits are what the eye centres.
    Vec2 pen(0, (block.extent.y - 1 - font.CapHeight()) / 2);
    for (const Line line : block.lines) {
        pen.x = style.align == TextAlign::Left    ? -halfWidth
                : style.align == TextAlign::Right ? halfWidth - WidthOf(line)
                                                  : -WidthOf(line) / 2;
        for (const Letter& letter : line) {
            // Skipped as in WidthOf, or right-aligned and centred lines would be off.
            if (&letter != &line.front()) pen.x += letter.kerning;
            if (letter.character != ' ') {
                // Moving by the weight puts a bold letter in the middle of its wider advance.
                layout.glyphs.push_back(
                    {letter.character, (pen + Vec2(letter.weight, 0)) * size, letter.weight, letter.color});
            }
            pen.x += letter.advance;
        }
        pen.y -= style.lineSpacing;
    }
    return layout;
}
