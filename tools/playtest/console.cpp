/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. The first
 * word picks the command; small readers then take its arguments off the same stream and throw
 * `DriverError` for what is missing, out of range or left over. Arguments are read in full before
 * the game is touched, so a malformed line moves nothing. `Answer` turns the exceptions into error
 * answers.
 */
#include "playtest/console.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest/bot.h"
#include "playtest/driver.h"

using nlohmann::json;

namespace {

/// The remainder of the line, which may hold blanks.
std::string ReadRest(std::istream& arguments, std::string_view what) {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    // For an empty string the search gives `npos`, and `npos + 1` is 0, so the erase is harmless
    // and the check below reports it.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    if (rest.empty()) throw DriverError(fmt::format("expected {}", what));
    return rest;
}

template <class T>
T ReadNumber(std::istream& arguments, std::string_view what, T min, T max) {
    T number{};
    // Both limits are allowed: with 0 to 10, the numbers 0 and 10 pass, while -1 and a word throw.
    if (!(arguments >> number) || number < min || number > max) {
        throw DriverError(fmt::format("expected {} from {} to {}", what, min, max));
    }
    return number;
}

void ExpectEnd(std::istream& arguments) {
    if (std::string extra; arguments >> extra) throw DriverError(fmt::format("unexpected '{}'", extra));
}

double ReadSeconds(std::istream& arguments) {
    const double seconds = ReadNumber(arguments, "seconds", 0.0, 1e6);
    ExpectEnd(arguments);
    return seconds;
}

/// A drag may leave the window, as a mouse does.
Vec2 ReadPosition(std::istream& arguments) {
    // The braces guarantee that x is read before y; function arguments in parentheses would have
    // no fixed order.
    const Vec2 position{ReadNumber(arguments, "x", -10.f, 10.f), ReadNumber(arguments, "y", -10.f, 10.f)};
    ExpectEnd(arguments);
    return position;
}

Key ReadKey(std::istream& arguments) {
    const std::map<std::string, Key> keys{{"A", Key::A}, {"D", Key::D}, {"E", Key::E}, {"R", Key::R}, {"F1", Key::F1}};
    std::string name = ReadRest(arguments, "a key");
    // `toupper` is undefined for negative values, hence the unsigned letter. "f1" finds F1.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto found = keys.find(name);
    if (found == keys.end()) throw DriverError("the keys are A, D, E, R and F1");
    return found->second;
}

BotStyle ReadStyle(std::istream& arguments) {
    const std::string name = ReadRest(arguments, "a style");
    if (name == "idle") return BotStyle::Idle;
    if (name == "plain") return BotStyle::Plain;
    if (name == "videos") return BotStyle::Videos;
    throw DriverError("the styles are idle, plain and videos");
}

json Play(Driver& driver, std::istream& arguments) {
    const int levels = ReadNumber(arguments, "a number of levels", 0, 1'000'000);
    Bot bot(driver, ReadStyle(arguments));
    json rows = json::array();
    // The rows are answered together, so if a level throws, the answer holds only the error.
    for (int i = 0; i < levels; ++i) rows.push_back(bot.PlayLevel());
    return {{"levels", rows}};
}

}  // namespace

std::string Console::Answer(const std::string& line) {
    std::istringstream arguments(line);
    std::string command;
    arguments >> command;
    json answer;
    try {
        answer = Run(command, arguments);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // This stands outside the `try`, so invalid UTF-8, as in an echoed command, is replaced
    // instead of throwing. An indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Console::Run(const std::string& command, std::istream& arguments) {
    // These two read no arguments, so leftovers are refused here; the others check their own.
    if (command == "look" || command == "release") ExpectEnd(arguments);
    if (command == "look") return _driver.Look();
    if (command == "play") return Play(_driver, arguments);
    if (command == "monkey") return {{"ok", true}, {"gestures", _monkey.Play(ReadSeconds(arguments))}};

    if (command == "wait") {
        _driver.Wait(ReadSeconds(arguments));
    } else if (command == "press") {
        _driver.Press(ReadPosition(arguments));
    } else if (command == "move") {
        _driver.Move(ReadPosition(arguments));
    } else if (command == "release") {
        _driver.Release();
    } else if (command == "key") {
        _driver.PressKey(ReadKey(arguments));
    } else if (command == "tap") {
        _driver.Tap(ReadRest(arguments, "a button's name or label"));
    } else if (command == "shot") {
        _driver.Shot(ReadRest(arguments, "a file name"));
    } else {
        throw DriverError(fmt::format("unknown command '{}'", command));
    }
    return {{"ok", true}};
}
