/*
 * Supplies the team names that the player sees, and turns table texts into team ids. On first use
 * the list gets one name per id, split from the member name, and rows of the teams table then
 * replace some of them; later calls read the cached list.
 */
#include "content/teams/team_names.h"

#include <vector>

#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "progression/career/text_formatter.h"

namespace {

struct TeamNames {
    std::vector<std::string> byId;
};

TeamNames ReadTeamNames() {
    TeamNames names;
    for (int id = 0; id < TeamIdCount; ++id) {
        names.byId.push_back(TextFormatter::FormatEnumToSeperatedForm(MemberName(static_cast<TeamId>(id))));
    }
    const DataNode table = DataNode::Load("tables/teams.json");
    table.AllowOnly({"names"});
    for (const DataNode& row : table["names"].Items()) {
        row.AllowOnly({"team", "name"});
        const std::string name = row["name"].Text();
        row["name"].Require(!name.empty() && name.front() != ' ' && name.back() != ' ',
                            "must begin and end with a letter");
        // Works because the loop above has already filled a place for each id. If two rows name
        // the same team, the later one wins.
        names.byId[static_cast<std::size_t>(ReadTeamId(row["team"]))] = name;
    }
    return names;
}

}  // namespace

const std::string& TeamName(TeamId team) {
    return Resources::Cached("Teams/Names", ReadTeamNames)->byId.at(static_cast<std::size_t>(team));
}

TeamId ReadTeamId(const DataNode& node) {
    const std::optional<TeamId> id = ParseTeamId(node.Text());
    node.Require(id.has_value(), "must be the id of a team");
    return *id;
}
