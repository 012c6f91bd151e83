/*
 * Covers general-purpose utilities: numeric rules, random result lists, a lookup table, an object
 * pool and a few scene components. The numeric rules are checked on plain values, the rest on the
 * engine fixture. The component tests set up an object, change what it depends on, such as the
 * screen, a target or its scale, and read the outcome after a refresh or a frame.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "foundation/utils/custom_utilities.h"
#include "foundation/utils/object_pool.h"
#include "foundation/utils/safe_area.h"
#include "foundation/utils/scene_components.h"
#include "foundation/utils/serializable_dictionary.h"
#include "support/engine_test.h"

namespace {

using namespace CustomUtilities;
using namespace Tamvel::Utils;
using testing::ElementsAre;
using UtilsTest = EngineTest;

TEST(NumericRules, IndicesLoopAndValuesGrowByRepeatedAddition) {
    std::vector<int> rows;
    for (int number = 0; number < 10; ++number) rows.push_back(GetIndexLoop(number, 4, 2));
    // Up to 3 the number is its own index. After that it is the remainder by 4, raised to at least
    // 2: 5 leaves 1 and becomes 2, while 7 leaves 3 and stays.
    EXPECT_THAT(rows, ElementsAre(0, 1, 2, 3, 2, 2, 2, 3, 2, 2));
    // A length of zero must give 0 instead of dividing by it.
    EXPECT_EQ(GetIndexLoop(7, 0, 0), 0);

    EXPECT_EQ(CalculateLoopValue(10, 3, 5, 2), 10);
    // Ten separate additions of 0.1f end at 1.0000001f, where one multiplication would give 1.
    // Replacing the repeated addition would change such results.
    EXPECT_EQ(CalculateLoopValue(0, 15, 5, 0.1f), 1.0000001f);
    // At 2^24 adding 1 no longer changes a float, so the sum stays there however many steps
    // remain.
    EXPECT_EQ(CalculateLoopValue(0, std::numeric_limits<int>::max(), 0, 1), 16777216);
}

TEST(NumericRules, WholenessIsRelativeToSize) {
    // The tolerance grows with the value: half a unit is lost beside a million, while 1e-9 is
    // still not zero.
    for (const float whole : {0.f, -3.f, 1.0000001f, 1000000.5f}) EXPECT_TRUE(IsWholeNumber(whole)) << whole;
    for (const float broken : {2.5f, 1e-9f, 1.00001f, std::nanf("")}) EXPECT_FALSE(IsWholeNumber(broken)) << broken;
}

TEST_F(UtilsTest, RandomResultsHaveExactCountsAndSpareTheGlobalGenerator) {
    // This is a copy of the generator, taken so that its next number can be compared with the real
    // one's after both calls.
    RandomGenerator before = Random::Global();
    const std::vector<int> results = GetRandomResultsWithProbability(100, 10, 30);
    EXPECT_EQ(std::ranges::count(results, 1), 10);
    EXPECT_EQ(std::ranges::count(results, 2), 30);
    EXPECT_EQ(std::ranges::count(results, 0), 60);
    EXPECT_NE(results, GetRandomResultsWithProbability(100, 10, 30));
    EXPECT_EQ(Random::Global().Next(), before.Next());
}

TEST_F(UtilsTest, InATableTheFirstRowWins) {
    const SerializableDictionary<int, int> table{{1, 10}, {2, 20}, {1, 30}};
    int value = 99;
    EXPECT_EQ(table.GetValue(1), 10);
    EXPECT_FALSE(table.TryGetValue(3, value));
    // A failed lookup overwrites the caller's 99 with the default value.
    EXPECT_EQ(value, 0);
    // The value 30 sits in the repeated row for key 1: a search by value still sees it, though a
    // lookup by key does not.
    EXPECT_TRUE(table.ContainsValue(30));
    EXPECT_THROW((void)(SerializableDictionary<int, int>().GetValueRandomly()), std::out_of_range);
}

TEST_F(UtilsTest, APoolRefillsSkipsTheDeadAndCleansWhatReturns) {
    ObjectPool pool({"Ball", [](SceneObject& root) { root.Add<PoolableObject>(); }}, 0, nullptr, 3, {});
    PoolableObject& ball = pool.GetEntity();
    // The pool starts empty and refills three at a time, Ball0 to Ball2, handing out the last one
    // made.
    EXPECT_EQ(ball.Object().name, "Ball2");

    for (const auto& waiting : pool.GetAllPooledObjects()) waiting->Object().Destroy();
    Tweens::MoveX(&ball, ball.Object(), 9, 1);
    Step(5);
    // Both waiting objects were destroyed, so they are passed over and a new batch, Ball3 to
    // Ball5, is made.
    EXPECT_EQ(pool.GetEntity().Object().name, "Ball5");

    ball.ReturnToPool();
    // The one-second tween is still under way on return. If it were not stopped, these frames
    // would move the ball off the origin again.
    Step(5);
    EXPECT_FALSE(ball.Object().IsActive());
    EXPECT_EQ(ball.Object().Position(), Vec3());
    EXPECT_EQ(ball.Object().Parent()->name, "Ball Pool");
    EXPECT_EQ(&pool.GetEntity(), &ball);
}

TEST_F(UtilsTest, APoolWithoutATemplateHandsOutNothing) {
    ObjectPool pool({}, 2, nullptr, 2, {});
    // Asking for an object throws, but building the pool with a prefill of 2 does not. The message
    // is logged exactly twice over both.
    EXPECT_THROW(pool.GetEntity(), std::logic_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Prefab array is null", "Prefab array is null"));
}

TEST_F(UtilsTest, TheSafeAreaFollowsTheScreenOnTheAxesItIsAskedTo) {
    host.SetMetrics({{1000, 2000}, {100, 100, 800, 1700}});
    auto& rect = NewObject("Panel").Add<UiRect>();
    auto& area = rect.Object().Add<SafeArea>();
    // Anchors are fractions of the screen: 100 / 1000 and 100 / 2000 at the low corner, (100 +
    // 800) / 1000 and (100 + 1700) / 2000 at the high one. They are set as soon as the component
    // is added.
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.1f, 0.05f));
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.9f, 0.9f));

    area.ConformY = false;
    host.SetMetrics({{1000, 2000}, {200, 100, 800, 1700}});
    area.Refresh();
    // With y released, the rect spans the full height, 0 to 1, and does not keep its earlier
    // anchors.
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.2f, 0));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
}

TEST_F(UtilsTest, AFollowerFreezesOnlyItsFirstFlaggedAxis) {
    SceneObject& target = NewObject("Target", {1, 1, 1});
    const SceneObject& follower = Build([&](SceneObject& root) {
        auto& component = root.Add<Follower>();
        component.target = target;
        component.freezeX = component.freezeZ = true;
    });
    target.SetPosition({5, 6, 7});
    Step();
    // The starting offset of -1 on each axis is kept, giving (4, 5, 6) for the moved target. The
    // flag on x holds it at 0, and the one on z then has no effect.
    EXPECT_EQ(follower.Position(), Vec3(0, 5, 6));
}

TEST_F(UtilsTest, APlatformTilesByItsLengthOnce) {
    const SceneObject& platform = Build([](SceneObject& root) {
        root.SetLocalScale({1, 1, 12});
        auto& renderer = AddMesh(root, {}, {MakeMaterial({.tiling = {1, 3}, .offset = {0.5f, 0}})});
        root.Add<PlatformTextureTilingSetter>().meshRenderer = renderer;
    });
    Step();
    // The first tiling number becomes the length, 12; the second and the offset are carried over
    // from the material. The component removes itself afterwards, so the tiling is set once.
    EXPECT_EQ(platform.Get<MeshRenderer>()->TilingOverride(0), Vec4(12, 3, 0.5f, 0));
    EXPECT_FALSE(platform.Get<PlatformTextureTilingSetter>());
}

}  // namespace
