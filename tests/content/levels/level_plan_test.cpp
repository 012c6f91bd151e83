/*
 * Checks that a level plan which breaks a placing rule is refused with a ContentError whose
 * message names the file, the field and the rule. ComplaintAbout wraps a string of pieces in a
 * level, reads it and turns either outcome into text. The cases build on one sound hoop and zone,
 * so that each strays from an accepted level by a single piece.
 */
#include "content/levels/level_plan.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/core/data_node.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// The finish is fixed at 100, and the z values in the cases are chosen against it. A plan that is
// read without complaint yields "accepted", which holds none of the expected words, so a rule that
// goes missing fails its case.
std::string ComplaintAbout(const std::string& pieces) {
    try {
        ReadLevelPlan(DataNode::Parse(R"({"finish": 100, "pieces": [)" + pieces + "]}", "levels/99.json"));
    } catch (const ContentError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelPlanTest, RefusesABrokenRuleWithFileFieldAndRule) {
    const std::string hoop = R"({"kind": "hoop", "z": 20, "x": 0, "value": 1},)";
    const std::string zone = R"({"kind": "zone", "z": 60})";
    // Puts the piece at index 1, between the hoop at z 20 and the zone at z 60, which makes the
    // zone pieces[2]; `after` puts it at index 2 instead.
    const auto between = [&](const std::string& piece) { return hoop + "{" + piece + "}," + zone; };
    const auto after = [&](const std::string& piece) { return hoop + zone + ",{" + piece + "}"; };
    // If the shared pieces were refused themselves, the cases below would no longer show which
    // piece is at fault.
    ASSERT_EQ(ComplaintAbout(hoop + zone), "accepted");

    const struct {
        std::string pieces, field, rule;
    } cases[] = {
        {zone, "pieces", "must hold a hoop"},
        {R"({"kind": "hoop", "z": 20, "x": 0, "value": 1})", "pieces", "must hold a zone"},
        {after(R"("kind": "ball", "z": 80, "x": 0, "value": 1)"), "pieces[2].z", "after the last zone"},
        {after(R"("kind": "zone", "z": 70)"), "pieces[2].z", "slots to empty"},
        {after(R"("kind": "zone", "z": 90)"), "finish", "slots to empty"},
        {after(R"("kind": "hoop", "z": 120, "x": 0, "value": 1)"), "pieces[2].z", "before the finish"},
        {between(R"("kind": "ball", "z": 57, "x": 0, "value": 1)"), "pieces[2].z", "before a zone"},
        {between(R"("kind": "ball", "z": 14, "x": 0, "value": 1)"), "pieces[1].z", "must not fall"},
        {between(R"("kind": "ball", "z": 21, "x": 3, "value": 1, "slide": 2)"), "pieces[1].z", "into another"},
        {between(R"("kind": "ball", "z": 40, "x": 3, "value": 1, "count": 2)"), "pieces[1].x", "on the track"},
        {between(R"("kind": "ball", "z": 40, "x": 0, "value": 1, "slide": 2)"), "pieces[1].slide", "off the middle"},
        {between(R"("kind": "ball", "z": 40, "x": 0, "golden": true, "barrier": 2)"), "pieces[1]", "barrier"},
        {between(R"("kind": "gate", "z": 40, "side": "left", "type": "shooters", "value": 4)"), "pieces[1].value", "3"},
        {between(R"("kind": "hoop", "z": 40, "x": 0, "value": 1, "path": [[1, -4]])"), "path[0]", "lead forward"},
        {between(R"("kind": "hoop", "z": 40, "x": 0, "value": 1, "path": [[2, 4], [2, 4]])"), "path[1]",
         "on the track"},
    };
    // The field blamed is not always the piece that was added: a ball at z 57 is 3 short of the
    // zone at 60 and the complaint names the zone, pieces[2].z, while a zone at 90 leaves 10
    // before the finish at 100 and the complaint names finish.
    for (const auto& [pieces, field, rule] : cases) {
        EXPECT_THAT(ComplaintAbout(pieces), AllOf(HasSubstr("levels/99.json"), HasSubstr(field), HasSubstr(rule)))
            << pieces;
    }
}

}  // namespace
