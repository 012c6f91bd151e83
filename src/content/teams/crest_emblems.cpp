/*
 * Picks a team's emblem from a fixed set of SVG fragments, working from the team's id alone. The
 * id's member name is searched for the words of one theme after another, and the first theme with
 * a hit supplies the emblem; a name without a hit falls back to a list indexed by the id. The same
 * id therefore gives the same drawing on each call. The views returned point into string literals,
 * so callers may keep them as long as the program runs.
 */
#include "content/teams/crest_emblems.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The seams need their own empty fill, or they would inherit the group's fill and cover the ball.
constexpr std::string_view Ball =
    R"(<circle r="18" fill="#ff8a2b"/>)"
    R"(<path d="M-18 0H18M0-18V18M-12.5-12.5Q-3 0-12.5 12.5M12.5-12.5Q3 0 12.5 12.5" fill="none" stroke-width="2"/>)";
constexpr std::string_view Star =
    R"(<path d="M0-21L6.5-7.5 21-5.5 10.5 5 13 19.5 0 12.5-13 19.5-10.5 5-21-5.5-6.5-7.5Z"/>)";
constexpr std::string_view Bolt = R"(<path d="M-4-21H12L4-6H15L-9 22-3 3H-14Z"/>)";
constexpr std::string_view Crown =
    R"(<path d="M-17 10L-21-11-9-2 0-16 9-2 21-11 17 10Z"/><rect x="-17" y="10" width="34" height="7" rx="2"/>)"
    R"(<circle cx="-21" cy="-12" r="3.5"/><circle cy="-17" r="3.5"/><circle cx="21" cy="-12" r="3.5"/>)";
constexpr std::string_view Flame =
    R"(<path d="M1-22Q3-13 9-8Q12-10 12-14Q19-5 18 4Q16 19 0 19Q-17 19-18 4Q-18-4-13-10Q-12-5-9-4Q-10-16 1-22Z"/>)"
    R"(<path d="M0-2Q9 6 8 12Q6 19 0 19Q-7 19-8 12Q-8 5 0-2Z" fill="#ff8a2b" stroke-width="2"/>)";
constexpr std::string_view Wings =
    R"(<path d="M-6-5Q-18-9-30-17Q-31-7-24-3H-28Q-26 5-18 6L-21 8Q-15 15-5 11Z"/>)"
    R"(<path d="M6-5Q18-9 30-17Q31-7 24-3H28Q26 5 18 6L21 8Q15 15 5 11Z"/>)"
    R"(<circle cy="4" r="12" fill="#ff8a2b"/>)"
    R"(<path d="M-12 4H12M0-8V16M-8.5-4.5Q-2.5 4-8.5 12.5M8.5-4.5Q2.5 4 8.5 12.5" fill="none" stroke-width="1.5"/>)";
// SVG paints in document order, and this drawing relies on it: the ball comes first, the net
// covers its lower part, the strings lie on the net, and the rim hides the seam between ball and
// net.
constexpr std::string_view Hoop =
    R"(<circle cy="-10" r="11" fill="#ff8a2b"/><path d="M0-21V-4M-11-10H11" fill="none" stroke-width="1.5"/>)"
    R"(<path d="M-16-1H16L10 20 5 16 0 20-5 16-10 20Z" fill="#ffffff"/>)"
    R"(<path d="M-11 0L5 16M0 0L11 11M11 0L-5 16M0 0L-11 11" fill="none" stroke-width="1.5"/>)"
    R"(<rect x="-20" y="-5" width="40" height="6.5" rx="3"/>)";
constexpr std::string_view Paw =
    R"(<path d="M0-1Q6-1 9 5Q16 10 13 16Q10 21 0 17Q-10 21-13 16Q-16 10-9 5Q-6-1 0-1Z"/>)"
    R"(<ellipse cx="-7" cy="-12" rx="5.5" ry="8"/><ellipse cx="7" cy="-12" rx="5.5" ry="8"/>)"
    R"(<ellipse cx="-18" cy="-1" rx="5" ry="7"/><ellipse cx="18" cy="-1" rx="5" ry="7"/>)";
