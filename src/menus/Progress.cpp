/*
 * Turns wins into store writes, with the build index choosing the key.
 */
#include "menus/Progress.hpp"

#include "platform/store/KeyValueStore.hpp"

namespace game::Progress {

void recordWin(ef::KeyValueStore& store, int b) {
  store.setInt(block, 1);
  const char* key = nullptr;
  // What a missing key reads as: 1 or 21, just below the first win of its series.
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
  // With 10 stored, a win at 5 writes nothing here, while 10 or 12 is written and saved.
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
