/*
 * Builds small canvases in code and checks where rectangles land, which button a press reaches,
 * how a list and a joystick follow a finger, and what is drawn around a mask. The input helpers
 * change the finger on the headless host and then step one frame, so the UI handles each change
 * separately. Buttons made with AddCounted write their names into one list, which shows both the
 * clicks and their order.
 */
#include "content/widgets/widgets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    // The four differences count as one length, so small errors in several values add up against
    // the same limit.
    const Vec4 error = Vec4(arg.x, arg.y, arg.width, arg.height) - Vec4(x, y, width, height);
    return glm::length(error) < 0.01f;
}

/// A canvas on a screen of 540 by 1170, where a unit is a pixel.
class UiTest : public EngineTest {
protected:
    Button& AddCounted(SceneObject& parent, const std::string& name, const Place& place) {
        Button& button = AddButton(parent, name, place, Tones::Green, name).button;
        button.onClick.Add(&button, [this, name] { clicks.push_back(name); });
        return button;
    }

    void Press(Vec2 pixel) {
        host.Press(pixel);
        Step();
    }
    void Move(Vec2 pixel) {
        host.Move(pixel);
        Step();
    }
    void Release() {
        host.Release();
        Step();
    }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release();
    }
    void Resize(Vec2i size) {
        host.SetMetrics(HeadlessHost(size).Metrics());
        Step();
    }

    const Vec2 middle{270, 585};
    SceneObject& screen = MakeCanvas(NewObject("Screen")).Object();
    std::vector<std::string> clicks;
};

TEST_F(UiTest, RectanglesAreRightWhileBeingBuiltAndFollowAResize) {
    Ref<UiRect> corner;
    Build([&](SceneObject& root) {
        SceneObject& panel = AddPanel(MakeCanvas(root).Object(), "Panel", Place::Fill(10, 20, 30, 40));
        panel.SetActive(false);
        // The numbers of TopRight lead from the panel's corner at 510, 1130 to the middle of the
        // rectangle, at 460, 1105. Changing the pivot to the top left keeps the rectangle where it
        // is, and all this holds while the panel is inactive and still being built.
        corner = AddPanel(panel, "Corner", Place::TopRight(50, 25, 100, 50).Pivoted({0, 1})).Get<UiRect>();
        EXPECT_EQ(panel.Get<UiRect>()->Size(), Vec2(500, 1110));
        EXPECT_THAT(corner->ScreenRect(), IsRect(410, 1080, 100, 50));
    });

    Resize({1080, 1920});
    // At 1080 pixels across a unit is 2 pixels, and the screen is 960 units high. The panel's top
    // is then at 920, the corner's bottom at 870, hence 1740.
    EXPECT_THAT(corner->ScreenRect(), IsRect(820, 1740, 200, 100));
    EXPECT_EQ(corner->Object().Position(), Vec3(820, 1840, 0));
}

TEST_F(UiTest, MovingTheObjectMovesTheRectangleAndReparentingKeepsItsPlace) {
    SceneObject& row = AddPanel(screen, "Row", Place::TopLeft(100, 50, 80, 40));
    const Ref<UiRect> rect = row.Get<UiRect>();
    row.SetLocalPosition(row.LocalPosition() + Vec3(15, -5, 0));
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(115, -55));

    SceneObject& holder = AddPanel(screen, "Holder", Place::Bottom(0, 300, 200, 200));
    row.SetParent(holder);
    EXPECT_THAT(rect->ScreenRect(), IsRect(75, 1095, 80, 40));

    holder.Get<UiRect>()->SetSizeDelta({200, 220});
    // The row hangs on the holder's top left corner. Growing from 200 to 220 around its middle
    // lifts the holder's top by 10, and the row with it.
    EXPECT_THAT(rect->ScreenRect(), IsRect(75, 1105, 80, 40));
}

TEST_F(UiTest, ACameraCanvasStandsInTheWorldWhereItIsDrawn) {
    auto& camera = NewObject("Camera", {1, 8, -10}).Add<Camera>();
    camera.Object().SetAngles({25, 10, 0});
    Canvas& canvas = AddCanvas(screen, "Stats");
    canvas.mode = CanvasMode::Camera;
    SceneObject& bar = AddPanel(canvas.Object(), "Bar", Place::TopRight(40, 300, 20, 100));
    Resize({720, 1280});

    const Vec3 seen = camera.WorldToScreenPoint(bar.Position());
    EXPECT_LT(glm::distance(Vec2(seen), bar.Get<UiRect>()->ScreenRect().Center()), 0.1f);
    // The bar's middle is 40 units from the right edge, so 500 of 540 units across, which is about
    // 666.7 of 720 pixels.
    EXPECT_NEAR(seen.x, 500 * 720 / 540.f, 0.1f);
    EXPECT_NEAR(seen.z, canvas.planeDistance, 0.001f);
}

