/*
 * Sets up a scene with a popup controller and checks that popups show one at a time, that a
 * waiting one may leave the queue, and that wrong use throws a telling error. The popup here keeps
 * its closing open until the test finishes it, which makes the moment between two popups visible.
 */
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "foundation/core/base_scene_installer.h"
#include "foundation/core/base_scene_mediator.h"
#include "support/engine_test.h"

namespace {

using namespace Tamvel::Core;

/// Its closing lasts until the test ends it.
class SlowPopup final : public BasePopupView {
public:
    // Whoever hides the popup waits for this call. Until the test makes it, the popup counts as
    // still closing and the next one does not appear.
    Action<> finishHiding;
    void OnHidePopupAnimation(Action<> onFinish) override { finishHiding = std::move(onFinish); }
};

class CountingView final : public BaseView {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
};

class PopupControllerTest : public EngineTest {
protected:
    PopupControllerTest() {
        Resources::Register("Popups/Slow", ObjectTemplate{"Slow", [](SceneObject& root) { root.Add<SlowPopup>(); }});
        LoadScene([this](Scene& scene) {
            SceneObject& root = scene.Add("Root");
            root.Add<BaseScene>();
            auto& installer = root.Add<BaseSceneInstaller<BaseScene, BaseSceneMediator>>();
            installer._sceneCanvas = installer._popupCanvas = root.Add<Canvas>();
            // "Lost" is listed but nothing is registered under its path, which gives the second of
            // the two lookup errors tested below.
            installer._popupViewPrefabPaths = {{"Slow", "Popups/Slow"}, {"Lost", "Popups/Lost"}};
            scene.installers = {installer};
            activeView = root.AddChild("Active").Add<CountingView>();
            inactiveView = root.AddChild("Inactive").Add<CountingView>();
            inactiveView->Object().SetActive(false);
        });
    }

    static PopupController& Popups() { return Container().Resolve<IScene>()->GetPopupController(); }
    static Ref<SlowPopup> Show(const std::string& name = "Slow") { return Popups().ShowPopupView<SlowPopup>(name); }

    Ref<CountingView> activeView, inactiveView;
};

TEST_F(PopupControllerTest, OnlyActiveViewsAreStarted) {
    EXPECT_EQ(activeView->inits, 1);
    EXPECT_EQ(inactiveView->inits, 0);
}

TEST_F(PopupControllerTest, PopupsWaitTheirTurnAndMayLeaveTheQueue) {
    const auto first = Show(), second = Show(), third = Show();
    EXPECT_TRUE(first->Object().IsActive());

    // Second is still waiting, so it leaves without a closing to finish. First is showing and
    // holds up the queue: no popup is active, yet third stays hidden until finishHiding has run.
    second->Hide();
    first->Hide();
    EXPECT_FALSE(Popups().ActivePopupView());
    EXPECT_FALSE(third->Object().IsActive());

    first->finishHiding();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third->Object().IsActive());
    EXPECT_FALSE(Popups().HasPopupViewInQueue());
}

TEST_F(PopupControllerTest, MisuseIsAClearError) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Show("Unlisted"); }, ThrowsMessage<ContentError>(HasSubstr("Unlisted")));
    EXPECT_THAT([] { Show("Lost"); }, ThrowsMessage<ContentError>(HasSubstr("Popups/Lost")));
    // The controller has already shown or queued the popup, so a direct Show() on it is refused.
    EXPECT_THAT([] { Show()->Show(); }, ThrowsMessage<std::logic_error>(HasSubstr("cannot call Show()")));
}

}  // namespace
