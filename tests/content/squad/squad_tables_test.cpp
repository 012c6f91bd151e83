/*
 * Launches the game on a copy of its shipped assets with one table value broken, and checks that
 * the start stops with a ContentError that names the file and the rule. One temporary folder
 * serves all cases, so each begins by restoring it.
 */
#include <fstream>

#include "engine/core/data_node.h"
#include "engine/core/folders.h"
#include "support/game_test.h"

namespace {

using SquadTablesTest = GameTest;

TEST_F(SquadTablesTest, ATableThatBreaksARuleStopsTheStartAndSaysWhere) {
    const struct {
        const char *file, *field;
        Json value;
        const char* complaint;
    } cases[] = {
        {"squad.json", "/runSpeed", 20, "runSpeed"},
        {"squad.json", "/ballPower/valueToAdd", 1, "ballPower"},
        {"squad.json", "/throwDistance/tiers/2/gateTotal", 40, "gateTotal"},
        {"character_levels.json", "/levels/3/threePointChance", 50, "must rise by 1"},
        {"difficulty.json", "/vaultSteps/1/min", 0.25, "must rise from row to row"},
        {"special_players.json", "/players", Json::array(), "seven"},
    };
    const auto shipped = Folders::OfProgram() / "assets";
    const TemporaryFolder assets;
    options.application.assetsDir = assets.Path();
    for (const auto& [file, field, value, complaint] : cases) {
        using std::filesystem::copy_options;
        // Overwriting undoes the damage of the case before; without that option the second copy
        // would fail on the files already there.
        std::filesystem::copy(shipped, assets.Path(), copy_options::recursive | copy_options::overwrite_existing);
        Json table = Json::parse(std::ifstream(shipped / "tables" / file));
        // at() throws on a path that does not exist, so a renamed field fails the test instead of
        // adding a key.
        table.at(Json::json_pointer(field)) = value;
        // The unnamed stream closes at the end of this statement, so the table is fully written
        // before Launch reads it.
        std::ofstream(assets.Path() / "tables" / file) << table;

        using namespace testing;
        EXPECT_THAT([this] { Launch(); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

}  // namespace
