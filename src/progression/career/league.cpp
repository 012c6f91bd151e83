/*
 * Ranks a league's teams by turning a wanted place into a score. Initialize draws starting scores
 * and then hands each team its league; later moves go through SetStanding, which rewrites one
 * team's score and sorts again. The sort refreshes the standings that place lookups read, so it
 * has to follow a score change.
 */
#include "progression/career/league.h"

#include <algorithm>
#include <functional>

#include "engine/core/random.h"

namespace {

constexpr int ScoreSeed = 42;
/// How far a new leader gets ahead, and a new tail-ender falls behind.
constexpr int EndMargin = 2;

}  // namespace

void League::Initialize() {
    SetInitialTeamScores();
    SetTeamDependencies();
}

void League::SetInitialTeamScores() {
    RandomGenerator& random = Random::Global();
    random.Reseed(ScoreSeed);
    int total = random.Range(5, 10);
    // Runs from the last team up, so the first listed ends highest. With a start of 6 and draws of
    // 3 and 2, the last team gets 9 and the one before it 11.
    for (auto team = _teams.rbegin(); team != _teams.rend(); ++team) {
        total += random.Range(2, 4);
        (*team)->Score = total;
    }
    SortTeamsByScore();
}

void League::SetTeamDependencies() {
    for (Team* team : _teams) team->SetLeague(*this);
}

void League::SortTeamsByScore() {
    // Stable, so teams with equal scores keep the order they had.
    std::ranges::stable_sort(_teams, std::greater(), &Team::Score);
    int standing = 0;
    for (Team* team : _teams) team->Standing = ++standing;
}

void League::SetStanding(TeamId teamId, int standing) {
    Team& team = *GetTeamById(teamId);
    if (standing <= team.Standing) {
        team.Score = CalculateScoreByAboveAndBelowStanding(standing);
    } else if (standing < TeamCount()) {
        // Dropping frees a place above, so the team has to come in below whoever stands there now.
        team.Score = CalculateScoreByAboveAndBelowStanding(standing + 1);
    } else {
        team.Score = _teams.back()->Score - EndMargin;
    }
    SortTeamsByScore();
}

void League::UpgradeStanding(TeamId teamId, int standing) {
    // From place 7, three up is 4; from 2, five up stops at 1.
    SetStanding(teamId, std::max(1, GetTeamById(teamId)->Standing - standing));
}

int League::CalculateScoreByAboveAndBelowStanding(int standing) const {
    const int below = GetTeamByStanding(standing)->Score;
    // Neighbours at 26 and 20 give 23; first place has nobody above it.
    return standing < 2 ? below + EndMargin : (GetTeamByStanding(standing - 1)->Score + below) / 2;
}

Team* League::GetTeamById(TeamId teamId) const {
    const auto found = std::ranges::find(_teams, teamId, [](const Team* team) { return team->GetTeamData().id; });
    return found == _teams.end() ? nullptr : *found;
}

Team* League::GetTeamByStanding(int standing) const {
    const auto found = std::ranges::find(_teams, standing, &Team::Standing);
    return found == _teams.end() ? nullptr : *found;
}
