// The replay finder steering one character alone (`--solo`): on small levels
// made for it (tests/scenes/solo/, written by make_solo_scenes.py) it finds each
// trick that one character can play by itself, with the budget the level tests
// use, and the script it writes brings that character into its opened door when
// the game plays it, with no input for the partner. Where the trick would need
// the partner, it says the character does not get there; a run out of wall time
// is told apart from that. Also its guide: the partner's goals do not count.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "SoloGoals.hpp"
#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/InputScript.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

using ef::testutil::Outcome;
using ef::testutil::TempDir;

Outcome finder(const std::string& args) { return ef::testutil::runFinder(args); }

fs::path fixture(const std::string& name) {
  return fs::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "solo" / (name + ".tmj");
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the game says after playing `script` on the fixture `scene`: whether the
// character stands in its opened door at the end.
struct Played {
  int status = -1;
  bool fireInDoor = false, iceInDoor = false;
  std::string out;
};

Played play(const std::string& scene, const fs::path& script, const fs::path& store) {
  ef::CommandLine cl;
  cl.headless = true;
  cl.scene = scene;
  cl.input = script;
  cl.dataDir = store;
  std::ostringstream out, err;
  Played p;
  auto addFixture = [&](ef::Engine& engine) {
    std::string why;
    engine.scenes().addScene(scene, ef::sceneFileFinder(fixture(scene).parent_path())(scene, why));
  };
  auto look = [&](ef::Engine&) {
    p.fireInDoor = game::OpenDoor::openFire;
    p.iceInDoor = game::openDoorIce::openIce;
  };
  p.status = ef::runHeadless(cl, out, err, addFixture, look);
  p.out = out.str() + err.str();
  return p;
}

struct Trick {
  const char* scene;
  const char* who;  // "fire" or "ice"
  const char* how;
};

const Trick kTricks[] = {
    {"solo-hold-gate", "ice", "holds the button until the gate is up, lets go and runs under the sinking gate"},
    {"solo-box-button", "ice", "pushes the box on to the button, which then holds the gate open"},
    {"solo-box-climb", "fire", "pushes the box against the high ledge and climbs it"},
    {"solo-partner-step", "fire", "jumps on the idle ice character's head and from there on to the ledge"},
    {"solo-gate-from-ledge", "fire", "jumps the shut gate from the ledge beside it"},
    {"solo-air-jump", "ice", "walks off the edge and jumps in the air across the pit"},
    {"solo-open-room", "fire", "crosses the first level as first built"},
    {"solo-open-room", "ice", "crosses the first level as first built"},
};

void PrintTo(const Trick& t, std::ostream* os) { *os << t.scene << ", the " << t.who << " character " << t.how; }

class SoloTrick : public ::testing::TestWithParam<Trick> {};

TEST_P(SoloTrick, IsFoundAndThePlayedScriptEndsInTheOpenedDoor) {
  const Trick& t = GetParam();
  const std::string who = t.who;
  const TempDir dir(std::string("solo-") + t.scene + "-" + who);
  const fs::path script = dir / "found.json";
  const Outcome f = finder(fixture(t.scene).string() + " --solo " + who + " --jobs 3 --out " + script.string());
  ASSERT_EQ(f.status, 0) << t.scene << ": the " << who << " character " << t.how << "; the search did not find it\n"
                         << f.out;
  EXPECT_NE(f.out.find("budget beam 32, 30 layers, 5400 frames"), std::string::npos) << f.out;
  EXPECT_NE(f.out.find("the " + who + " character reached its opened door alone at frame "), std::string::npos)
      << f.out;

  // The partner gets no input: the fire character takes control with one swap
  // at the start (the swap button, pointer 1), the ice character needs none.
  std::string error;
  const auto s = ef::readInputScript(script, error);
  ASSERT_TRUE(s) << error;
  int swaps = 0;
  for (const ef::ScriptEvent& e : s->events)
    if (e.kind == ef::ScriptEvent::Kind::PointerDown) {
      ++swaps;
      EXPECT_EQ(e.element, "BtnSwap");
      EXPECT_LT(e.frame, 6) << "a swap after the start, at frame " << e.frame;
    }
  EXPECT_EQ(swaps, who == "fire" ? 1 : 0) << slurp(script);

  const Played p = play(t.scene, script, dir / "store");
  EXPECT_EQ(p.status, 0) << p.out;
  EXPECT_NE(p.out.find(" deaths=0 "), std::string::npos) << p.out;
  EXPECT_TRUE(who == "fire" ? p.fireInDoor : p.iceInDoor)
      << t.scene << ": the " << who << " character is not in its opened door at the end of the script\n"
      << slurp(script);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SoloTrick, ::testing::ValuesIn(kTricks), [](const auto& info) {
  std::string name = std::string(info.param.scene) + "_" + info.param.who;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

TEST(SoloSearch, ACharacterThatNeedsItsPartnerDoesNotGetThroughAlone) {
  // The gate shuts before the ice character, let off its button, runs under it;
  // the fire character that would hold the button waits on its shelf.
  const Outcome f = finder(fixture("solo-far-gate").string() + " --solo ice --jobs 3 --out /dev/null");
  EXPECT_EQ(f.status, 1) << f.out;
  EXPECT_NE(f.out.find("the ice character did not reach its opened door alone"), std::string::npos) << f.out;
  EXPECT_EQ(f.out.find("NO VERDICT"), std::string::npos) << f.out;
}

TEST(SoloSearch, RunningOutOfWallTimeIsNoVerdict) {
  const Outcome f = finder(fixture("solo-far-gate").string() + " --solo ice --seconds 0.001 --out /dev/null");
  EXPECT_EQ(f.status, 3) << f.out;
  EXPECT_NE(f.out.find("NO VERDICT: the wall-time limit"), std::string::npos) << f.out;
  EXPECT_EQ(f.out.find("did not reach"), std::string::npos) << f.out;
}

TEST(SoloSearch, TheSameLevelGivesTheSameScriptWithAnyNumberOfJobs) {
  const TempDir dir("solo-same");
  const std::string level = fixture("solo-hold-gate").string();
  const Outcome a = finder(level + " --solo ice --jobs 1 --out " + (dir / "a.json").string());
  const Outcome b = finder(level + " --solo ice --jobs 5 --out " + (dir / "b.json").string());
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(slurp(dir / "a.json"), slurp(dir / "b.json"));
}

TEST(SoloGuide, ThePartnersGoalsDoNotCountButWhereItWasPushedDoes) {
  finder::LevelGoals goals;
  goals.fireDoor = {18, 0.5f};
  goals.iceDoor = {17, 0.5f};
  goals.diamonds = {{{}, {5, 0.5f}, finder::Red}, {{}, {9, 0.5f}, finder::Blue}};
  finder::LevelSample a;
  a.fire = {4, 0.5f};
  a.ice = {1, 0.5f};
  const std::uint64_t fireMay = finder::soloDiamonds(goals, true);
  EXPECT_EQ(fireMay, 1u);

  // The partner nearer its diamond, or having taken it, or in its door: the
  // same score and the same state for the fire character alone.
  finder::LevelSample b = a;
  b.ice = {1.4f, 0.5f};
  b.taken = 2;  // the blue diamond
  b.iceInDoor = true;
  EXPECT_EQ(finder::soloScore(goals, a, true), finder::soloScore(goals, b, true));
  EXPECT_EQ(finder::soloStateKey(a, true, fireMay), finder::soloStateKey(b, true, fireMay));

  // Its own diamond and its own cell count; so does the partner pushed a unit away.
  finder::LevelSample took = a;
  took.fire = {5.5f, 0.5f};
  took.taken = 1;
  EXPECT_GT(finder::soloScore(goals, took, true), finder::soloScore(goals, a, true));
  EXPECT_NE(finder::soloStateKey(a, true, fireMay), finder::soloStateKey(took, true, fireMay));
  finder::LevelSample pushed = a;
  pushed.ice = {2.2f, 0.5f};
  EXPECT_EQ(finder::soloScore(goals, a, true), finder::soloScore(goals, pushed, true));
  EXPECT_NE(finder::soloStateKey(a, true, fireMay), finder::soloStateKey(pushed, true, fireMay));

  // In its opened door it has arrived; the partner's door does not do.
  finder::LevelSample home = took;
  home.fire = goals.fireDoor;
  home.fireInDoor = true;
  EXPECT_TRUE(finder::soloReached(home, true));
  EXPECT_FALSE(finder::soloReached(b, true));
}

}  // namespace
