/*
 * Checks barriers that shield their users until their health is used up. Each test builds one on
 * the fixture's root, links a Target through Initialize and then takes health away hit by hit. The
 * target notes whether it is shielded and how often it is told of a break.
 */
#include <algorithm>

#include "content/track/barrier_models.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Target final : public Component, public IBarrierUser {
public:
    int breaksHeard = 0;
    bool isShielded = false;

    void BarrierUserTextStatus(bool status) override { breaksHeard += status ? 1 : 0; }
    [[nodiscard]] bool IsBarrierActive() const override { return isShielded; }
    void SetIsBarrierActive(bool active) override { isShielded = active; }
};

class BarrierTest : public EngineTest {
protected:
    // Declared before target, which is added to it: members are initialized in this order.
    SceneObject& root = NewObject("Target");
    Target& target = root.Add<Target>();
    /// Wide enough for a fence of ten pieces.
    const BarrierPlace place{{}, {3.8f, 2}, true};
};

TEST_F(BarrierTest, ASharedBarrierCountsDownAndFreesEveryUserOnce) {
    auto& second = root.Add<Target>();
    CableBarrier& barrier = AddCableBarrier(root, place);
    // The first user's health decides: the text starts at -2 for 2.5, not at the second user's 9.
    barrier.Initialize(target, 2.5f);
    barrier.Initialize(second, 9);

    std::vector shown{barrier.healthText->text};
    // Health goes 2.5, 1.5, 0.5. The text drops the fraction, so -0 still means a standing
    // barrier, and only the third hit breaks it.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_TRUE(target.isShielded && second.isShielded);
        barrier.DecreaseBarrierHealth();
        shown.push_back(barrier.healthText->text);
    }
    // A hit on a barrier that is already broken must not tell the users again.
    barrier.DecreaseBarrierHealth();
    EXPECT_THAT(shown, ElementsAre("-2", "-1", "-0", "0"));
    EXPECT_FALSE(target.isShielded || second.isShielded);
    EXPECT_THAT((std::vector{target.breaksHeard, second.breaksHeard}), ElementsAre(1, 1));

    Wait(3.1f);
    EXPECT_FALSE(barrier.Object().IsActive());
}

TEST_F(BarrierTest, AFenceLosesItsPiecesInProportionToItsHealth) {
    BarrierWithPhysics& fence = AddFenceBarrier(root, place);
    fence.Initialize(target, 4);
    ASSERT_EQ(fence.Rigidbodies.size(), 10u);

    std::vector<long> loose;
    for (int hit = 0; hit < 4; ++hit) {
        fence.DecreaseBarrierHealth();
        loose.push_back(
            std::ranges::count_if(fence.Rigidbodies, [](const auto& piece) { return !piece->IsKinematic(); }));
    }
    // Ten pieces over four health, rounded down: 2.5 gives 2, then 5, 7.5 gives 7, and the last
    // hit frees all ten.
    EXPECT_THAT(loose, ElementsAre(2, 5, 7, 10));

    Wait(3.1f);
    EXPECT_TRUE(std::ranges::none_of(fence.Rigidbodies, [](const auto& piece) { return piece->IsLive(); }));
}

TEST_F(BarrierTest, ABarrierWithoutAHealthTextStillBreaks) {
    HoopAndGateChainBarrier& barrier = AddChainBarrier(root, place);
    // The text is optional: counting down and breaking have to work without one.
    barrier.healthText = nullptr;
    barrier.Initialize(target, 1);
    barrier.DecreaseBarrierHealth();
    EXPECT_FALSE(target.isShielded);
    EXPECT_FALSE(barrier.chainVisual->IsActive());
}

}  // namespace
