/*
 * Feeds pointer events to the test host and checks what Input reports frame by frame, then checks
 * how window sizes are fitted and parsed. Events wait until Step and may be spread over several
 * frames, so that a quick tap still shows both its press and its release.
 */
#include "engine/host/input.h"

#include "engine/host/picture_size.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ADoubleTapWithinOneFrameIsSeenEdgeByEdge) {
    for (const float x : {10.f, 50.f}) {
        host.Press({x, 0});
        host.Move({x + 5, 0});
        host.Release();
    }
    // The six waiting events take four frames: down, up, down, up. The move is held back to the
    // frame of the release, so the press is still seen at its own x.
    for (const float x : {10.f, 50.f}) {
        Step();
        EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && !Input::PointerWentUp());
        EXPECT_EQ(Input::PointerPosition().x, x);
        Step();
        EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld() && !Input::PointerWasCancelled());
        EXPECT_EQ(Input::PointerPosition().x, x + 5);
    }
}

TEST_F(InputTest, AFingerReportsItsMovementUntilItIsCancelled) {
    Tracked listener;
    std::vector<float> deltas;
    Input::OnFingerUpdate().Add(&listener, [&](const Finger& finger) { deltas.push_back(finger.delta.x); });
    host.Press({100, 0});
    Step();
    // Moves between two frames are merged: from 100 by way of 103 to 107 gives one delta of 7.
    host.Move({103, 0});
    host.Move({107, 0});
    Step(2);
    host.Queue({PointerEvent::Kind::Cancel});
    Step();
    EXPECT_TRUE(Input::PointerWentUp() && Input::PointerWasCancelled());
    EXPECT_EQ(Input::PointerPosition().x, 107);

    // The cancel has already ended the touch, so a late release must not count as a second one.
    host.Release();
    Step();
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_THAT(deltas, testing::ElementsAre(0, 7, 0));
}

TEST(PictureSizeTest, AnyWindowHoldsAPortraitPicture) {
    EXPECT_EQ(FitPortrait({540, 1170}), Vec2i(540, 1170));
    // Too wide a window is cut to 9:16, 960 * 9 / 16 = 540, and too tall a one to 3:7, 270 * 7 / 3
    // = 630.
    EXPECT_EQ(FitPortrait({1920, 960}), Vec2i(540, 960));
    EXPECT_EQ(FitPortrait({270, 1200}), Vec2i(270, 630));
    EXPECT_EQ(FitPortrait({0, 0}), Vec2i(1, 1));
}

TEST(PictureSizeTest, OnlyDrawableSizesParse) {
    EXPECT_EQ(ParseSize("540x960"), Vec2i(540, 960));
    // The last text has a height too large for an int.
    for (const char* text : {"", "540", "540x", "x960", "540x960x1", "-540x960", "0x0", "540x99999999999"}) {
        EXPECT_FALSE(ParseSize(text)) << text;
    }
}

}  // namespace
