/*
 * Pins down how numbers are written, rounded and turned into int, which way angles turn, how
 * smoothing settles and what a seeded generator draws. Exact results are compared where they are
 * defined, and narrow tolerances are used for the float geometry.
 */
#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"

namespace {

TEST(NumberText, WritesBothForms) {
    // General keeps about seven significant digits, so 1.0000001 becomes "1". OneDecimal rounds
    // halves away from zero, 12.25 to "12.3", and neither form writes a minus sign before a zero.
    const struct {
        float value;
        const char *general, *oneDecimal;
    } cases[] = {
        {3, "3", "3.0"},
        {12.25f, "12.25", "12.3"},
        {-12.25f, "-12.25", "-12.3"},
        {1.f / 3, "0.3333333", "0.3"},
        {1.0000001f, "1", "1.0"},
        {-0.04f, "-0.04", "0.0"},
        {9999999, "9999999", "9999999.0"},
        {-0.f, "0", "0.0"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(NumberText::General(row.value), row.general);
        EXPECT_EQ(NumberText::OneDecimal(row.value), row.oneDecimal);
    }
}

TEST(Math, ConversionsRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(CeilToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    // 12.25 is exactly halfway and goes to the even digit here, unlike the "12.3" that
    // NumberText::OneDecimal writes.
    EXPECT_EQ(RoundToOneDecimal(12.25f), 12.2f);
}

TEST(Math, AnglesAreLeftHandedAndSurviveARoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation({1, 0, 0}) * Axis::Up, Axis::Up), 1e-5f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many angles describe one
    // rotation; the last case expects the form with no roll.
    for (const Vec3& angles : {Vec3(20, -130, 75), Vec3(-60, 10, -170), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The velocity is carried from call to call. Thirty frames make one second, twenty times
        // the smoothing time of 0.05, which is ample to settle.
        const float next = SmoothDamp(position, 2, velocity, 0.05f, Infinity, 1.f / 30);
        EXPECT_GE(next, position);
        EXPECT_LE(next, 2);
        position = next;
    }
    EXPECT_NEAR(position, 2, 1e-3f);
}

// League scores come from this sequence, so a change here would reshuffle every player's table.
TEST(RandomGenerator, KeepsItsSequence) {
    RandomGenerator random(42);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(random.Range(0, 100));
    EXPECT_THAT(draws, testing::ElementsAre(76, 41, 44, 26, 95, 40));
}

}  // namespace
