/*
 * Checks effects that live on after the call that starts them: particles, trails and debug lines.
 * Each test starts one, lets frames pass and looks at what is left, in the case of trails through
 * the collected draw list.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "support/engine_test.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesPlayWithTheirParentDieOutAndCanPlayAgain) {
    auto& burst = NewObject("Burst").Add<ParticleEffect>();
    auto& stream = burst.Object().AddChild("Stream").Add<ParticleEffect>();
    stream.burst = 0;
    stream.rate = 20;
    stream.lifetime = Vec2(2);

    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), burst.burst);
    Wait(1.03f);
    EXPECT_FALSE(burst.IsPlaying());
    // 1.03 seconds at 20 a second make 20 whole particles, and none has reached its lifetime of 2
    // seconds.
    EXPECT_EQ(stream.ParticleCount(), 20);

    burst.Stop();
    // Stopping ends the child's supply too, but its youngest particles still have up to 2 seconds
    // to live.
    Wait(2.1f);
    EXPECT_FALSE(stream.IsPlaying());

    burst.Play();
    Wait(0.2f);
    EXPECT_GT(stream.ParticleCount(), 0);
    burst.Object().SetActive(false);
    EXPECT_FALSE(burst.IsPlaying() || stream.IsPlaying());
}

TEST_F(EffectsTest, ATrailSpansItsTimeAndIsGoneOnceItsObjectRests) {
    NewObject("Camera", {0, 0, -20}).Add<Camera>();
    auto& trail = NewObject("Ball").Add<TrailRenderer>();
    trail.time = 0.25f;
    for (int frame = 1; frame <= 60; ++frame) {
        trail.Object().SetPosition({frame * 0.1f, 0, 0});
        Step();
    }
    DrawList list;
    application.Collect(list);
    ASSERT_EQ(list.ribbons.size(), 1u);
    // The ball moves 0.1 a frame and ends at 6. The trail holds 0.25 seconds, which is 15 frames
    // or 1.5 units, so it starts at 4.5.
    EXPECT_NEAR(list.rungs.front().left.x, 4.5f, 0.01f);
    EXPECT_NEAR(list.rungs.back().left.x, 6, 0.01f);

    Wait(0.3f);
    // The list still holds the ribbon from before, so this also relies on Collect clearing it.
    application.Collect(list);
    EXPECT_TRUE(list.ribbons.empty());
}

TEST_F(EffectsTest, DebugLinesLastTheirTime) {
    DebugDraw::Line({}, Axis::Up);
    DebugDraw::Line({}, Axis::Right, Colors::White, 0.5f);
    EXPECT_EQ(DebugDraw::PendingLines().size(), 2u);
    // A line without a duration is gone after one frame.
    Step();
    EXPECT_EQ(DebugDraw::PendingLines().size(), 1u);
    Wait(0.6f);
    EXPECT_TRUE(DebugDraw::PendingLines().empty());
}

}  // namespace
