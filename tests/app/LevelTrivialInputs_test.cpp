// A level with a design (the map's "idea") is not won by input that ignores
// it: holding Right, with or without a jump every half second, before or after
// a swap, swapping every 2, 5 or 10 s on the way, or both players of the
// two-player game holding right at once. Each runs 60 s of game time through
// the headless runner, and none may win or end with both characters within 3
// units of their doors holding every diamond their doors need. Levels whose
// maps have no design yet are skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "LevelDesignProperties.hpp"
#include "LevelGoals.hpp"
#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/InputScript.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/KCtext.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3600;      // 60 s of game time
constexpr int kJumpEvery = 30;     // 0.5 s
constexpr float kNearDoor = 3.0f;  // units

// One trivial input: its name in messages, and how its script is made.
struct TrivialInput {
  std::string name;
  int players = 1;
  bool swapFirst = false;
  int swapEvery = 0;  // frames between swaps; 0: none after the first
  bool jumps = false;
};

std::vector<TrivialInput> trivialInputs() {
  std::vector<TrivialInput> inputs;
  for (const bool jumps : {false, true}) {
    const std::string with = jumps ? " with a jump every 0.5 s" : "";
    inputs.push_back({"hold Right" + with, 1, false, 0, jumps});
    inputs.push_back({"swap, then hold Right" + with, 1, true, 0, jumps});
    for (const int seconds : {2, 5, 10})
      inputs.push_back(
          {"hold Right" + with + ", swapping every " + std::to_string(seconds) + " s", 1, false, seconds * 60, jumps});
    inputs.push_back({"two players, both hold right" + with, 2, false, 0, jumps});
  }
  return inputs;
}

void key(ef::InputScript& s, int frame, ef::Key k, bool down, int player = 0) {
  ef::ScriptEvent e;
  e.frame = frame;
  e.kind = down ? ef::ScriptEvent::Kind::KeyDown : ef::ScriptEvent::Kind::KeyUp;
  e.key = k;
  e.player = player;
  s.events.push_back(e);
}

// The swap button pressed for 4 frames from `frame` (pointer 1), as a finger does.
void swap(ef::InputScript& s, int frame) {
  ef::ScriptEvent down;
  down.frame = frame;
  down.kind = ef::ScriptEvent::Kind::PointerDown;
  down.pointer = 1;
  down.element = "BtnSwap";
  ef::ScriptEvent up;
  up.frame = frame + 4;
  up.kind = ef::ScriptEvent::Kind::PointerUp;
  up.pointer = 1;
  s.events.push_back(down);
  s.events.push_back(up);
}

