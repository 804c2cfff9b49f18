// The replay finder end to end: it finds a winning script of level "1" and of
// level "3" (two buttons and their gate, one button far from it) within a small budget, the
// binary wins with what it wrote, and the same level and seed give the same
// script with any number of jobs. Also its guide (score and state key) and its
// errors.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LevelGoals.hpp"
#include "support/RunBinary.hpp"

namespace {

using ef::testutil::Outcome;
using ef::testutil::TempDir;

Outcome finder(const std::string& args) { return ef::testutil::runFinder(args); }

Outcome game(const std::string& args) { return ef::testutil::runGame(args); }

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FinderWins : public ::testing::TestWithParam<const char*> {};

TEST_P(FinderWins, TheBinaryWinsWithTheScriptItWrites) {
  const std::string level = GetParam();
  const TempDir dir("finder-" + level);
  const auto script = dir / "found.json";
  // A beam of 16 states (a third of the default) finds both, at a third of the cost.
  const Outcome f = finder(level + " --seconds 120 --beam 16 --jobs 4 --out " + script.string());
  ASSERT_EQ(f.status, 0) << f.out;
  EXPECT_NE(f.out.find("level " + level + ": won at frame "), std::string::npos) << f.out;
  const std::string text = slurp(script);
  EXPECT_NE(text.find("\"version\": 2"), std::string::npos) << text;
  EXPECT_NE(text.find("\"scene\": \"" + level + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"won\": \"true\""), std::string::npos) << text;

  // Played by the binary through its input script path, with its own frames
  // and its expectations (exit status 1 when one is not met).
  const Outcome g = game("--headless --input " + script.string() + " --data-dir " + (dir / "store").string());
  EXPECT_EQ(g.status, 0) << g.out;
  EXPECT_NE(g.out.find(" won=true deaths=0 "), std::string::npos) << g.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, FinderWins, ::testing::Values("1", "3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string("level") + info.param;
                         });

TEST(Finder, TheSameLevelAndSeedGiveTheSameScriptWithAnyNumberOfJobs) {
  const TempDir dir("finder-same");
  // A narrow beam keeps the two searches short; the order in which the
  // states report differs between them all the same.
  const Outcome a = finder("1 --seconds 90 --beam 8 --jobs 1 --out " + (dir / "a.json").string());
  const Outcome b = finder("1 --seconds 90 --beam 8 --jobs 5 --out " + (dir / "b.json").string());
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(slurp(dir / "a.json"), slurp(dir / "b.json"));
}

// Processes of session `sid` still running (not yet reaped ones excepted).
int liveInSession(pid_t sid) {
  int live = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid pgrp session ...
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state = 0;
    long ppid = 0, pgrp = 0, session = 0;
    rest >> state >> ppid >> pgrp >> session;
    if (session == sid && state != 'Z') ++live;
  }
  return live;
}

TEST(Finder, AnInterruptEndsTheSearchAndEveryStateOfIt) {
  const TempDir tmpDir("finder-interrupt");
  const std::filesystem::path& tmp = tmpDir.path();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setsid();  // the finder and every state it forks share this session
    setenv("TMPDIR", tmp.c_str(), 1);
    std::freopen("/dev/null", "w", stderr);
    execl(REPLAY_FINDER_BINARY, REPLAY_FINDER_BINARY, "20", "--seconds", "60", "--out", "/dev/null",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait until the search is under way: its states' command pipes appear.
  auto pipes = [&] {
    int n = 0;
    for (const auto& dir : std::filesystem::directory_iterator(tmp))
      for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir)) ++n;
    return n;
  };
  for (int i = 0; i < 600 && pipes() < 10; ++i) usleep(50 * 1000);
  ASSERT_GE(pipes(), 10);
  ASSERT_EQ(kill(child, SIGINT), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
  EXPECT_EQ(liveInSession(child), 0);
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the search's pipes are left in " << tmp;
}

TEST(Finder, GivesUpWhenTheBudgetIsTooSmall) {
  // Level "1" needs far more than 600 frames (the doors lie at the far end).
  const Outcome f = finder("1 --seconds 60 --beam 8 --max-frames 600 --out /dev/null");
  EXPECT_EQ(f.status, 1) << f.out;
  EXPECT_NE(f.out.find("level 1: not solved"), std::string::npos) << f.out;
}

