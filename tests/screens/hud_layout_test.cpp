#include "engine/graphics/camera.h"
#include "engine/graphics/text_layout.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/squad/character_stats_panel.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/squad/progress_filler.h"
#include "gameplay/track/gates/gate_base.h"
#include "screens/game_view.h"
#include "screens/widgets/multi_image_button.h"
#include "screens/widgets/skip_it_ui_entity.h"
#include "support/game_test.h"

namespace {

/// Where the letters of a text are drawn, in screen pixels.
Rect InkOf(const UiText& text) {
    const Ref<UiRect> rect = text.Object().Get<UiRect>();
    const Rect box = rect->ScreenRect();
    const float scale = box.width / rect->Size().x;
    const Vec2 size = LayOutText(text.text, text.style, rect->Size()).extent * scale;
    const float x = text.style.align == TextAlign::Left    ? box.x
                    : text.style.align == TextAlign::Right ? box.x + box.width - size.x
                                                           : box.Center().x - size.x / 2;
    return {x, box.Center().y - size.y / 2, size.x, size.y};
}

float ShownSize(const UiText& text) {
    return LayOutText(text.text, text.style, text.Object().Get<UiRect>()->Size()).size;
}

/// Less than `gap` apart, or overlapping.
bool Crowd(const Rect& a, const Rect& b, float gap) {
    const Rect grown{a.x - gap, a.y - gap, a.width + 2 * gap, a.height + 2 * gap};
    const Rect shared = grown.Intersection(b);
    return shared.width > 0 && shared.height > 0;
}

/// The screen rectangle around a box collider, as the main camera sees it.
Rect SeenBox(const BoxCollider& box) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low(Infinity), high(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 world = TransformPoint(box.Object().WorldMatrix(), box.center + side * box.size / 2.f);
        const Vec2 seen(camera->WorldToScreenPoint(world));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string Describe(const Rect& rect) {
    return testing::PrintToString(std::vector{rect.x, rect.y, rect.width, rect.height});
}

using HudLayoutTest = GameTest;

/// Fails when the balance on a shown skip-it badge is too small to read, or comes within a few pixels of another
/// text on its button. Returns how many badges it saw.
int ExpectEveryShownSkipItBalanceToRead(int balance) {
    constexpr float SmallestSize = 12, Gap = 4;
    const auto badges = FindAll<SkipItUiEntity>();
    for (const Ref<SkipItUiEntity>& badge : badges) {
        const UiText& count = *badge->countText;
        SCOPED_TRACE(badge->Object().Parent()->Parent()->name);
        EXPECT_EQ(count.text, std::to_string(balance));
        EXPECT_GE(ShownSize(count), SmallestSize);
        const Ref<MultiImageButton> button = badge->Object().GetInParents<MultiImageButton>();
        for (const Ref<UiText>& label : button->Object().GetAllInChildren<UiText>()) {
            if (label == badge->countText || label->text.empty()) continue;
            EXPECT_FALSE(Crowd(InkOf(count), InkOf(*label), Gap))
                << label->text << " at " << Describe(InkOf(*label)) << ", the count at " << Describe(InkOf(count));
        }
    }
    return static_cast<int>(badges.size());
}

TEST_F(HudLayoutTest, ASkipItBalanceOfAnySizeReadsAndKeepsClearOfItsLabel) {
    for (const int balance : {9, 99, 999, 99999}) {
        SCOPED_TRACE(balance);
        // Level 3 asks for a team; 5 and 7 open with a reward popup over the upgrade cards and the side offer.
        for (const int level : {3, 5, 7}) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            Start({{"level_index", level}, {"skipItCount", balance}});
            EXPECT_GE(ExpectEveryShownSkipItBalanceToRead(balance), 4);
        }

        // A move to a new league opens the career, whose cards are then for sale.
        Start({{"level_index", 12},
               {"isCareerTrainingCompleted", true},
               {"currentTransferOfferId", 3},
               {"skipItCount", balance}});
        Tap("FirstTeam");
        WaitForButton("CareerClose", 5);
        for (const char* tab : {"ManagerTab", "TeamTab"}) {
            SCOPED_TRACE(tab);
            Tap(tab);
            Wait(0.5);
            EXPECT_GE(ExpectEveryShownSkipItBalanceToRead(balance), 8);
        }
    }
}

/// Fails when the panel hides any part of a gate within 45 m of the squad.
void ExpectTheFirstGatesInSightBeside(const SceneObject& panel) {
    const Rect seenPanel = panel.Get<UiRect>()->ScreenRect();
    const float squadZ = FindFirst<PlayerController>()->Object().Position().z;
    int gates = 0;
    for (const Ref<GateBase>& gate : FindAll<GateBase>()) {
        if (gate->Object().Position().z > squadZ + 45) continue;
        ++gates;
        const Rect seenGate = SeenBox(*gate->boxCollider);
        EXPECT_FALSE(Crowd(seenGate, seenPanel, 0))
            << "the gate at " << Describe(seenGate) << ", " << panel.name << " at " << Describe(seenPanel);
    }
    EXPECT_GE(gates, 2);
}

TEST_F(HudLayoutTest, TheStartScreenLeavesTheFirstGatesInSightFromNineBySixteenToNineByTwentyOne) {
    UseShippedAssets();
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1170), Vec2i(540, 1260)}) {
        options.size = size;
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The levels whose first gates stand nearest the squad and farthest from it.
        for (const int level : {22, 2}) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            Start({{"level_index", level},
                   {"level_calculated_index", level},
                   {"isCareerTrainingCompleted", true},
                   {"playerTeamStanding", 11}});
            ExpectTheFirstGatesInSightBeside(FindFirst<CharacterStatsPanel>()->Object());
        }

        // The offer of balls stands beside the car on this level, clear of the stats above the squad.
        Start({{"level_index", 6},
               {"level_calculated_index", 6},
               {"isCareerTrainingCompleted", true},
               {"playerTeamId", 3},
               {"playerTeamStanding", 11}});
        const Rect stats = FindFirst<CharacterStatsPanel>()->Object().Get<UiRect>()->ScreenRect();
        ASSERT_TRUE(CanTap("BallCarReward"));
        for (const Ref<MultiImageButton>& button : FindAll<MultiImageButton>()) {
            const Rect seen = button->Object().Get<UiRect>()->ScreenRect();
            EXPECT_FALSE(Crowd(seen, stats, 0)) << button->Object().name << " at " << Describe(seen);
        }

        // A team at the top of its league is offered a move; once it is chosen, the informer takes the place of the
        // stats.
        Start({{"level_index", 22}, {"level_calculated_index", 22}, {"isCareerTrainingCompleted", true}});
        Tap("FirstTeam");
        WaitUntil([this] { return CanTap("CareerClose") || CanTap("Start"); }, 5);
        if (CanTap("CareerClose")) Tap("CareerClose");
        WaitForButton("Start", 2);
        const Ref<SceneObject> informer = FindFirst<GameView>()->_informerPanel;
        ASSERT_TRUE(informer->IsActive());
        ExpectTheFirstGatesInSightBeside(*informer);
    }
}

