// The replay finder plays moves that begin alike (the step, walk, stride and
// run of a side; the two waits) as one stream of frames. Each move's state at
// its end in the stream must be the state that playing the move alone from the
// same place gives, or the search would keep states that no script reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelGoals.hpp"
#include "MacroActions.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"

namespace {

using finder::Macro;

// A level started as the finder starts it, with the moves of `before` played.
struct Played {
  // Declared before the driver, which is built on the engine and the goals. Members are destroyed
  // in reverse order, so the driver goes first; moving it above them would leave it pointing at
  // dead objects.
  std::unique_ptr<ef::Engine> engine;
  finder::LevelGoals goals;
  std::unique_ptr<finder::MacroDriver> driver;

  Played(const std::string& level, finder::Solo solo, const std::vector<Macro>& before) {
    // One test plays many levels in the same process. Class-wide state has to be cleared before
    // each, or a run would begin with what the run before it left behind.
    ef::GameSession::resetClassWide();
    ef::EngineConfig config;
    // A fixed seed, so that two runs of the same place can differ through their moves alone.
    config.seed = 1;
    engine = std::make_unique<ef::Engine>(config);
    engine->input().setScreenSize(ef::InputScript{}.screen);
    std::string why;
    EXPECT_TRUE(ef::prepareEngine(*engine));
    EXPECT_TRUE(ef::startFirstScene(*engine, level, &why)) << why;
    EXPECT_TRUE(finder::readLevelGoals(*engine, goals, why)) << why;
    driver = std::make_unique<finder::MacroDriver>(*engine, goals, solo);
    std::vector<finder::InputChange> changes;
    // These are EXPECT checks because gtest's ASSERT returns from the function, which a
    // constructor does not allow. A failed move is reported and the next one is still played. The
    // input changes of these moves are dropped.
    for (const Macro m : before) EXPECT_TRUE(driver->play(m, changes, why)) << why;
  }
};

// Positions are compared for exact equality, with no tolerance: the same inputs on the same frames
// must give the same floats, and a small difference would already mean that the two runs parted.
void expectSame(const finder::LevelSample& alone, const finder::LevelSample& streamed, const std::string& what) {
  EXPECT_EQ(alone.frame, streamed.frame) << what;
  EXPECT_EQ(alone.won, streamed.won) << what;
  EXPECT_EQ(alone.fireDead, streamed.fireDead) << what;
  EXPECT_EQ(alone.iceDead, streamed.iceDead) << what;
  EXPECT_EQ(alone.fireInControl, streamed.fireInControl) << what;
  EXPECT_EQ(alone.fireInDoor, streamed.fireInDoor) << what;
  EXPECT_EQ(alone.iceInDoor, streamed.iceInDoor) << what;
  EXPECT_EQ(alone.fire.x, streamed.fire.x) << what;
  EXPECT_EQ(alone.fire.y, streamed.fire.y) << what;
  EXPECT_EQ(alone.ice.x, streamed.ice.x) << what;
  EXPECT_EQ(alone.ice.y, streamed.ice.y) << what;
  EXPECT_EQ(alone.taken, streamed.taken) << what;
  EXPECT_EQ(alone.movers, streamed.movers) << what;
}

struct From {
  const char* level;
  finder::Solo solo;
  std::vector<Macro> before;
  const char* where;
};

// gtest finds this through the type's namespace, so it must stay beside From. Without it a failure
// would print the parameter as raw bytes.
void PrintTo(const From& from, std::ostream* os) { *os << from.where; }

class MoveStreams : public ::testing::TestWithParam<From> {};

// Plays a stream once and notes the state and inputs at the end of each of its moves, then plays
// each move by itself on a newly started level and compares the two.
TEST_P(MoveStreams, EachMoveEndsWhereItEndsWhenPlayedAlone) {
  const From& from = GetParam();
  const std::vector<finder::MoveStream> streams = finder::moveStreams(finder::searchMoves(from.solo));
  // One stream for each side and one for the waits.
  ASSERT_EQ(streams.size(), 3u);
  for (const finder::MoveStream& stream : streams) {
    std::vector<finder::LevelSample> streamed(stream.moves.size());
    std::vector<std::vector<finder::InputChange>> streamedChanges(stream.moves.size());
    std::vector<int> ends(stream.moves.size(), 0);
    {
      // The enclosing block ends this engine before the single runs start theirs.
      Played p(from.level, from.solo, from.before);
      std::string error;
      ASSERT_TRUE(p.driver->playStream(stream, error,
                                       [&](std::size_t i, const std::vector<finder::InputChange>& changes) {
                                         // The sample must be taken inside the callback, because
                                         // the stream plays on towards its longer moves and the
                                         // state is gone afterwards.
                                         streamed.at(i) = p.driver->sample();
                                         streamedChanges.at(i) = changes;
                                         ++ends.at(i);
                                       }))
          << error;
    }
    // Checked before comparing: a move that was never reported would leave a default sample in its
    // slot.
    for (std::size_t i = 0; i < stream.moves.size(); ++i)
      ASSERT_EQ(ends[i], 1) << finder::macroName(stream.moves[i]) << " must end once in its stream";
    for (std::size_t i = 0; i < stream.moves.size(); ++i) {
      const std::string what = std::string(from.where) + ", " + std::string(finder::macroName(stream.moves[i]));
      Played p(from.level, from.solo, from.before);
      std::vector<finder::InputChange> changes;
      std::string error;
      ASSERT_TRUE(p.driver->play(stream.moves[i], changes, error)) << error;
      expectSame(p.driver->sample(), streamed[i], what);
      // Equal lengths are needed before the loop indexes both lists.
      ASSERT_EQ(changes.size(), streamedChanges[i].size()) << what;
      for (std::size_t c = 0; c < changes.size(); ++c) {
        // The inputs must match in frame as well as in kind, since a change made one frame late is
        // a different script.
        EXPECT_EQ(changes[c].frame, streamedChanges[i][c].frame) << what;
        EXPECT_EQ(changes[c].what, streamedChanges[i][c].what) << what;
      }
    }
  }
}

const From kFrom[] = {
    {"1", finder::Solo::None, {}, "level 1 at the start"},
    {"1", finder::Solo::Ice, {Macro::RunRight, Macro::JumpRight}, "level 1, ice after a run and a jump right"},
    {"1", finder::Solo::Fire, {Macro::Swap, Macro::RunRight, Macro::StrideLeft}, "level 1, fire turned back"},
    {"24", finder::Solo::Ice, {Macro::LeapRight, Macro::RunLeft}, "level 24, ice after a leap"},
};

INSTANTIATE_TEST_SUITE_P(Places, MoveStreams, ::testing::ValuesIn(kFrom),
                         [](const ::testing::TestParamInfo<From>& info) {
                           // Test names may not hold spaces or commas, as the descriptions do, so
                           // the index is used. A row put in the middle of the table renames those
                           // after it.
                           return "place" + std::to_string(info.index);
                         });

}  // namespace
