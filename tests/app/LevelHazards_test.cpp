// Each of the levels "4" to "11" can be lost: from the start of the level a
// short input (the wrong character walking on, a jump or two) takes a
// character into a pool that kills it. Run through the binary, so the level's
// own file, mechanisms and rules decide; a level whose pools were made
// harmless, unreachable or swapped round fails here.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string run(const std::string& args) {
  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(EMBERFROST_BINARY) + " " + args;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
  if (pipe) pclose(pipe);
  return out;
}

// A key held from one frame to another; "Swap" holds the swap button.
struct Hold {
  const char* key;
  int down, up;
};

struct Loss {
  const char* level;
  const char* how;        // what the input does, for the failure message
  bool fire;              // the fire character takes control first (a swap at the start)
  std::vector<Hold> keys;
  int frames;
};

const Loss kLosses[] = {
    {"4", "the ice character pushes the box against the step, jumps on to it, walks on through the gate the box "
          "opens and into the lava",
     false, {{"Right", 8, 900}, {"Up", 300, 304}}, 900},
    {"5", "the ice character walks into the lava before the lift", false, {{"Right", 8, 400}}, 400},
    {"5", "the ice character jumps the lava and walks on into the lift's black well while the lift is up", false,
     {{"Right", 8, 600}, {"Up", 128, 132}}, 600},
    {"6", "the ice character steps off the water plank's button and the fire character, unable to jump on the "
          "snow, walks into the water",
     false, {{"Right", 8, 40}, {"Swap", 45, 49}, {"Right", 60, 400}}, 400},
    {"7", "the fire character passes the first button, the ice character holds it, and the fire character hops "
          "over the knob into the water",
     true, {{"Right", 10, 40}, {"Swap", 45, 49}, {"Right", 50, 98}, {"Swap", 100, 104}, {"Right", 110, 900},
            {"Up", 110, 900}}, 900},
    {"8", "the ice character walks on under the first lever, through the water and into the lava", false,
     {{"Right", 8, 500}}, 500},
    {"9", "the ice character wades into the pond, and the fire character follows it before the pond is frozen",
     false, {{"Right", 8, 150}, {"Swap", 152, 156}, {"Right", 160, 400}}, 400},
    {"10", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"11", "the fire character holds the vent's button, the ice character hops over it, rides the updraft on to "
           "the shelf and walks off its far end into the lava",
     true, {{"Left", 10, 34}, {"Swap", 40, 44}, {"Right", 300, 900}, {"Up", 300, 600}}, 900},
};

std::string script(const Loss& l) {
  std::string events;
  auto add = [&](const std::string& e) { events += (events.empty() ? "" : ",\n") + e; };
  if (l.fire) {
    add(R"({"frame": 2, "pointer": 1, "action": "down", "element": "BtnSwap"})");
    add(R"({"frame": 6, "pointer": 1, "action": "up"})");
  }
  for (const Hold& h : l.keys) {
    if (std::string(h.key) == "Swap") {
      add(R"({"frame": )" + std::to_string(h.down) + R"(, "pointer": 1, "action": "down", "element": "BtnSwap"})");
      add(R"({"frame": )" + std::to_string(h.up) + R"(, "pointer": 1, "action": "up"})");
      continue;
    }
    add(R"({"frame": )" + std::to_string(h.down) + R"(, "key": ")" + h.key + R"(", "action": "down"})");
    add(R"({"frame": )" + std::to_string(h.up) + R"(, "key": ")" + h.key + R"(", "action": "up"})");
  }
  return std::string(R"({"version": 1, "scene": ")") + l.level + R"(", "events": [)" + events + "]}";
}

class LevelCanBeLost : public ::testing::TestWithParam<Loss> {};

TEST_P(LevelCanBeLost, ACharacterReachesADeadlyPool) {
  const Loss& l = GetParam();
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ef-level-lost-" + std::string(l.level) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "lose.json").string();
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(script(l).c_str(), f);
  std::fclose(f);
  const std::string out =
      run("--headless --frames " + std::to_string(l.frames) + " --input " + path + " --data-dir " + dir.string());
  EXPECT_NE(out.find(" won=false deaths=1 "), std::string::npos) << "level " << l.level << ": " << l.how << "\n" << out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCanBeLost, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                           return "level" + std::string(info.param.level) + "_" + std::to_string(info.index);
                         });

}  // namespace
