/*
 * Converts team ids to their member names and back, through a table built from the same list as
 * the enumeration.
 */
#include "progression/career/team_id.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view Names[] = {
#define TEAM(member) #member,
#include "progression/career/team_ids.inc"
#undef TEAM
};
// Stops the build when list and count disagree; MemberName's range check depends on it.
static_assert(std::size(Names) == TeamIdCount);

}  // namespace

std::string MemberName(TeamId id) {
    const int value = static_cast<int>(id);
    return value >= 0 && value < TeamIdCount ? std::string(Names[value]) : std::to_string(value);
}

std::optional<TeamId> ParseTeamId(std::string_view memberName) {
    const auto found = std::ranges::find(Names, memberName);
    if (found == std::end(Names)) return std::nullopt;
    return static_cast<TeamId>(found - std::begin(Names));
}
