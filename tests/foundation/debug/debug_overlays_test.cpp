/*
 * Checks two debug overlays by letting engine time run: a frame-rate readout through the texts of
 * its four labels, and an on-screen finger through its object's position, tilt and active state.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/debug/finger_pointer_entity.h"
#include "foundation/debug/fps_counter.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using DebugOverlayTest = EngineTest;

TEST_F(DebugOverlayTest, TheCounterKeepsTheExtremesAndTheAverage) {
    auto& counter = NewObject("Counter").Add<FPSCounter>();
    for (auto* text : {&counter.currentFPSText, &counter.minFPSText, &counter.maxFPSText, &counter.avgFPSText}) {
        *text = NewObject("Text").Add<UiText>();
    }
    const auto shown = [&] {
        return std::vector{counter.currentFPSText->text, counter.minFPSText->text, counter.maxFPSText->text,
                           counter.avgFPSText->text};
    };
    Wait(0.25f);
    // A quarter of a second is too short for a first reading, so the labels must still be blank.
    EXPECT_THAT(shown(), ElementsAre("", "", "", ""));
    Wait(0.1f);
    host.SetFrameSeconds(0.05);
    Wait(0.35f);
    // Two readings lie behind these texts: 60 before the frame time changed and 1 / 0.05 = 20
    // after it, which makes the average (60 + 20) / 2 = 40.
    EXPECT_THAT(shown(), ElementsAre("20", "20", "60", "40"));
}

TEST_F(DebugOverlayTest, TheFingerFollowsTiltsAndHides) {
    auto& pointer = NewObject("Pointer").Add<FingerPointerEntity>();
    pointer.canvas = NewObject("Canvas").Add<Canvas>();
    SceneObject& finger = NewObject("Finger");
    pointer.finger = finger;

    host.Press({100, 200});
    Wait(0.2f);
    EXPECT_EQ(finger.Position(), Vec3(100, 200, 1));
    EXPECT_NEAR(finger.LocalAngles().x, 50, 0.01f);

    host.Release();
    host.PressKey(Key::E);
    Wait(0.2f);
    EXPECT_NEAR(finger.LocalAngles().x, 0, 0.01f);
    EXPECT_FALSE(finger.IsActive());
}

}  // namespace
