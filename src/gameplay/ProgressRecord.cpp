/*
 * Keeps one program-wide pointer to the lent record and falls back to a stateless object that
 * answers 0 or false and ignores writes, so callers of current() need no null check.
 */
#include "gameplay/ProgressRecord.hpp"

namespace game {

namespace {

struct NoProgress final : ProgressRecord {
  int levelPassed(ef::KeyValueStore&) const override { return 0; }
  bool rewardWaiting(ef::KeyValueStore&) const override { return false; }
  void setRewardWaiting(ef::KeyValueStore&, bool) const override {}
  void recordWin(ef::KeyValueStore&, int) const override {}
  void recordLevelPassed(ef::KeyValueStore&, int, int) const override {}
  bool isLastLevel(int) const override { return false; }
};

const NoProgress noProgress;
// Zero-initialised before any installer runs at static initialisation.
const ProgressRecord* installed = nullptr;

}  // namespace

// Chosen afresh at each call; a reference taken before an install still names the earlier record.
const ProgressRecord& ProgressRecord::current() { return installed ? *installed : noProgress; }

void ProgressRecord::install(const ProgressRecord* record) { installed = record; }

}  // namespace game
