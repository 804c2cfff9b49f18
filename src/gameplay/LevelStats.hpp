#pragma once
// A level's own records: the best time and the fewest deaths of its wins, kept
// in the store under keys of their own ("bestTime<b>" in milliseconds and
// "fewestDeaths<b>" for build index b; the progress keys keep their meaning).
// The component times the level in scaled time (a pause does not count),
// counts the deaths since the level started and the diamonds taken; when the
// level manager processes the win it records them and writes the victory
// popup's lines: the time, the diamonds and the best time.

#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class KeyValueStore;
class Text;
}  // namespace ef

namespace game {

/// What the store holds about one level's wins.
struct LevelRecord {
  bool won = false;               ///< a win has been recorded (the other fields are meaningful)
  std::int32_t bestMillis = 0;    ///< the fastest win, milliseconds of level time
  std::int32_t fewestDeaths = 0;  ///< the fewest deaths in one win
};

/// Reads the records of the level at `buildIndex`. A missing, negative or
/// otherwise unusable value counts as no win recorded.
LevelRecord levelStats(const ef::KeyValueStore& store, int buildIndex);

/// Records a win of the level at `buildIndex` that took `millis` milliseconds
/// and `deaths` deaths: each record keeps the better of the old and the new.
/// Returns the records as they are after the write.
LevelRecord recordLevelWin(ef::KeyValueStore& store, int buildIndex, std::int32_t millis, std::int32_t deaths);

/// A time as a player reads it: "0:42.3" (minutes, seconds, tenths).
std::string formatLevelTime(std::int32_t millis);

class LevelStats : public ef::Component {
 public:
  /// Level settings: the victory popup's lines for the time, the diamonds and the best time.
  ef::Ref<ef::Text> textTime, textDiamonds, textBest;

  /// Level time and the death count start from here.
  void start() override;
  /// Adds the frame's scaled time until the win, follows the diamond count, and
  /// at the win records the level and writes the popup's lines.
  void update() override;

  /// Level time so far, seconds of scaled time.
  double elapsed() const { return elapsed_; }

 private:
  void finish();

  double elapsed_ = 0;
  int deathsAtStart_ = 0;
  std::int32_t mostDiamonds_ = 0;  // the most diamonds the counter has held in the level
  std::int32_t leftDiamonds_ = 0;  // diamonds still in the level
  bool done_ = false;
};

}  // namespace game
