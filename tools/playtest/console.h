#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "playtest/monkey.h"

class Driver;

/// The playtest's commands: a line of text in, a line of JSON out.
class Console {
public:
    Console(Driver& driver, std::uint64_t seed) : _driver(driver), _monkey(driver, seed) {}

    /// A command that cannot be done answers `{"error": "…"}`.
    std::string Answer(const std::string& line);

private:
    nlohmann::json Run(const std::string& command, std::istream& arguments);

    Driver& _driver;
    Monkey _monkey;
};
