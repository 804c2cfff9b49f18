// What some levels of the easy series ask of the two characters cannot be done
// by one alone: in level "37" the ice character cannot get over the lava to
// the buttons of its double gate, not even from the box pushed into it as a
// stepping stone; in level "43" the lava is wider than the ice character's
// best jump, so it must be carried over; in level "48" a jump from the sunken
// pillar falls short of the far rim, so the ice character waits there for the
// pillar to be raised. Each is an input script played on the binary, with the
// level's own file and rules deciding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

// A key going down or up at a frame.
struct KeyEvent {
  int frame;
  const char* key;
  bool down;
};

struct Attempt {
  const char* level;
  const char* how;
  std::vector<KeyEvent> keys;  // the ice character has control throughout
  int frames;
  float shutOutAt;  // the ice character never gets further right than this
  bool dies;        // ... or it dies on the way
};

const Attempt kAttempts[] = {
    {"37",
     "the ice character pushes the box to the lava's edge, climbs on to it and jumps from it over the lava",
     {{5, "Right", true},
      {172, "Right", false},
      {179, "Up", true},
      {182, "Up", false},
      {190, "Right", true},
      {219, "Up", true},
      {222, "Up", false}},
     600,
     14.0f,
     true},
    {"43",
     "the ice character wades the water and jumps from the island's edge over the lava",
     {{5, "Right", true}, {247, "Up", true}, {250, "Up", false}},
     460,
     17.2f,
     true},
    {"48",
     "the ice character jumps down on to the sunken pillar, then for the far rim",
     {{5, "Right", true},
      {68, "Up", true},
      {71, "Up", false},
      {149, "Right", false},
      {171, "Right", true},
      {172, "Up", true},
      {175, "Up", false}},
     336,
     11.0f,
     true},
};

std::string script(const Attempt& a) {
  std::string events;
  for (const KeyEvent& k : a.keys) {
    if (!events.empty()) events += ",\n";
    events += R"({"frame": )" + std::to_string(k.frame) + R"(, "key": ")" + k.key + R"(", "action": ")" +
              (k.down ? "down" : "up") + R"("})";
  }
  return std::string(R"({"version": 1, "scene": ")") + a.level + R"(", "events": [)" + events + "]}";
}

// The largest x of the ice character in the run's trace lines.
float furthestRight(const std::string& out) {
  float best = -1e9f;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const auto at = line.find(" x=");
    if (line.rfind("trace ", 0) == 0 && at != std::string::npos) best = std::max(best, std::stof(line.substr(at + 3)));
  }
  return best;
}

class EasyLevelNeedsBoth : public ::testing::TestWithParam<Attempt> {};

TEST_P(EasyLevelNeedsBoth, OneCharacterAloneIsShutOut) {
  const Attempt& a = GetParam();
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ef-easy-level-design-" + std::string(a.level) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "alone.json").string();
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(script(a).c_str(), f);
  std::fclose(f);
  const std::string out = ef::testutil::gameStdout("--headless --frames " + std::to_string(a.frames) + " --input " +
                                                   path + " --data-dir " + dir.string() + " --trace Ice");
  std::filesystem::remove_all(dir);
  const float reached = furthestRight(out);
  ASSERT_GT(reached, 0.0f) << "level " << a.level << ": no trace of the ice character\n" << out;
  EXPECT_LT(reached, a.shutOutAt) << "level " << a.level << ": " << a.how;
  EXPECT_NE(out.find(" won=false "), std::string::npos) << "level " << a.level << ": " << a.how;
  EXPECT_EQ(out.find(" deaths=1 ") != std::string::npos, a.dies) << "level " << a.level << ": " << a.how;
}

INSTANTIATE_TEST_SUITE_P(Levels, EasyLevelNeedsBoth, ::testing::ValuesIn(kAttempts),
                         [](const ::testing::TestParamInfo<Attempt>& info) {
                           return "level" + std::string(info.param.level) + "_" + std::to_string(info.index);
                         });

}  // namespace