constexpr std::string_view Mountain =
    R"(<path d="M-25 17L-5-19 6 0 12-8 25 17Z"/><path d="M-5-19L3-5-2-1-6-6-11-1-13-5Z" fill="#ffffff" stroke-width="2"/>)";
constexpr std::string_view Planet =
    R"(<circle r="15"/><path d="M-15-1Q-31 8-26 13Q-19 17 2 7Q29-6 26-13Q23-17 11-11L14-6Q21-9 19-7Q13-2 0 3Q-23 12-15 4Z")"
    R"( fill="#ff8a2b" stroke-width="2"/>)";
constexpr std::string_view Cup =
    R"(<path d="M-12-14H-21Q-21 0-8 2V-3Q-15-4-16-9H-12ZM12-14H21Q21 0 8 2V-3Q15-4 16-9H12Z" stroke-width="2"/>)"
    R"(<path d="M-13-19H13Q14 2 3 6V12H11V19H-11V12H-3V6Q-14 2-13-19Z"/>)";
constexpr std::string_view Skyline =
    R"(<path d="M-21 18V-4H-9V18ZM8 18V-10H21V18Z"/><path d="M-9 18V-14L0-21 8-14V18Z"/>)"
    R"(<path d="M-4-9H3M-4-2H3M-4 5H3M-17 3H-13M-17 10H-13M12-3H17M12 4H17" fill="none" stroke-width="2.5"/>)";

struct Theme {
    std::string_view emblem;
    /// A team whose id holds one of these takes the emblem.
    std::array<std::string_view, 12> words;
};

// The order decides when a name fits several themes: one that holds both King and Star gets the
// crown, because that row comes first. Rows with fewer than twelve words are padded with empty
// views.
constexpr std::array<Theme, 10> Themes{{
    {Crown, {"King", "Crown", "Ruler", "Lord", "Regal", "Noble", "Dynasty", "Majestic", "Master"}},
    {Wings, {"Eagle", "Falcon", "Wing", "Fly", "Flier", "Owl", "Kite", "Swift", "Stork", "Geese", "Duck", "Ibis"}},
    {Paw, {"Lion", "Bear", "Cats", "Tiger", "Tgrs", "Jags", "Leopard", "Pnthr", "Fox", "Wlvs", "Badgr", "Jkl"}},
    {Star, {"Star", "Icon", "Idol", "Magic", "Nova"}},
    {Planet, {"Saturn", "Jupiter", "Neptune", "Pluto", "Mars", "Venus", "Uranus", "Galaxy", "Cosmos", "Moon"}},
    {Mountain, {"Mountain", "Peak", "Ridge", "Summit", "Alp", "Andes", "Everest", "Himalaya", "Mesa", "Glacier"}},
    {Hoop, {"Net", "Hoop", "Rim", "Swish", "Dunk"}},
    {Skyline, {"City", "Tower", "Sky", "Metro", "Urban", "Roof", "Block", "town"}},
    {Cup, {"Champ", "Winner", "Victory", "Triumph", "Glory", "Elite", "Legend"}},
    {Flame, {"Blazer", "Sizzler", "Volcano", "Etna", "Comet", "Meteor", "Rocket", "Rage"}},
}};

// Repeats weight the choice: the ball fills three of the nine places. Adding or removing an entry
// changes the divisor below, and so moves many unthemed teams to another emblem.
constexpr std::array Unthemed{Ball, Bolt, Ball, Flame, Star, Ball, Wings, Bolt, Cup};

}  // namespace

std::string_view EmblemOf(TeamId team) {
    const std::string name = MemberName(team);
    // An empty word is found in any text, so without the first test the padding in the crown's row
    // would match every team. The search minds case: "town" fits the tail of a longer word, but
    // not "Town".
    const auto isInName = [&name](std::string_view word) { return !word.empty() && name.find(word) != name.npos; };
    for (const Theme& theme : Themes) {
        if (std::ranges::any_of(theme.words, isInName)) return theme.emblem;
    }
    // Id 14 gives 14 % 9 = 5, which is a ball.
    return Unthemed[static_cast<std::size_t>(team) % Unthemed.size()];
}
