#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TeamId : std::int32_t {
#define TEAM(member) member,
#include "progression/career/team_ids.inc"
#undef TEAM
};

inline constexpr int TeamIdCount = 500;

/// The member's name as written, or the digits of a value outside the enumeration.
std::string MemberName(TeamId id);
std::optional<TeamId> ParseTeamId(std::string_view memberName);
