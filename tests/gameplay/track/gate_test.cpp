/*
 * Checks how a gate's number grows under hits, which gate a squad takes, and what a barrier holds
 * back. Hits are given directly where the exact number matters; elsewhere the squad runs through
 * and the effect is read from BallThrower's totals or the squad's size. Gates are indexed in the
 * order of the level's JSON.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/signal_bus.h"
#include "foundation/utils/names.h"
#include "gameplay/shooting/ball_thrower.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/track/gates/shooting_gate_entity.h"
#include "screens/rewards/reward_signals.h"
#include "support/track_test.h"

namespace {

using GateTest = TrackTest;

TEST_F(GateTest, HitsTurnARedGateGreenAndItsNumberStopsAtTheTiersMaximum) {
    StartLevel(R"({"kind": "gate", "z": 30, "side": "left", "type": "speed", "value": -2})", {{"difficulty", 1.5}});
    ShootingGateEntity& gate = *FindFirst<ShootingGateEntity>();
    const auto isGreen = [&] { return gate.pillarsMesh[0]->materials[0] == gate.greenPillarMaterial; };

    // The rows build on each other. The value -2 at difficulty 1.5 starts as -3, which the hit of
    // 0 brings to view; 1.5 and 2 raise it to -1.5 and +0.5, where it turns green. Adding 22.5
    // would give 23, so it stops at +20 and one capacity text appears. The last hit changes
    // neither.
    const struct {
        float power;
        const char* shown;
        bool green;
        std::size_t capacityTexts;
    } hits[] = {{0, "-3", false, 0},
                {1.5f, "-1.5", false, 0},
                {2, "+0.5", true, 0},
                {22.5f, "+20", true, 1},
                {1, "+20", true, 1}};
    for (const auto& [power, shown, green, capacityTexts] : hits) {
        Hit(gate, power);
        EXPECT_EQ(gate.gateValueText->text, shown);
        EXPECT_EQ(isGreen(), green) << shown;
        EXPECT_EQ(FindAll<CapacityFloatingText>().size(), capacityTexts) << shown;
    }

    // The reward reaches a gate that already stands on the track: its next hit takes it beyond the
    // old maximum of +20, and the new tier is written to the record.
    Resolve<SignalBus>()->Fire(GateCapacityRewardedAdSignal{});
    Hit(gate, 1);
    EXPECT_EQ(gate.gateValueText->text, "+25");
    EXPECT_EQ(Record()["gateIndex"], 1);
}

TEST_F(GateTest, ASquadAstrideTwoGatesTakesOnlyTheOneThatItIsMostlyIn) {
    StartLevel(R"({"kind": "gate", "z": 30, "side": "left", "type": "speed", "value": 5},
                  {"kind": "gate", "z": 30, "side": "right", "type": "distance", "value": 5})");
    const auto gates = FindAll<ShootingGateEntity>();
    // Moving both gates by 0.3 puts their border to one side of the squad's line, so the squad
    // touches both but has more of its width in the right one.
    for (const auto& gate : gates) gate->Object().SetPosition(gate->Object().Position() - Vec3(0.3f, 0, 0));
    RunTo(33);

    const auto thrower = FindFirst<BallThrower>();
    EXPECT_GT(gates[1]->gateValue, 5) << "the balls thrown on the way raise it";
    EXPECT_GT(thrower->TotalDistanceCount, 5);
    // A rate still at zero shows that the left gate gave nothing. That gate stays visible but is
    // closed, so the squad cannot take it later in the same pass.
    EXPECT_EQ(thrower->TotalRateCount, 0);
    EXPECT_FALSE(gates[1]->Object().IsActive());
    EXPECT_TRUE(gates[0]->Object().IsActive());
    EXPECT_FALSE(gates[0]->IsOpen());
}

TEST_F(GateTest, AGateGivesNothingUntilItsBarrierHasBroken) {
    StartLevel(R"({"kind": "gate", "z": 20, "side": "middle", "type": "triple", "barrier": 50},
                  {"kind": "gate", "z": 45, "side": "middle", "type": "double", "barrier": 2},
                  {"kind": "gate", "z": 60, "side": "middle", "type": "shooters", "value": 3})");
    const auto gates = FindAll<ShootingGateEntity>();
    const auto thrower = FindFirst<BallThrower>();
    RunTo(23);
    // The barrier of 50 outlasts the approach, so running through gives no extra shots and does
    // not use the gate up: it is still open.
    EXPECT_EQ(thrower->additionalShootCount, 0);
    EXPECT_TRUE(gates[0]->IsOpen());

    // Here the squad's own balls break the barrier before it arrives. Waiting for that first
    // separates a barrier that fails to break from a gate that fails to give.
    WaitUntil([&] { return !gates[1]->IsBarrierActive(); }, 3);
    EXPECT_EQ(gates[1]->Object().Layer(), LayerNames::DEFAULT_INT);
    RunTo(48);
    EXPECT_EQ(thrower->additionalShootCount, 1);
    RunTo(63);
    EXPECT_EQ(driver->Squad()->CurrentCharacterCount(), 3);
}

}  // namespace
