// The level-button lists: easylevel's "levelReached" rule and the reset of
// MainManuControlScript, on buttons made in code.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "menus/MainManuControlScript.hpp"
#include "menus/Progress.hpp"
#include "menus/easylevel.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"

namespace game {
namespace {

TEST(LevelButtons, EasyLevelKeepsOnlyTheLeadingButtonsThatLevelReachedAllows) {
  struct Case {
    std::optional<int> reached;
    // An absent key counts as 1 and opens one button, while a stored 0 opens none. Values below 0
    // or above the number of buttons are cut to 0 and 5, even at the ends of the int range.
    int open;  // of five buttons
  } cases[] = {{std::nullopt, 1}, {3, 3}, {0, 0}, {-5, 0}, {INT_MIN, 0}, {5, 5}, {INT_MAX, 5}};
  for (const Case& c : cases) {
    ef::Engine e;
    if (c.reached) e.store().setInt(Progress::levelReached, *c.reached);
    easylevel& list = e.createObject("List").addComponent<easylevel>();
    for (int i = 0; i < 5; ++i)
      list.levelbuttons.push_back(&e.createObject("B" + std::to_string(i)).addComponent<ef::Button>());
    // The list applies its rule in this frame, so the key and the buttons must be in place before
    // it.
    e.frame(1.0 / 60);
    int open = 0;
    for (auto& b : list.levelbuttons) open += b->interactable;
    EXPECT_EQ(open, c.open) << (c.reached ? *c.reached : 1);
  }
}

TEST(LevelButtons, ResetClosesTheFirstTwoButtonsAtOnceAndDeletesEveryKey) {
  ef::Engine e;
  e.store().setInt(Progress::LevelPassed, 51);
  e.store().setInt(Progress::saveScence, 9);
  e.store().setInt("somebody else's key", 4);
  MainManuControlScript& grid = e.createObject("Grid").addComponent<MainManuControlScript>();
  // Fifty buttons for levels 2 to 51: index i belongs to level i + 2, so index 49 is L51, open
  // because LevelPassed is 51.
  for (int n = 2; n <= 51; ++n)
    grid.levelButtons.push_back(&e.createObject("L" + std::to_string(n)).addComponent<ef::Button>());
  e.frame(1.0 / 60);
  ASSERT_TRUE(grid.levelButtons[49]->interactable);
  // No frame runs after the reset, so the checks see only what the call itself changes.
  grid.resetProgress();
  EXPECT_FALSE(grid.levelButtons[0]->interactable);
  EXPECT_FALSE(grid.levelButtons[1]->interactable);
  EXPECT_TRUE(grid.levelButtons[2]->interactable) << "the others wait for the next menu start";
  // A key that the menus do not know is deleted too: the reset empties the whole store.
  for (const char* k : {Progress::LevelPassed, Progress::saveScence, "somebody else's key"})
    EXPECT_FALSE(e.store().hasKey(k)) << k;
}

}  // namespace
}  // namespace game
