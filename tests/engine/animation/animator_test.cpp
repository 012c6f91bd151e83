/*
 * Checks how an Animator plays, blends and leaves its states, on a figure with a base layer and a
 * second layer above it. The tests set parameters, step frames of 0.1 seconds and read local x
 * positions back. The clips last one second and slide x between two values, so a position tells
 * how far a clip has run.
 */
#include "engine/animation/animator.h"

#include "engine/scene/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Property = AnimationTrack::Property;
using When = AnimatorTransition::When;

constexpr AnimatorParameter Throw("Throw"), Speed("Speed"), Wave("Wave");

AnimationTrack Slide(const std::string& object, float from, float to) {
    return {object, Property::Position, {{0, {from, 0, 0}}, {1, {to, 0, 0}}}};
}

AnimationClipPtr Clip(bool loops, std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events = {}) {
    return std::make_shared<AnimationClip>(AnimationClip{"clip", 1, loops, std::move(tracks), std::move(events)});
}

/// A figure whose base layer holds arm and leg at x = 1, and whose second layer throws or waves.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        host.SetFrameSeconds(0.1);
        const AnimatorLayer base{{{"Stand", Clip(true, {Slide("arm", 1, 1), Slide("leg", 1, 1)})}}};
        // The empty source name lets Wave start from any state, itself included. The last number
        // of a transition is its blend time in seconds. The events of Throw are listed out of time
        // order, yet Take at 0 must be raised before Release at 0.5.
        const AnimatorLayer upper{
            {{"None"},
             {"Throw", Clip(true, {Slide("arm", 10, 20)}, {{0.5f, "Release"}, {0, "Take"}}), 1, Speed},
             {"Wave", Clip(false, {Slide("head", 3, 5)})}},
            {{"None", "Throw", When::ParameterTrue, Throw, 0},
             {"Throw", "None", When::ParameterFalse, Throw, 0.2f},
             {"", "Wave", When::Triggered, Wave, 0},
             {"Wave", "None", When::ClipEnded, {}, 0}}};
        animator.controller = std::make_shared<AnimatorController>(AnimatorController{{base, upper}});
    }

    SceneObject& figure = NewObject("figure");
    SceneObject& leg = figure.AddChild("leg");
    // Rests at 7, outside the 3 to 5 of the Wave clip, so that a return to rest cannot be mistaken
    // for a pose of the clip.
    SceneObject& head = figure.AddChild("head", {7, 0, 0});
    SceneObject& arm = figure.AddChild("body").AddChild("arm");
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, ALongFrameRaisesEveryEventInItsOwnPose) {
    std::vector<float> armAtEvents;
    for (const char* name : {"Take", "Release"}) {
        animator.OnEvent(name, {&figure, [&] { armAtEvents.push_back(arm.LocalPosition().x); }});
    }
    animator.SetBool(Throw, true);
    animator.SetFloat(Speed, 22);
    Step();
    // One frame runs the clip 0.1 * 22 = 2.2 seconds on, past clip times 0, 0.5, 1, 1.5 and 2.
    // Each event sees the arm where the clip has it at that moment, not where the frame ends.
    EXPECT_THAT(armAtEvents, ElementsAre(10, 15, 10, 15, 10));

    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(armAtEvents.size(), 5);
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItAnimatesAndBlendsBackOut) {
    animator.SetBool(Throw, true);
    Step(5);
    // Five frames make 0.5 seconds, halfway from 10 to 20.
    EXPECT_NEAR(arm.LocalPosition().x, 15, 1e-3f);
    EXPECT_EQ(leg.LocalPosition().x, 1);

    animator.SetBool(Throw, false);
    Step();
    EXPECT_TRUE(animator.IsInTransition(1));
    // After 0.1 of the 0.2 seconds of blending the arm is midway between the throw, left at 15,
    // and the 1 of the base layer: (15 + 1) / 2 = 8.
    EXPECT_NEAR(arm.LocalPosition().x, 8, 1e-3f);
    Step(2);
    EXPECT_EQ(arm.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, ATriggerRestartsItsClipWhichThenReturnsToRest) {
    for (int time = 0; time < 2; ++time) {
        // The second trigger comes halfway through the clip. The head is at 4 again five frames
        // later only if the clip starts over; running on would take it to 5.
        animator.SetTrigger(Wave);
        Step(5);
        EXPECT_NEAR(head.LocalPosition().x, 4, 1e-3f);
    }
    Step(6);
    EXPECT_EQ(animator.CurrentState(1)->name, "None");
    EXPECT_EQ(head.LocalPosition().x, 7);
}

TEST_F(AnimatorTest, AnEventThatDeactivatesTheObjectIsItsLast) {
    int raised = 0;
    animator.OnEvent("Release", {&figure, [&] {
                                     ++raised;
                                     figure.SetActive(false);
                                 }});
    animator.SetBool(Throw, true);
    // A frame now covers 4 clip seconds, in which Release would be raised four times if the first
    // did not switch the figure off.
    animator.SetFloat(Speed, 40);
    Step(2);
    EXPECT_EQ(raised, 1);
}

TEST_F(AnimatorTest, ATrackWithoutItsObjectIsReportedOnce) {
    arm.name = "wing";
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'arm'")));
}

TEST(AnimationTrackTest, NeverOvershootsItsKeys) {
    // The steep rise to 9 followed by a nearly flat stretch is where a smooth curve through the
    // keys would tend to swing past 10.
    const AnimationTrack track{
        "", Property::Position, {{0, Vec3(0)}, {0.1f, Vec3(9)}, {0.9f, Vec3(10)}, {1, Vec3(10)}}};
    float last = 0;
    for (int i = 0; i <= 100; ++i) {
        const float value = track.Sample(static_cast<float>(i) / 100, false).x;
        EXPECT_GE(value, last);
        EXPECT_LE(value, 10);
        last = value;
    }
}

}  // namespace
