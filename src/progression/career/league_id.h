/*
 * Numbers the leagues from 0 and keeps their names at the same positions, so a value serves as an
 * index into the names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class LeagueId : std::int32_t {
    SchoolLeague,
    LocalLeague,
    UrbanLeague,
    CityLeague,
    StateLeague,
    NationalLeague,
    EuropeLeague,
    ContinentalLeague,
    GlobalLeague,
    UniversalLeague
};

// Sizes the name array: more names than this would not compile.
inline constexpr int LeagueIdCount = 10;

/// The members' names, by value.
inline constexpr std::array<std::string_view, LeagueIdCount> LeagueIdNames{
    "SchoolLeague",   "LocalLeague",  "UrbanLeague",       "CityLeague",   "StateLeague",
    "NationalLeague", "EuropeLeague", "ContinentalLeague", "GlobalLeague", "UniversalLeague"};
