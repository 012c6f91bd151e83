/*
 * Checks a cheat view that lives for a single frame after it is added: a key pressed later does
 * nothing, while one pressed within that frame changes both level counters and reloads the game.
 */
#include "foundation/debug/cheat_view.h"

#include "engine/ui/canvas.h"
#include "support/game_test.h"

namespace {

class CheatViewTest : public GameTest {
protected:
    static Ref<CheatView> AddView() {
        const auto build = [](SceneObject& root) {
            root.Add<Canvas>();
            root.Add<CheatView>();
        };
        return Instantiate({"Cheats", build}).Get<CheatView>();
    }
};

TEST_F(CheatViewTest, IsGoneBeforeAPlayerCanPressAKey) {
    Start();
    const Ref<CheatView> view = AddView();
    driver->Step();
    EXPECT_FALSE(view);
    driver->PressKey(Key::D);
    EXPECT_EQ(Record()["level_index"], 1);
}

TEST_F(CheatViewTest, InItsOnlyFrameAKeyStepsBothCountersAndReloads) {
    Start({{"level_index", 7}, {"level_calculated_index", 1}});
    const std::tuple<Key, int, int> cases[]{{Key::D, 8, 2}, {Key::R, 8, 2}, {Key::A, 7, 1}};
    for (const auto& [key, level, row] : cases) {
        const Ref<GameManager> before = driver->Manager();
        AddView();
        // The key arrives in the view's one frame, so no Step may come between. The cases build on
        // each other: 7 and 1 become 8 and 2, stay so on R, and return on A.
        driver->PressKey(key);
        EXPECT_FALSE(before);
        EXPECT_EQ(Record()["level_index"], level);
        EXPECT_EQ(Record()["level_calculated_index"], row);
    }
}

}  // namespace
