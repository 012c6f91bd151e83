/*
 * Lets automatic players run the whole game and checks what they met, earned and saved. For the
 * long playthrough a ContactLog rides on the squad and its notes are compared with what stood on
 * the track before the level began. The remaining tests check that a seeded game repeats itself,
 * that a bot can take over from random play or from a result screen, and that the console refuses
 * bad commands.
 */
#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "foundation/utils/names.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/squad/player_interaction.h"
#include "gameplay/track/gates/gate_base.h"
#include "playtest/bot.h"
#include "playtest/console.h"
#include "playtest/monkey.h"
#include "support/game_test.h"

using testing::HasSubstr;

namespace {

/// Rides on the squad's trigger and notes what it meets.
class ContactLog final : public Component {
public:
    // Both containers belong to the test. They have to be set before the first contact and outlive
    // the last one, since OnTriggerEnter writes straight through these pointers.
    std::map<std::string, int>* countByTag = nullptr;
    std::set<float>* gateRows = nullptr;

    void OnTriggerEnter(Collider& other) override {
        ++(*countByTag)[other.Object().tag];
        // Gates side by side share a z, so touching either one marks the row as met.
        if (other.Object().tag == TagNames::GATE) gateRows->insert(other.Object().Position().z);
    }
};

int CountTagged(std::string_view tag) {
    const auto isTagged = [tag](const Ref<Collider>& collider) { return collider->Object().tag == tag; };
    return static_cast<int>(std::ranges::count_if(FindAll<Collider>(), isTagged));
}

/// The z of each pair of gates, which leaves no way round.
std::set<float> ClosedGateRows() {
    std::set<float> seen, closed;
    for (const auto& gate : FindAll<GateBase>()) {
        const float z = gate->Object().Position().z;
        // An insert that fails means a second gate at the same z, which closes the row. A lone
        // gate at 45 stays out of the result, while two at 30 put 30 in it.
        if (!seen.insert(z).second) closed.insert(z);
    }
    return closed;
}

// The parameter is the frame rate.
class PlaythroughTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PlaythroughTest, ANewPlayerGetsThroughTenLevelsAndSkipsNothing) {
    options.framesPerSecond = GetParam();
    UseShippedAssets();
    Launch();
    Bot bot(*driver, BotStyle::Plain);
    int purchases = 0;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        WaitUntil([this] { return driver->State() == GameStates::Idle; });
        std::map<std::string, int> met;
        std::set<float> gateRowsMet;
        // The log is added anew for each level, once the game is idle and the level's squad is in
        // place.
        auto& contacts = driver->Squad()->playerInteraction->Object().Add<ContactLog>();
        contacts.countByTag = &met;
        contacts.gateRows = &gateRowsMet;
        // What is expected has to be counted before the bot plays, while the level is still whole.
        const std::set<float> gateRows = ClosedGateRows();
        const int zones = CountTagged(TagNames::MINI_GAME), stoppers = CountTagged(TagNames::BALL_STOPPER);

        const Json row = bot.PlayLevel();
        EXPECT_EQ(row["level"], level);
        EXPECT_EQ(row["record"]["level_index"], level + 1);
        EXPECT_GT(row["earned"], 0);
        EXPECT_EQ(row["videos"], 0);
        // A superset is enough because a lone gate may be taken or avoided. A closed row cannot be
        // avoided, so missing one means the squad passed through without a contact.
        EXPECT_THAT(gateRowsMet, testing::IsSupersetOf(gateRows));
        // Equality also catches a zone that is entered twice. For a tag that was not met, the
        // map's index operator supplies 0, which fits a level without zones.
        EXPECT_EQ(met[TagNames::MINI_GAME], zones);
        EXPECT_EQ(met[TagNames::BALL_STOPPER], stoppers);
        EXPECT_EQ(met[TagNames::FINISH], 1);
        EXPECT_GE(met[TagNames::FINISH_WALL] + met[TagNames::LEVEL_END_OBJECT], 1);
        purchases += row["purchases"].get<int>();
    }
    EXPECT_GT(purchases, 0);
    EXPECT_EQ(Record()["isCareerTrainingCompleted"], true);
}

// The fewer the frames, the farther the squad moves in each, and the easier it would be to step
// over a thin trigger. At 10 a frame lasts six times as long as at 60.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PlaythroughTest, testing::Values(60, 30, 10),
                         testing::PrintToStringParamName());

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, OneSeedGivesOneGame) {
    options.framesPerSecond = 20;
    std::vector<std::string> answers;
    for (const char* folder : {"first", "second"}) {
        // Each game gets a folder of its own. With a shared one the second would start from the
        // first one's save and could not be the same.
        options.application.dataDir = dataFolder.Path() / folder;
        Launch();
        answers.push_back(Console(*driver, 1).Answer("play 3 videos"));
    }
    // Two equal error messages would also compare as equal, so the answer must first be shown to
    // hold levels.
    EXPECT_THAT(answers[0], HasSubstr("\"levels\""));
    EXPECT_EQ(answers[0], answers[1]);
}

TEST_F(PlaytestTest, AfterAMonkeyALevelCanStillBeFinished) {
    options.framesPerSecond = 20;
    Start({{"level_index", 3}, {"level_calculated_index", 3}, {"coins", 5000}, {"skipItCount", 4}});
    // The seeds follow each other in one running game, so each monkey starts from whatever the
    // last one and the bot left behind.
    for (const int seed : {1, 2, 3}) {
        Monkey(*driver, seed).Play(60);
        EXPECT_GE(Record()["coins"], 0);
        Bot(*driver, BotStyle::Plain).PlayLevel();
    }
}

TEST_F(PlaytestTest, ABotThatTakesOverAtAResultPlaysTheNextLevel) {
    Start();
    RunToTheEnd();
    WaitForButton("Claim");
    // The game stands at the result of level 1 with its claim button up. The bot has to leave that
    // screen by itself before it can play level 2.
    const Json row = Bot(*driver, BotStyle::Idle).PlayLevel();
    EXPECT_EQ(row["level"], 2);
    EXPECT_EQ(row["record"]["level_index"], 3);
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneAnswersAnErrorAndRunsNoFrame) {
    Launch();
    Console console(*driver, 1);
    for (const char* line : {"dance", "look up", "release 1", "wait", "wait -1", "wait 1 2", "press 0.5", "key Q",
                             "tap Nothing", "play 1 boldly"}) {
        EXPECT_TRUE(Json::parse(console.Answer(line)).contains("error")) << line;
    }
    // Checked once after the loop, as a frame run by any of the lines would have moved the clock
    // from 0.
    EXPECT_EQ(driver->Seconds(), 0);
}

}  // namespace