TEST_F(UiTest, TheTopmostBlockerTakesThePress) {
    Canvas& above = MakeCanvas(NewObject("Above"), 1);
    AddBackdrop(above.Object());
    AddCounted(MakeCanvas(NewObject("Below"), -1).Object(), "Below", Place::Fill());
    AddCounted(screen, "Earlier", Place::Center(0, 0, 200, 100));
    Button& later = AddCounted(screen, "Later", Place::Center(0, 0, 100, 100));
    AddImage(screen, "Decoration", Place::Fill());

    Tap(middle);
    EXPECT_THAT(Ui::ReachableButtons(), testing::IsEmpty());
    above.SetEnabled(false);
    // The three taps hit Later, then Earlier beyond the 50 pixels Later reaches sideways, then
    // Below beyond both. The decoration lies over them all but does not block.
    for (const float x : {0.f, 80.f, 200.f}) Tap(middle + Vec2(x, 0));
    // A button that cannot be used still takes the press and clicks nothing. Once its width is
    // scaled to 0 it is no longer hit, and Earlier gets the tap.
    later.SetInteractable(false);
    Tap(middle);
    later.Object().SetLocalScale({0, 1, 1});
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Later", "Earlier", "Below", "Earlier"));
}

TEST_F(UiTest, AnInterruptedPressClicksNothing) {
    Button& button = AddCounted(screen, "Buy", Place::Center(0, 0, 100, 100));
    SceneObject& cover = AddBackdrop(screen).Object();
    const auto blink = [&] {
        // Off and on within one frame: by the release the button looks as before, yet the press
        // has to be forgotten.
        button.Object().SetActive(false);
        button.Object().SetActive(true);
    };
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"slid off",
         [&] {
             Move({10, 10});
         }},
        {"cancelled", [&] { host.Cancel(); }},
        {"hidden for a moment", blink},
        {"covered", [&] { cover.SetActive(true); }},
        {"disabled", [&] { button.SetInteractable(false); }},
        {"destroyed", [&] { button.Object().DestroyImmediately(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Undoes what the "covered" and "disabled" cases leave behind. "destroyed" has to stay the
        // last case, because the button is gone after it.
        cover.SetActive(false);
        button.SetInteractable(true);
        Press(middle);
        ASSERT_EQ(button.State(), SelectionState::Pressed);
        interrupt();
        Release();
        EXPECT_THAT(clicks, testing::IsEmpty());
    }
}

TEST_F(UiTest, APartlyCoveredButtonIsReachedWhereItShows) {
    AddCounted(screen, "Start", Place::Fill());
    // The card covers the heights from 235 to 935 and with them the button's middle at 585. A
    // point that reaches the button must lie in the strip above or below.
    SceneObject& card = AddCard(screen, "Card", Place::Center(0, 0, 540, 700));
    AddText(card, "Text", Place::Fill(), "a <color=yellow><b>team</b></color> 1 -> 2", Plain(20));

    const auto reachable = Ui::ReachableButtons();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].label, "Start");
    Tap(reachable[0].point);
    EXPECT_THAT(clicks, ElementsAre("Start"));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Start", "a team 1 -> 2"));
}

TEST_F(UiTest, AListScrollsInsteadOfClickingGlidesAndStopsAtItsEnd) {
    ScrollView& list = AddScrollView(screen, "List", Place::Center(0, 0, 300, 200), 500);
    AddCounted(list.content->Object(), "First", Place::TopRow(100, 200));
    AddCounted(list.content->Object(), "Last", Place::TopRow(400, 200));
    // The point lies 285 pixels up, where Last would be if the list did not cut it off below 485.
    Tap(middle - Vec2(0, 300));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("First"));

    Press(middle);
    for (const float y : {30.f, 60.f, 90.f}) Move(middle + Vec2(0, y));
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 90);
    Release();
    Wait(3);
    // The drag ended at 90 and the glide did the rest. Content of 500 in a window of 200 can move
    // by 300 at most, where the normalized position is 0.
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0);

    // A finger that trembles still taps.
    Press(middle);
    Move(middle - Vec2(0, 4));
    Release();
    list.SetVerticalNormalizedPosition(1);
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Last", "First"));
}

TEST_F(UiTest, AnInvertedImageIsDrawnAllAroundItsMask) {
    struct Inverted final : Image {
        UiMaterial MaterialForRendering() const override { return {UiMaterial::StencilNotEqual}; }
    };
    SceneObject& hole = AddPanel(screen, "Hole", Place::Center(0, 0, 100, 100));
    hole.Add<Mask>();
    // The margin of -1000 carries the shade past every edge of the screen, so that what is drawn
    // is limited by the screen and the hole alone.
    AddPanel(hole, "Shade", Place::Fill(-1000)).Add<Inverted>();

    DrawList list;
    Ui::Collect(list);
    float area = 0;
    for (const ScreenItem& item : list.screen) {
        EXPECT_FALSE(item.clip->Contains(middle));
        area += item.clip->width * item.clip->height;
    }
    // With no item over the middle, a sum equal to the screen less the hole leaves no room for
    // gaps or overlaps that do not cancel out.
    EXPECT_FLOAT_EQ(area, 540 * 1170 - 100 * 100);
}

TEST_F(UiTest, AJoystickLeansNoFurtherThanItsRimAndSpringsBack) {
    Image& pad = AddImage(screen, "Pad", Place::Center(0, 0, 200, 200));
    pad.blocksPointer = true;
    const auto& stick = pad.Object().Add<Joystick>();

    Press(middle + Vec2(50, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    // The finger is 250 from the middle and the rim is at 100. The lean is cut to length 1 and
    // keeps its direction: -150 / 250 and 200 / 250.
    Move(middle + Vec2(-150, 200));
    EXPECT_FLOAT_EQ(stick.Horizontal(), -0.6f);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0.8f);
    Release();
    EXPECT_EQ(stick.Vertical(), 0);
}

}  // namespace
