/*
 * Checks which keys Progress writes after a win, with a new in-memory store for each case so that
 * nothing carries over. Both recording functions pick their action by build index, and the edges
 * of the level ranges are among the cases.
 */
#include <gtest/gtest.h>

#include "menus/Progress.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {
namespace {

// Build indices 2 and 21 go to saveScence, 22 and 50 to saveScenceEasy, and 51 to neither, yet
// block becomes 1 in every case.
TEST(Progress, RecordWinGrowsTheSeriesKeyOnly) {
  struct Case {
    int buildIndex;
    const char* presetKey;
    int presetValue;
    const char* key;
    int expected;  // the key's value after the win (-1: absent)
  };
  const Case cases[] = {
      {5, Progress::saveScence, 9, Progress::saveScence, 9},  // never goes back
      {9, Progress::saveScence, 9, Progress::saveScence, 9},
      {10, Progress::saveScence, 9, Progress::saveScence, 10},
      {2, nullptr, 0, Progress::saveScence, 2},
      {21, nullptr, 0, Progress::saveScence, 21},
      {22, nullptr, 0, Progress::saveScenceEasy, 22},
      {22, nullptr, 0, Progress::saveScence, -1},
      {50, nullptr, 0, Progress::saveScenceEasy, 50},
      {51, nullptr, 0, Progress::saveScenceEasy, -1},
      {51, nullptr, 0, Progress::saveScence, -1},
  };
  for (const Case& c : cases) {
    ef::KeyValueStore store(":memory:");
    if (c.presetKey) store.setInt(c.presetKey, c.presetValue);
    Progress::recordWin(store, c.buildIndex);
    EXPECT_EQ(store.getInt(Progress::block), 1) << c.buildIndex;
    if (c.expected < 0)
      EXPECT_FALSE(store.hasKey(c.key)) << c.buildIndex << " " << c.key;
    else
      EXPECT_EQ(store.getInt(c.key), c.expected) << c.buildIndex << " " << c.key;
  }
}

TEST(Progress, RecordLevelPassedComparesWithTheValueReadAtStart) {
  struct Case {
    int buildIndex, atStart;
    int expected;
  };  // -1: absent
  // The store starts empty, so {5, 5} writing nothing shows that the passed value decides, not the
  // stored one. Index 51 is not recorded even above its start value.
  const Case cases[] = {{5, 0, 5}, {5, 5, -1}, {5, 7, -1}, {51, 0, -1}, {50, 49, 50}};
  for (const Case& c : cases) {
    ef::KeyValueStore store(":memory:");
    Progress::recordLevelPassed(store, c.buildIndex, c.atStart);
    if (c.expected < 0)
      EXPECT_FALSE(store.hasKey(Progress::LevelPassed)) << c.buildIndex;
    else
      EXPECT_EQ(store.getInt(Progress::LevelPassed), c.expected) << c.buildIndex;
  }
}

// The key is compared byte by byte, so this file must stay saved as UTF-8.
TEST(Progress, RewardKeyIsExactUtf8) { EXPECT_STREQ(Progress::odul, "ödül"); }

}  // namespace
}  // namespace game
