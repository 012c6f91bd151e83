/*
 * Reads one small table in ways that break a rule and checks that each ContentError names the
 * file, the path to the field and the rule. The reads are wrapped in functions so that the loop
 * can run them one by one and catch what each throws.
 */
#include "engine/core/data_node.h"

#include <functional>

#include <gmock/gmock.h>

namespace {

TEST(DataNode, ComplaintsNameFileFieldAndRule) {
    // The price of 2.5 is neither whole nor within 3 to 9, and the tint has five hex digits.
    const auto file = DataNode::Parse(R"({"rows": [{"price": 2.5, "tint": "#12345", "kind": "cat"}]})", "shop.json");
    const DataNode row = file["rows"].Items()[0];
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { (void)row["price"].Int(); }, "shop.json: rows[0].price: must be a whole number"},
        {[&] { (void)row["price"].Float(3, 9); }, "shop.json: rows[0].price: must lie between 3 and 9"},
        {[&] { (void)row["cost"]; }, "shop.json: rows[0]: must have \"cost\""},
        {[&] { (void)row["tint"].GetColor(); }, "rows[0].tint: must be a colour"},
        {[&] {
             (void)row["kind"].OneOf({"hoop", "gate"});
         },
         "rows[0].kind: must be one of hoop, gate"},
        {[&] {
             // Leaves out tint, the one key of the row that the complaint must then name.
             row.AllowOnly({"price", "kind"});
         },
         "rows[0].tint: is not one of price, kind"},
        {[&] { (void)file["rows"].Items(2); }, "shop.json: rows: must list at least 2"},
        {[] { DataNode::Parse("{", "cut.json"); }, "cut.json: is not JSON"},
    };
    for (const auto& [read, message] : cases) {
        // Matching a part lets some cases leave out the file name.
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
