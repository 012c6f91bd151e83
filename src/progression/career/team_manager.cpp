/*
 * Builds the scene's teams from the authored records and indexes them by id; the authoring helpers
 * fill those records beforehand.
 */
#include "progression/career/team_manager.h"

#include "progression/career/text_formatter.h"

void TeamManager::CreateTeams() {
    _teams = std::vector<Team>(teamDataList.begin(), teamDataList.end());
    _teamsById.clear();
    // The map points into _teams, so that vector must not grow or be reordered afterwards. If two
    // records share an id, the first one is found.
    for (Team& team : _teams) _teamsById.try_emplace(team.GetTeamData().id, &team);
}

Team* TeamManager::GetTeamByTeamId(TeamId teamId) {
    const auto found = _teamsById.find(teamId);
    return found == _teamsById.end() ? nullptr : found->second;
}

void TeamManager::GenerateRandomTeamDataList() {
    for (int value = 0; value < TeamIdCount; ++value) {
        TeamData& data = teamDataList.emplace_back();
        data.id = static_cast<TeamId>(value);
        data.name = TextFormatter::FormatEnumToSeperatedForm(MemberName(data.id));
    }
}

void TeamManager::ApplyLogoToRealTeamDataList() {
    for (const TeamWithLogos& logos : _teamWithLogo) {
        for (TeamData& data : teamDataList) {
            if (data.id != logos.id) continue;
            data.icon = logos.icon;
            data.progressIcon = logos.progressIcon;
        }
    }
}