TEST(Finder, BadLevelsAndArgumentsAreNamed) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"nosuchlevel --out /dev/null", "level \"nosuchlevel\": "},
      {"MainMenu --out /dev/null", "no FireController object: not a level"},
      {"1 --seconds zero", "--seconds: \"zero\" is not a time above 0"},
      {"1 --jobs 0", "--jobs: \"0\" is not a whole number from 1"},
      {"1 2 --out x.json", "--out takes the script of one level"},
      {"1 --frobnicate", "unknown option --frobnicate"},
      {"1 --solo water", "--solo: \"water\" is neither fire nor ice"},
      {"1 --solo ice --layers 0", "--layers: \"0\" is not a whole number from 1"},
  };
  for (const Case& c : cases) {
    const Outcome f = finder(c.args);
    EXPECT_EQ(f.status, 2) << c.args << "\n" << f.out;
    EXPECT_NE(f.out.find(c.says), std::string::npos) << c.args << "\n" << f.out;
  }
}

TEST(FinderGuide, TakingADiamondCountsMoreThanStandingNearIt) {
  finder::LevelGoals goals;
  goals.fireDoor = {18, 0.5f};
  goals.iceDoor = {17, 0.5f};
  goals.diamonds = {{{}, {5, 0.5f}, finder::Red}, {{}, {9, 0.5f}, finder::Blue}};
  finder::LevelSample near;
  near.fire = {4.9f, 0.5f};
  near.ice = {1, 0.5f};
  finder::LevelSample took = near;
  took.fire = {5.5f, 0.5f};
  took.taken = 1;  // the red diamond
  finder::LevelSample far = near;
  far.fire = {2, 0.5f};
  EXPECT_GT(finder::progressScore(goals, took), finder::progressScore(goals, near));
  EXPECT_GT(finder::progressScore(goals, near), finder::progressScore(goals, far));
  // Once its diamonds are gone the fire character heads for its door, and
  // standing in its opened door counts like a diamond.
  finder::LevelSample atDoor = took;
  atDoor.fire = goals.fireDoor;
  atDoor.fireInDoor = true;
  EXPECT_GT(finder::progressScore(goals, atDoor), finder::progressScore(goals, took) + 90);
}

TEST(FinderGuide, TheFireCharacterIgnoresBlueDiamondsAndTheIceCharacterRedOnes) {
  EXPECT_TRUE(finder::mayTake(true, finder::Red));
  EXPECT_TRUE(finder::mayTake(true, finder::White));
  EXPECT_FALSE(finder::mayTake(true, finder::Blue));
  EXPECT_TRUE(finder::mayTake(false, finder::Blue));
  EXPECT_TRUE(finder::mayTake(false, finder::White));
  EXPECT_FALSE(finder::mayTake(false, finder::Red));
}

TEST(FinderGuide, AClimbCountsMoreThanTheSameWalk) {
  EXPECT_GT(finder::goalDistance({0, 0}, {0, 2}), finder::goalDistance({0, 0}, {2, 0}));
  EXPECT_LT(finder::goalDistance({0, 2}, {0, 0}), finder::goalDistance({0, 0}, {2, 0}));
}

TEST(FinderGuide, TheStateKeyTellsCellsControlDiamondsAndMoversApart) {
  finder::LevelSample a;
  a.fire = {3.1f, 0.6f};
  a.ice = {7.2f, 0.6f};
  finder::LevelSample sameCell = a;
  sameCell.fire.x = 3.3f;
  sameCell.frame = 400;  // the time alone makes no new state
  EXPECT_EQ(finder::stateKey(a), finder::stateKey(sameCell));

  finder::LevelSample b = a;
  b.fire.x = 3.6f;
  EXPECT_NE(finder::stateKey(a), finder::stateKey(b));
  b = a;
  b.ice.y = 1.6f;
  EXPECT_NE(finder::stateKey(a), finder::stateKey(b));
  b = a;
  b.fireInControl = true;
  EXPECT_NE(finder::stateKey(a), finder::stateKey(b));
  b = a;
  b.taken = 2;
  EXPECT_NE(finder::stateKey(a), finder::stateKey(b));
  b = a;
  b.movers = 12345;
  EXPECT_NE(finder::stateKey(a), finder::stateKey(b));
}

}  // namespace
