/*
 * Checks where a Camera goes when it follows virtual cameras and how its screen points agree with
 * its matrices. The views compete by priority: the highest one drives the camera, and a change of
 * leader is blended over blendSeconds.
 */
#include "engine/graphics/camera.h"

#include "engine/host/screen.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    static VirtualCamera& AddView(Vec3 position, int priority) {
        auto& view = NewObject("View", position).Add<VirtualCamera>();
        view.priority = priority;
        return view;
    }

    [[nodiscard]] float X() const { return camera.Object().Position().x; }

    Camera& camera = NewObject("Camera").Add<Camera>();
};

// Sets x to 0 after the Body stage, before the view aims, so the aim must start from the corrected
// position.
class KeepToMiddle final : public CameraExtension {
    void AfterStage(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        if (stage == CameraStage::Body) state.rawPosition.x = 0;
    }
};

TEST_F(CameraTest, CutsToTheFirstViewThenBlendsWithoutJumpsEvenWhenInterrupted) {
    camera.blendSeconds = 1;
    auto& right = AddView({20, 0, 0}, 0);
    auto& middle = AddView({10, 0, 0}, 1);
    Step();
    EXPECT_EQ(X(), 10);

    right.priority = 2;
    Wait(0.5f);
    EXPECT_NEAR(X(), 15, 0.3f);

    // Interrupts the blend near 15. The way back has to start from there; starting from the 20 of
    // the other view would jump by about 5 in one frame.
    middle.priority = 3;
    for (int frame = 0; frame < 62; ++frame) {
        const float before = X();
        Step();
        ASSERT_NEAR(X(), before, 0.3f);
    }
    EXPECT_EQ(X(), 10);

    // With the leader gone, the view at 20 has the highest priority left.
    middle.Object().Destroy();
    Wait(1.1f);
    EXPECT_EQ(X(), 20);
}

TEST_F(CameraTest, AimsFromWhereAnExtensionHasPutIt) {
    SceneObject& runner = NewObject("Runner", {3, 0, 40});
    auto& view = AddView({}, 0);
    view.follow = view.lookAt = runner;
    view.followOffset = {0, 8, -10};
    view.Object().Add<KeepToMiddle>();
    Step();

    // The runner at (3, 0, 40) plus the offset gives (3, 8, 30), and the extension then moves x to
    // 0.
    EXPECT_EQ(camera.Object().Position(), Vec3(0, 8, 30));
    const Vec3 seen = camera.WorldToScreenPoint(runner.Position());
    EXPECT_NEAR(seen.x, Screen::Width() / 2.0, 0.1);
    EXPECT_NEAR(seen.y, Screen::Height() / 2.0, 0.1);
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthAndScreenPointsAgreeWithTheProjection) {
    camera.fieldOfView = 90;
    camera.narrowestAspect = 0.8f;
    // At 90 degrees half the height seen at depth 10 is 10, and at an aspect of 0.8 half the width
    // is 8. A narrower screen must keep that width, so x = 8 lands on its right edge.
    const Vec3 onRightEdge(8, 3, 10);
    const Vec3 seen = camera.WorldToScreenPoint(onRightEdge);
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(onRightEdge, 1);

    EXPECT_NEAR(seen.x, Screen::Width(), 0.01);
    EXPECT_NEAR(clip.x / clip.w, 1, 1e-4);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2 * Screen::Height(), seen.y, 0.01);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(seen), onRightEdge), 1e-3);
}

}  // namespace
