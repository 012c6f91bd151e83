/*
 * Covers the saved player record at two levels. The format tests turn data into JSON text and back
 * without an engine, checking that good members survive, that bad ones fall back to defaults, and
 * how older saves are read. The manager tests then go through the application's key-value store,
 * comparing what is stored there with what the setters were told, and looking for the copies kept
 * of damaged records.
 */
#include <fstream>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/host/key_value_store.h"
#include "foundation/saves/preferences_format.h"
#include "foundation/saves/preferences_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Tamvel::Game;
using Json = nlohmann::json;

TEST(PreferencesFormat, EveryMemberHasAFieldOfItsOwn) {
    Json record = Json::parse(FormatPreferences({}));
    ASSERT_EQ(record.size(), 55U);
    int next = 10;
    // Every value is moved off its default: booleans are flipped and numbers run upwards from 10
    // without repeating. A number that is dropped, or read into another member's field, therefore
    // shows up in the comparison.
    for (Json& value : record) value = value.is_boolean() ? Json(!value.get<bool>()) : Json(next++);

    EXPECT_EQ(Json::parse(FormatPreferences(ParsePreferences(record.dump()).data)), record);
}

TEST(PreferencesFormat, ABadMemberTakesItsDefaultAndCostsNothingElse) {
    // The cases cover wrong types, values too large for a float or even a double, words that JSON
    // does not know, and numbers out of a member's range. 4294967297 is 2^32 + 1, which would pass
    // as level 1 if it were merely cut to 32 bits.
    for (const std::string member :
         {R"("coins":"many")", R"("coins":null)", R"("coins":1e39)", R"("coins":1e999)", R"("coins":NaN)",
          R"("difficulty": -Infinity)", R"("sound":0)", R"("collectableBallIndex":-1)", R"("level_index":2.5)",
          R"("level_index":4294967297)", R"("playerTeamId":-7)", R"("gateIndex":[1])"}) {
        // The unknown member holds an escaped quote and the word NaN inside a string, so handling
        // of bare NaN must not touch quoted text. It is not counted as refused, and the good
        // member after the bad one must still be read.
        const ParsedPreferences parsed = ParsePreferences(R"({"unknown":"a \" NaN",)" + member + R"(,"hoopLevel":4})");
        EXPECT_EQ(parsed.data, PreferencesData{.HoopLevel = 4}) << member;
        EXPECT_EQ(parsed.refusedMembers.size(), 1U) << member;
    }
}

TEST(PreferencesFormat, AnOldPlayerMarkCountsAsSetUnlessItIsFalseOrAbsent) {
    // What counts is the presence of the mark, not its truth: even 0, null and "no" read as set.
    const std::pair<const char*, bool> cases[]{{"", false},
                                               {R"(,"isOldPlayerGiftGiven":false)", false},
                                               {R"(,"isOldPlayerGiftGiven":true)", true},
                                               {R"(,"isOldPlayerGiftGiven":"no")", true},
                                               {R"(,"isOldPlayerGiftGiven":0)", true},
                                               {R"(,"isOldPlayerGiftGiven":1)", true},
                                               {R"(,"isOldPlayerGiftGiven":null)", true},
                                               {R"(,"isOldPlayerGiftGiven":[false])", true}};
    for (const auto& [mark, set] : cases) {
        // Doubled braces print as single ones, so an empty mark gives {"hoopLevel":4}.
        const ParsedPreferences parsed = ParsePreferences(fmt::format(R"({{"hoopLevel":4{}}})", mark));
        EXPECT_EQ(parsed.data.IsOldPlayerGiftGiven, set) << mark;
        EXPECT_EQ(parsed.data.HoopLevel, 4) << mark;
    }
}

TEST(PreferencesFormat, EveryFloatReadsBack) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // 16777216 is 2^24, the end of the range in which a float holds every integer. Infinities come
    // back as the largest finite values and NaN as 1, and neither may be reported as refused.
    const std::pair<float, float> cases[]{{0.1f, 0.1f},        {16777216.f, 16777216.f}, {-1e-30f, -1e-30f},
                                          {Infinity, Largest}, {-Infinity, -Largest},    {std::nanf(""), 1.f}};
    for (const auto& [written, read] : cases) {
        const ParsedPreferences parsed = ParsePreferences(FormatPreferences({.Difficulty = written}));
        EXPECT_EQ(parsed.data.Difficulty, read);
        EXPECT_THAT(parsed.refusedMembers, testing::IsEmpty());
    }
}

TEST(PreferencesFormat, AnOlderSaveGivesTheIncomeTrackItsEvolveLevel) {
    const auto incomeLevel = [](const char* text) { return ParsePreferences(text).data.IncomeButtonCostDiscountLevel; };
    EXPECT_EQ(incomeLevel(R"({"evolveButtonCostDiscountLevel":9})"), 9);
    // The evolve level stands in only when the income member is absent; a stored 0 is a real value
    // and stays.
    EXPECT_EQ(incomeLevel(R"({"evolveButtonCostDiscountLevel":9,"incomeButtonCostDiscountLevel":0})"), 0);
}

class PreferencesTest : public EngineTest {
protected:
    // Reads the store itself, so a change that the manager holds only in memory does not show
    // here.
    PreferencesData Stored() const { return ParsePreferences(application.Store().GetString("PreferencesData")).data; }
};

TEST_F(PreferencesTest, WritesThroughButForTheMemoryOnlyMembers) {
    PreferencesManager preferences;
    preferences.ClaimFirstRun();
    preferences.SetTutorialCompleted(true);
    preferences.SetLevelEndCharacterIndex(2);
    // The three changes above do not cause a write by themselves, so the store still reads as
    // defaults.
    EXPECT_EQ(Stored(), PreferencesData{});

    preferences.SetLevelIndex(-5);
    preferences.IncreaseCoins(-2.5f);
    // A write saves the whole record, so the three held-back members now arrive along with the new
    // ones. The level index is raised from -5 to 0, while coins may go below zero.
    const PreferencesData expected{
        .LevelIndex = 0, .Coins = -2.5f, .IsFirstRun = false, .IsTutorialCompleted = true, .LevelEndCharacterIndex = 2};
    EXPECT_EQ(Stored(), expected);

    preferences.Reset();
    EXPECT_EQ(Stored(), PreferencesData{});
}

TEST_F(PreferencesTest, EachDamagedRecordIsCopiedAsideBeforeItIsReplaced) {
    // An unclosed object, a valid document that is not an object, an empty text, and a sound
    // object with one refused member all count as damaged.
    const std::vector<std::string> damaged{R"({"coins":12)", "[1,2]", "", R"({"coins":"12"})"};
    for (const std::string& text : damaged) {
        application.Store().SetString("PreferencesData", text);
        // Constructing the manager is enough to read the record, set the copy aside and store the
        // defaults.
        const PreferencesManager preferences;
        EXPECT_EQ(application.Store().GetString("PreferencesData"), FormatPreferences({}));
    }

    EXPECT_EQ(log.warnings.size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from 1 in the order of damage and hold the original text unchanged.
        std::ifstream copy(dataFolder.Path() / ("damaged-record-" + std::to_string(i + 1) + ".txt"));
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), damaged[i]);
    }

    // A number under the same key is damage too, and takes the next number after the four copies
    // above.
    application.Store().SetInt("PreferencesData", 17);
    const PreferencesManager overANumber;
    EXPECT_THAT(log.warnings.back(), testing::HasSubstr("damaged-record-5"));
}

}  // namespace
