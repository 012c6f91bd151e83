/*
 * Runs tweens and sequences on one box and compares its position or scale after a known time. A
 * tween has an owner, passed first, and may have a target, here the box; the tests tell apart what
 * happens when either is killed or destroyed. Time passes through Step and Wait, with longer
 * frames set where leftover time matters.
 */
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return box.Position().x; }

    const Tracked owner;
    SceneObject& box = NewObject("box");
};

TEST_F(TweenTest, ReadsItsStartLateEasesOutAndLandsExactly) {
    int completions = 0;
    Tweens::MoveX(&owner, box, 0.3f, 1).OnComplete([&] { ++completions; });
    box.SetPosition({4.3f, 0, 0});
    // The start is read after the box was moved to 4.3, not when the tween was made. The default
    // ease has covered 0.75 of the way at half time: 4.3 - 0.75 * 4 = 1.3, where a linear one
    // would give 2.3.
    Wait(0.5f);
    EXPECT_NEAR(X(), 1.3f, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsCarryLeftoverTime) {
    host.SetFrameSeconds(0.1);
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 2}, {LoopType::Yoyo, 8}, {LoopType::Incremental, 12}};
    for (const auto& [type, expected] : cases) {
        box.SetPosition({});
        Tweens::MoveX(&owner, box, 10, 0.25f).SetEase(Ease::Linear).SetLoops(-1, type);
        // Three frames make 0.3 seconds, one loop of 0.25 plus a fifth of the next: 2 from the
        // start, 10 - 2 when swinging back, 10 + 2 when adding up.
        Step(3);
        EXPECT_NEAR(X(), expected, 1e-3f);
        Tweens::Kill(box);
    }
}

TEST_F(TweenTest, EveryShapeEndsWhereItShould) {
    const Vec3 start(1, 0, 0), end(3, 0, 4);
    const struct {
        std::function<Tween()> make;
        Vec3 halfway, last;
    } cases[] = {
        {[&] { return Tweens::Jump(&owner, box, end, 2, 1, 1); }, {2, 2, 2}, end},
        {[&] {
             // The path goes by length, not by corner: its legs measure 2 and 4, so half of 6 is
             // the first leg and 1 along the second.
             return Tweens::Path(&owner, box, {{3, 0, 0}, end}, 1);
         },
         {3, 0, 1},
         end},
        {[&] { return Tweens::Move(&owner, box, end, 1).SetRelative(); }, {2.5f, 0, 2}, start + end},
        {[&] { return Tweens::MoveZ(&owner, box, 8, 8).SetSpeedBased(); }, {1, 0, 4}, {1, 0, 8}},
    };
    for (const auto& row : cases) {
        box.SetPosition(start);
        const Tween tween = row.make().SetEase(Ease::Linear);
        Wait(0.5f);
        EXPECT_LT(glm::distance(box.Position(), row.halfway), 1e-3f);
        Wait(0.5f);
        EXPECT_EQ(box.Position(), row.last);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CompletingAPunchOrAShakePutsThingsBack) {
    Tweens::PunchScale(&owner, box, Vec3(0.5f), 0.4f);
    Tweens::ShakePosition(&owner, box, 0.4f, 1);
    Step(2);
    EXPECT_GT(box.LocalScale().x, 1.2f);
    EXPECT_NE(box.Position(), Vec3(0));
    Tweens::Kill(box, OnKill::Complete);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    EXPECT_EQ(box.Position(), Vec3(0));
}

TEST_F(TweenTest, KillingATargetSparesWhatItOwnsAndAPauseSparesDelayedCalls) {
    bool called = false;
    Tweens::DelayedCall(&box, 0.2f, [&] { called = true; });
    Tweens::MoveX(&owner, box, 5, 0.1f);
    // Takes MoveX, whose target is the box, and leaves the delayed call, which the box merely
    // owns. That call also ignores the time scale of 0 set below, while MoveY stands still.
    Tweens::Kill(box);
    Tweens::MoveY(&owner, box, 5, 0.1f);
    Time::SetScale(0);
    Wait(0.2f);
    EXPECT_TRUE(called);
    Time::SetScale(1);
    EXPECT_EQ(box.Position(), Vec3(0));
    Wait(0.1f);
    EXPECT_EQ(box.Position(), Vec3(0, 5, 0));
}

TEST_F(TweenTest, KillingAllFromACallbackTakesTheRestButNotWhatFollows) {
    std::vector<int> calls;
    Tweens::DelayedCall(&owner, 0.1f, [&] {
        // The second call is due in this same frame and must not run any more, but the one made
        // after KillAll must.
        Tweens::KillAll();
        Tweens::DelayedCall(&owner, 0.1f, [&] { calls.push_back(2); });
    });
    Tweens::DelayedCall(&owner, 0.1f, [&] { calls.push_back(1); });
    Wait(1);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(TweenTest, ASequenceSkipsNothingInOneLongFrame) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(X()); };
    // All of it takes 0.06 seconds and fits into one frame of 0.1. The joined MoveY stretches the
    // first block to 0.03, so the second look comes after both. The relative move reads its start
    // when its turn comes: 1 + 2 = 3, not 0 + 2.
    Tweens::NewSequence(&owner)
        .AppendCallback(look)
        .Append(Tweens::MoveX(&owner, box, 1, 0.02f))
        .Join(Tweens::MoveY(&owner, box, 7, 0.03f))
        .AppendCallback(look)
        .AppendInterval(0.01f)
        .Append(Tweens::MoveX(&owner, box, 2, 0.02f).SetRelative())
        .OnComplete(look);
    host.SetFrameSeconds(0.1);
    Step();
    EXPECT_THAT(seen, ElementsAre(0, 1, 3));
    EXPECT_EQ(box.Position().y, 7);
}

TEST_F(TweenTest, ASequenceSwingsBackRewindsAndRestarts) {
    const Sequence slide = Tweens::NewSequence(&owner).Append(Tweens::MoveX(&owner, box, 4, 1).SetEase(Ease::Linear));
    slide.SetLoops(-1, LoopType::Yoyo);
    Wait(1.25f);
    // A quarter into the way back leaves 3 of 4; at 2.5 seconds the third pass is half way out
    // again, at 2.
    EXPECT_NEAR(X(), 3, 1e-3f);
    Wait(1.25f);
    EXPECT_NEAR(X(), 2, 1e-3f);

    // Rewinding also stops the sequence, so a whole second later the box has not moved.
    slide.Rewind();
    Wait(1);
    EXPECT_EQ(X(), 0);
    slide.Restart();
    Wait(0.25f);
    EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(TweenTest, EndsWithWhatItAnimates) {
    bool completed = false;
    Tweens::MoveX(&owner, box, 1, 0.5f).OnComplete([&] { completed = true; });
    box.Destroy();
    Wait(1);
    EXPECT_FALSE(completed);
}

}  // namespace
