#pragma once
// The saved progress as a level reads and records it. Which keys hold the
// progress and how a win or a passed level changes them are the rules of the
// menus that show it (menus/Progress.hpp); the menus sit above the levels, so
// they lend the level manager this interface when the program starts. Until
// then a level reads no progress and records none.

namespace ef {
class KeyValueStore;
}  // namespace ef

namespace game {

class ProgressRecord {
 public:
  virtual ~ProgressRecord() = default;
  /// The highest level passed, as stored.
  virtual int levelPassed(ef::KeyValueStore& store) const = 0;
  /// True while a reward of the rewarded video waits to revive a character.
  virtual bool rewardWaiting(ef::KeyValueStore& store) const = 0;
  /// Raises or clears the waiting reward.
  virtual void setRewardWaiting(ef::KeyValueStore& store, bool waiting) const = 0;
  /// Records a win of the level at `buildIndex`.
  virtual void recordWin(ef::KeyValueStore& store, int buildIndex) const = 0;
  /// Records the level at `buildIndex` as passed, against levelPassed as read at level start.
  virtual void recordLevelPassed(ef::KeyValueStore& store, int buildIndex, int levelPassedAtStart) const = 0;
  /// True for the last level of the game, after which the menu follows.
  virtual bool isLastLevel(int buildIndex) const = 0;

  /// The record lent by the menus, or one that reads and records nothing.
  static const ProgressRecord& current();
  /// Lends the record (kept, not owned, for the whole run); null puts the default back.
  static void install(const ProgressRecord* record);
};

}  // namespace game
