/*
 * Walks the team ids from 0 up to TeamIdCount and checks that the name, kit and painted crest of
 * each differ from those of the teams before it.
 */
#include "content/teams/team_look.h"

#include <set>

#include "content/teams/team_names.h"
#include "support/engine_test.h"

namespace {

using TeamLookTest = EngineTest;

TEST_F(TeamLookTest, NoTwoTeamsShareANameAKitOrACrest) {
    std::set<std::string> names;
    std::vector<TeamKit> kits;
    std::set<std::vector<std::uint8_t>> crests;
    for (int value = 0; value < TeamIdCount; ++value) {
        const auto id = static_cast<TeamId>(value);
        SCOPED_TRACE(MemberName(id));
        EXPECT_TRUE(names.insert(TeamName(id)).second);
        // Searching a vector needs only equality between kits, where a set would need an order.
        EXPECT_THAT(kits, testing::Not(testing::Contains(KitOf(id))));
        kits.push_back(KitOf(id));
        // Crests are compared by their pixels, so two designs that paint alike count as one.
        EXPECT_TRUE(crests.insert(TeamCrest(id)->paint({28, 30}).pixels).second);
    }
}

}  // namespace