ef::InputScript scriptOf(const std::string& level, const TrivialInput& in) {
  ef::InputScript s;
  s.scene = level;
  s.frames = kFrames;
  s.players = in.players;
  s.bindings = game::Bindings{};  // the default keys, whatever a store holds
  const game::Bindings keys;
  // The keys of each seat: the one-player game's, or player 1's and player 2's.
  struct Seat {
    ef::Key right, jump;
    int player;
  };
  std::vector<Seat> seats;
  if (in.players == 2)
    seats = {{keys.player1[1], keys.player1[2], 1}, {keys.player2[1], keys.player2[2], 2}};
  else
    seats = {{keys.solo[1], keys.solo[2], 0}};
  const int start = in.swapFirst ? 6 : 0;
  if (in.swapFirst) swap(s, 0);
  for (const Seat& seat : seats) {
    key(s, start, seat.right, true, seat.player);
    if (in.jumps)
      for (int f = start + kJumpEvery; f + 3 < kFrames; f += kJumpEvery) {
        key(s, f, seat.jump, true, seat.player);
        key(s, f + 3, seat.jump, false, seat.player);
      }
  }
  if (in.swapEvery > 0)
    for (int f = in.swapEvery; f + 4 < kFrames; f += in.swapEvery) swap(s, f);
  std::stable_sort(s.events.begin(), s.events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
  return s;
}

// How a run ended.
struct End {
  int status = -1;
  std::string out;
  bool read = false;  // the level's characters and doors were found at the end
  bool won = false;
  ef::Vec2 fire, ice;
  float fireToDoor = 0, iceToDoor = 0;
  int redLeft = 0, blueLeft = 0, whiteLeft = 0;
};

// Plays `script` on its scene, a level of the build list; or, when `levelFile`
// is given, on that level's file (a test's own small level).
End play(const ef::InputScript& script, const fs::path& dir, const fs::path& levelFile = {}) {
  const fs::path file = dir / "input.json";
  std::ofstream(file) << ef::writeInputScript(script);
  ef::CommandLine cl;
  cl.headless = true;
  cl.input = file;
  cl.dataDir = dir / ("store-" + std::to_string(getpid()));
  fs::remove_all(cl.dataDir);
  End end;
  auto look = [&](ef::Engine& engine) {
    finder::LevelGoals goals;
    std::string why;
    if (!finder::readLevelGoals(engine, goals, why)) return;
    const finder::LevelSample s = finder::sampleLevel(engine, goals, kFrames);
    end.read = true;
    end.won = s.won;
    end.fire = s.fire;
    end.ice = s.ice;
    end.fireToDoor = std::hypot(s.fire.x - goals.fireDoor.x, s.fire.y - goals.fireDoor.y);
    end.iceToDoor = std::hypot(s.ice.x - goals.iceDoor.x, s.ice.y - goals.iceDoor.y);
    if (const game::KCtext* kc = game::KCtext::textKC.get()) {
      end.redLeft = kc->kcRe;
      end.blueLeft = kc->kcBl;
      end.whiteLeft = kc->kcWh;
    }
  };
  auto addLevel = [&](ef::Engine& engine) {
    std::string why;
    if (!levelFile.empty())
      engine.scenes().addScene(script.scene, ef::sceneFileFinder(levelFile.parent_path())(script.scene, why));
  };
  std::ostringstream out, err;
  end.status = ef::runHeadless(cl, out, err, addLevel, look);
  end.out = out.str() + err.str();
  return end;
}

// What is wrong with how a trivial input ended; empty when nothing is.
std::string fault(const End& e) {
  if (e.won) return "the level is won";
  const bool fireReady = e.redLeft == 0 && e.whiteLeft == 0, iceReady = e.blueLeft == 0 && e.whiteLeft == 0;
  if (fireReady && iceReady && e.fireToDoor <= kNearDoor && e.iceToDoor <= kNearDoor) {
    std::ostringstream what;
    what << "it ends with both characters near their doors with every diamond their doors need (fire " << e.fireToDoor
         << " units from its door, ice " << e.iceToDoor << " units from its door)";
    return what.str();
  }
  return "";
}

class TrivialInputs : public ::testing::TestWithParam<std::string> {};

TEST_P(TrivialInputs, NoneWinsOrEndsWithBothAtTheirDoors) {
  const std::string level = GetParam();
  if (!ef::testutil::levelDesign(level).idea) GTEST_SKIP() << "level " << level << " has no design in its map yet";
  const fs::path dir = fs::temp_directory_path() / ("ef-trivial-" + level + "-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Where the characters stand before anything is pressed: the inputs of each
  // game (one player, two players) must move a character somewhere, or they
  // did not reach the game at all (one input alone may meet a wall at once).
  ef::InputScript still;
  still.scene = level;
  still.frames = 1;
  const End start = play(still, dir);
  ASSERT_TRUE(start.read) << "level " << level << ": no characters or doors\n" << start.out;
  auto moved = [](ef::Vec2 a, ef::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) > 0.5f; };
  bool movedIn[3] = {};  // by number of players
  for (const TrivialInput& in : trivialInputs()) {
    const End e = play(scriptOf(level, in), dir);
    const std::string what = "level " + level + ", input \"" + in.name + "\" (60 s): ";
    ASSERT_EQ(e.status, 0) << what << "the run failed\n" << e.out;
    ASSERT_TRUE(e.read) << what << "no characters or doors at the end\n" << e.out;
    movedIn[in.players] = movedIn[in.players] || moved(e.fire, start.fire) || moved(e.ice, start.ice);
    const std::string wrong = fault(e);
    EXPECT_TRUE(wrong.empty()) << what << wrong << "\n" << e.out;
  }
  EXPECT_TRUE(movedIn[1]) << "level " << level << ": no input of the one-player game moved a character";
  EXPECT_TRUE(movedIn[2]) << "level " << level << ": no input of the two-player game moved a character";
  fs::remove_all(dir);
}

TEST(TrivialInputsCheck, CatchesALevelThatHoldingRightAllButWins) {
  // In this room holding Right takes the only diamond and walks the ice
  // character into its door; the fire character waits 2.5 units from its own.
  const fs::path level = fs::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "solo" / "walkover.tmj";
  const fs::path dir = fs::temp_directory_path() / ("ef-trivial-walkover-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const End e = play(scriptOf("walkover", trivialInputs().front()), dir, level);
  ASSERT_EQ(e.status, 0) << e.out;
  ASSERT_TRUE(e.read) << e.out;
  EXPECT_FALSE(e.won) << e.out;
  EXPECT_NE(fault(e).find("both characters near their doors"), std::string::npos)
      << "fire " << e.fireToDoor << " and ice " << e.iceToDoor << " units from their doors, diamonds left " << e.redLeft
      << " red, " << e.blueLeft << " blue, " << e.whiteLeft << " white\n"
      << e.out;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, TrivialInputs, ::testing::ValuesIn(ef::testutil::buildListLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level" + info.param; });

}  // namespace
