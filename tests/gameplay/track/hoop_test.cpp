/*
 * Checks a hoop's countdown, its movement along a path, how it is drawn near the camera and the
 * colour reward. Direct hits drive the countdown, RunTo sets the distance between squad and hoop,
 * and the draw list collected from the application shows what would reach the screen.
 */
#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/track/hoops/hoop_entity.h"
#include "screens/rewards/reward_signals.h"
#include "support/track_test.h"

namespace {

using HoopTest = TrackTest;

TEST_F(HoopTest, TheBarrierTakesItsHitsFirstAndThenTheCountdownBreaksTheHoop) {
    // The countdown is 10 times 1.23, which is 12.3, rounded up to 13. It stays hidden until two
    // hits have used up the barrier, however strong they are.
    StartLevel(R"({"kind": "hoop", "z": 30, "x": 0, "value": 10, "barrier": 2})", {{"difficulty", 1.23}});
    HoopEntity& hoop = *FindFirst<HoopEntity>();
    Hit(hoop, 50);
    EXPECT_FALSE(hoop.hoopText->IsLive());
    Hit(hoop, 50);
    EXPECT_TRUE(hoop.hoopText->IsLive());
    EXPECT_EQ(hoop.hoopText->text, "13");
    Hit(hoop, 2.5f);
    EXPECT_EQ(hoop.hoopText->text, "10.5");

    // The board's position has to be taken before the hit of 11 ends the remaining 10.5, since the
    // break throws the pieces about.
    const Vec3 boardAtRest = hoop.rigidbodies[2]->Object().Position();
    Hit(hoop, 11);
    Hit(hoop, 1);
    EXPECT_FALSE(hoop.IsHoopActive);
    EXPECT_FALSE(hoop.hoopCollider->IsLive());
    // Two barrier hits plus those of 2.5 and 11 make four. The hit of 1 finds a broken hoop and
    // adds none.
    EXPECT_EQ(FindAll<HoopFloatingText>().size(), 4u) << "every hit shows its power, but for the one after the break";
    Wait(0.4);
    EXPECT_GT(glm::distance(hoop.rigidbodies[2]->Object().Position(), boardAtRest), 1);
    Wait(1.5);
    for (const auto& piece : hoop.rigidbodies) EXPECT_FALSE(piece->IsLive());
}

TEST_F(HoopTest, AHoopSetsOffWhenTheSquadNearsAndStopsWhereItBreaks) {
    StartLevel(R"({"kind": "hoop", "z": 30, "x": 2.5, "value": 50, "path": [[0, 40]], "startsAt": 10})");
    HoopEntity& hoop = *FindFirst<HoopEntity>();
    // At 17 the hoop at 30 is still 13 ahead, more than the 10 of startsAt, so it must not have
    // moved at all. It sets off when the squad is near 20.
    RunTo(17);
    EXPECT_EQ(hoop.Object().Position().z, 30);
    RunTo(27);
    Hit(hoop, 50);
    const float brokeAt = hoop.Object().Position().z;
    EXPECT_GT(brokeAt, 38);
    Wait(1);
    // Exact equality is meant: a broken hoop may not drift even slightly along the rest of its
    // path.
    EXPECT_EQ(hoop.Object().Position().z, brokeAt);
}

TEST_F(HoopTest, AHoopThatTheSquadHasPassedGivesWayToTheCameraAndOneAheadDoesNot) {
    // Beside the squad's line, so that neither is shot down.
    StartLevel(
        R"({"kind": "hoop", "z": 20, "x": 2.6, "value": 99}, {"kind": "hoop", "z": 40, "x": -2.6, "value": 99})");
    const auto hoops = FindAll<HoopEntity>();
    RunTo(23.5f);
    DrawList list;
    driver->GetApplication().Collect(list);
    const auto drawn = [&list](const HoopEntity& hoop) {
        std::vector<MeshItem> items;
        for (const auto& renderer : hoop.hoopMeshRenderers) {
            for (const MeshItem& item : list.meshes) {
                // A renderer may be drawn with its full or its coarse mesh, so either counts.
                // Hoops can share meshes, and the world matrix then tells one hoop's items from
                // the other's.
                const bool isOwn = item.mesh == renderer->mesh || item.mesh == renderer->mesh->coarse;
                if (isOwn && item.toWorld == renderer->Object().WorldMatrix()) items.push_back(item);
            }
        }
        return items;
    };

    EXPECT_THAT(drawn(*hoops.at(0)), testing::IsEmpty()) << "passed, and between the camera and the squad";
    const std::vector<MeshItem> ahead = drawn(*hoops.at(1));
    // Stops here if nothing was drawn, as the count of transparent items says little about an
    // empty list.
    ASSERT_THAT(ahead, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(std::ranges::count_if(ahead, [](const MeshItem& item) { return item.transparent; }), 1)
        << "only its glass";
}

TEST_F(HoopTest, TheHoopRewardRecoloursTheRunnerHoopsForGood) {
    StartLevel("");
    // Looks the hoop up on each call, because Restart builds a new scene, and returns the colour
    // by value so that it can be compared after the hoop has changed.
    const auto padColor = [] { return FindFirst<HoopEntity>()->hoopMeshRenderers[0]->materials[0]->color; };
    const Color first = padColor();
    Resolve<SignalBus>()->Fire(HoopRewardedAdSignal{});
    const Color second = padColor();
    EXPECT_NE(second, first);
    Restart();
    EXPECT_EQ(padColor(), second);
}

}  // namespace
