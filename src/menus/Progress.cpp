#include "menus/Progress.hpp"

#include "gameplay/ProgressRecord.hpp"

#include "platform/store/KeyValueStore.hpp"

namespace game::Progress {

void recordWin(ef::KeyValueStore& store, int b) {
  store.setInt(block, 1);
  const char* key = nullptr;
  std::int32_t nothingWon = 0;
  if (b <= lastNormal) {
    key = saveScence;
    nothingWon = 1;
  } else if (b <= lastEasy) {
    key = saveScenceEasy;
    nothingWon = lastNormal;
  } else {
    return;
  }
  if (store.getInt(key, nothingWon) <= b) {
    store.setInt(key, b);
    store.save();
  }
}

void recordLevelPassed(ef::KeyValueStore& store, int b, std::int32_t levelPassedAtStart) {
  if (b == lastLevel) return;
  if (levelPassedAtStart < b) store.setInt(LevelPassed, b);
}

void resetAll(ef::KeyValueStore& store) { store.deleteAll(); }

}  // namespace game::Progress

namespace game {

namespace {

// The levels' view of the progress: the keys and rules above.
struct StoredProgress final : ProgressRecord {
  int levelPassed(ef::KeyValueStore& store) const override { return store.getInt(Progress::LevelPassed, 0); }
  bool rewardWaiting(ef::KeyValueStore& store) const override { return store.getInt(Progress::odul, 0) == 1; }
  void setRewardWaiting(ef::KeyValueStore& store, bool waiting) const override {
    store.setInt(Progress::odul, waiting ? 1 : 0);
  }
  void recordWin(ef::KeyValueStore& store, int buildIndex) const override { Progress::recordWin(store, buildIndex); }
  void recordLevelPassed(ef::KeyValueStore& store, int buildIndex, int levelPassedAtStart) const override {
    Progress::recordLevelPassed(store, buildIndex, levelPassedAtStart);
  }
  bool isLastLevel(int buildIndex) const override { return buildIndex == Progress::lastLevel; }
};

const StoredProgress storedProgress;
const bool storedProgressLent = (ProgressRecord::install(&storedProgress), true);

}  // namespace

}  // namespace game