/// What the progress bar draws over the court: its trough, its two jerseys and its two titles.
std::vector<Rect> ProgressBarInk() {
    std::vector<Rect> ink;
    SceneObject& bar = FindFirst<ProgressFiller>()->Object();
    for (const Ref<Image>& image : bar.GetAllInChildren<Image>()) {
        if (image->color.a > 0) ink.push_back(image->Object().Get<UiRect>()->ScreenRect());
    }
    for (const Ref<UiText>& text : bar.GetAllInChildren<UiText>()) {
        if (!text->text.empty()) ink.push_back(InkOf(*text));
    }
    return ink;
}

TEST_F(HudLayoutTest, OnAStraightRunTheProgressBarNeverHidesTheRightEdgeOfAGate) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1170), Vec2i(540, 1260)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        options.size = size;
        // Pairs of gates, of both kinds, one behind a barrier.
        Start({{"level_index", 2}, {"level_calculated_index", 2}});
        Tap("Start");
        const auto gates = FindAll<GateBase>();
        const auto allPassed = [&] {
            const float squadZ = driver->Squad()->Object().Position().z;
            return std::ranges::all_of(
                gates, [&](const Ref<GateBase>& gate) { return !gate || gate->Object().Position().z < squadZ; });
        };
        // The farthest that a gate still was when the bar first hid its right edge.
        float hiddenFrom = 0;
        while (!allPassed() && driver->State() != GameStates::Complete) {
            Wait(0.05);
            const std::vector<Rect> bar = ProgressBarInk();
            const float squadZ = driver->Squad()->Object().Position().z;
            for (const Ref<GateBase>& gate : gates) {
                const float ahead = gate ? gate->Object().Position().z - squadZ : -1;
                if (ahead < 0) continue;
                const BoxCollider& box = *gate->boxCollider;
                for (float height = 0; height <= 1; height += 0.25f) {
                    const Vec3 edge = box.center + box.size * Vec3(0.5f, height - 0.5f, 0);
                    const Vec2 seen(
                        Camera::Main()->WorldToScreenPoint(TransformPoint(box.Object().WorldMatrix(), edge)));
                    const auto hides = [seen](const Rect& rect) { return rect.Contains(seen); };
                    if (std::ranges::any_of(bar, hides)) hiddenFrom = std::max(hiddenFrom, ahead);
                }
            }
        }
        EXPECT_TRUE(allPassed());
        EXPECT_EQ(hiddenFrom, 0) << "a gate's right edge went under the bar " << hiddenFrom << " m ahead";
    }
}

}  // namespace
