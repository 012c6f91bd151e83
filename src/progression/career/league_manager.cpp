/*
 * Turns league records into live tables in two passes: CreateLeagues resolves team ids through the
 * team manager, then InitializeLeagues scores and sorts them. The lookups search the built
 * leagues, while the authoring methods edit the records and so belong before the build.
 */
#include "progression/career/league_manager.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/text_formatter.h"

void LeagueManager::Inject(Injector& inject) {
    inject(_teamManager);
}

void LeagueManager::Initialize() {
    CreateLeagues();
    InitializeLeagues();
}

void LeagueManager::CreateLeagues() {
    _leagues.clear();
    for (const LeagueData& data : leagueDataList) {
        std::vector<Team*> teams;
        for (const TeamId id : data.teamIds) teams.push_back(_teamManager->GetTeamByTeamId(id));
        // A League can be neither copied nor moved, so it is built in place, and the deque does
        // not shift it when more are added.
        _leagues.emplace_back(data, std::move(teams));
    }
}

void LeagueManager::InitializeLeagues() {
    for (League& league : _leagues) league.Initialize();
}

League* LeagueManager::GetLeagueByLeagueId(LeagueId leagueId) {
    const auto found =
        std::ranges::find(_leagues, leagueId, [](const League& league) { return league.GetLeagueData().id; });
    return found == _leagues.end() ? nullptr : &*found;
}

League& LeagueManager::GetLeagueByIndex(int index) {
    // An index of -3 gives the first league and 12 out of ten gives the last; with no leagues at
    // all, at() throws.
    return _leagues.at(std::min(static_cast<std::size_t>(std::max(index, 0)), _leagues.size() - 1));
}

void LeagueManager::GenerateRandomLeagueDataList() {
    leagueDataList.clear();
    int nextTeam = 0;
    for (const std::string_view member : LeagueIdNames) {
        LeagueData data{
            static_cast<LeagueId>(leagueDataList.size()), {}, TextFormatter::FormatEnumToSeperatedForm(member)};
        // With 120 teams the first leagues take 50, 50 and 20, and the rest stay empty.
        const int end = std::min(nextTeam + TeamsPerLeague, _teamManager->TeamCount());
        while (nextTeam < end) data.teamIds.push_back(static_cast<TeamId>(nextTeam++));
        leagueDataList.push_back(std::move(data));
    }
}

void LeagueManager::ChangeTeamStanding(LeagueId leagueId, TeamId teamId, int standing) {
    const auto league = std::ranges::find(leagueDataList, leagueId, &LeagueData::id);
    if (league == leagueDataList.end()) return;
    std::vector<TeamId>& ids = league->teamIds;
    const auto team = std::ranges::find(ids, teamId);
    if (team == ids.end()) return;
    ids.erase(team);
    // Place 1 is the front, and standing must lie between 1 and the list's old size. Moving D to 2
    // in A, B, C, D gives A, D, B, C.
    ids.insert(ids.begin() + (standing - 1), teamId);
}
