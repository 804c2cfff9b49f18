// Each of the levels "4" to "50" can be lost: from the start of the level a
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

#include "RunBinary.hpp"

namespace {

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
    {"12", "the fire character walks into the water before the lamp has frozen it", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"12", "the ice character wades the water, jumps over the box and the kerb and lands in the lava", false,
     {{"Right", 8, 700}, {"Up", 200, 204}}, 700},
    {"13", "the ice character walks over the timed button and into the black pool", false, {{"Right", 8, 700}}, 700},
    {"14", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"14", "the ice character jumps the lava, walks through the first gate, under the lever and into the black "
           "pool",
     false, {{"Right", 8, 800}, {"Up", 100, 104}}, 800},
    {"15", "the ice character pushes the box against the gate, jumps over it into the updraft, wades the water on "
           "the ledge and walks on into the lava",
     false, {{"Right", 5, 106}, {"Up", 257, 260}, {"Right", 261, 700}}, 700},
    {"16", "the ice character walks under the lever, through the melted wall's water and into the lava", false,
     {{"Right", 8, 400}}, 400},
    {"17", "the ice character pushes the weight off its plinth, under the risen chain and against the gate, "
           "jumps over it, wades the water and walks on into the lava",
     false, {{"Right", 5, 40}, {"Up", 15, 18}, {"Right", 95, 205}, {"Up", 356, 359}, {"Right", 360, 900}}, 900},
    {"18", "the fire character hops over the ice character and the knob into the water before the mirror is turned",
     false, {{"Swap", 5, 9}, {"Right", 10, 600}, {"Up", 10, 600}}, 600},
    {"19", "the ice character walks over the timed button, wades the water and walks on into the lava", false,
     {{"Right", 8, 300}}, 300},
    {"20", "the ice character pushes the box against the first gate, jumps over it and walks on into the black pit",
     false, {{"Right", 5, 135}, {"Up", 286, 289}, {"Right", 290, 600}}, 600},
    // The easy series.
    {"21", "the ice character holds the near button and the fire character walks through both gates into the water",
     false, {{"Right", 8, 91}, {"Swap", 300, 304}, {"Right", 310, 800}}, 800},
    {"22", "the fire character walks into the water before the box is on the plank's button", false,
     {{"Swap", 5, 9}, {"Right", 10, 400}}, 400},
    {"23", "the fire character holds the timed button, runs over the frost through the gate and into the water", false,
     {{"Swap", 5, 9}, {"Right", 10, 70}, {"Right", 300, 700}}, 700},
    {"24", "the fire character climbs over the ice character's head on to the shelf and walks on into the water", false,
     {{"Right", 5, 257}, {"Swap", 264, 268}, {"Right", 270, 555}, {"Up", 519, 522}, {"Up", 610, 613}, {"Right", 633, 1200}}, 1200},
    {"25", "the ice character walks into the lava before the bridge is down", false,
     {{"Right", 8, 400}}, 400},
    {"26", "the fire character hops over the ice character into the pond before the beam has frozen it", false,
     {{"Swap", 5, 9}, {"Right", 10, 400}, {"Up", 10, 400}}, 400},
    {"27", "the ice character walks into the lava trough", false,
     {{"Right", 8, 400}}, 400},
    {"28", "the ice character walks into the lava beside the curtain", false,
     {{"Right", 8, 300}}, 300},
    {"29", "the fire character walks into the black pit before the plank has risen", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"30", "the ice character walks over the resting ferry and off its end into the lava", false,
     {{"Right", 8, 400}}, 400},
    {"31", "the fire character hops over the ice character into the pond before it is frozen", false,
     {{"Swap", 5, 9}, {"Right", 10, 400}, {"Up", 10, 400}}, 400},
    {"32", "the fire character thaws the ice wall from the button and walks on into the meltwater", false,
     {{"Right", 8, 171}, {"Swap", 180, 184}, {"Right", 190, 261}, {"Right", 600, 900}}, 900},
    {"33", "the fire character pushes the box under the beam, jumps the kerb and walks on into the meltwater", false,
     {{"Swap", 5, 9}, {"Right", 11, 211}, {"Up", 220, 223}, {"Right", 230, 800}}, 800},
    {"34", "the fire character climbs over the ice character's head on to the shelf, pushes the weight off and walks on into the water", false,
     {{"Right", 5, 217}, {"Swap", 224, 228}, {"Right", 230, 476}, {"Up", 439, 442}, {"Up", 530, 533}, {"Right", 553, 664}, {"Up", 815, 818}, {"Right", 827, 1400}}, 1400},
    {"35", "the ice character walks over the timed button and off the floor's edge into the black pit", false,
     {{"Right", 8, 400}}, 400},
    {"36", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"37", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"38",
     "the fire character hops over the ice character and walks into the water before the knob has turned the "
     "mirror",
     false, {{"Swap", 5, 9}, {"Right", 10, 500}, {"Up", 20, 23}}, 500},
    {"39", "the fire character wades the lava and walks on into the water under the updraft before it is frozen",
     false, {{"Swap", 5, 9}, {"Right", 10, 500}}, 500},
    {"40", "the fire character wades the lava and walks into the pool that nobody has frozen", false,
     {{"Swap", 5, 9}, {"Right", 10, 400}}, 400},
    {"41", "the ice character wades into the water, and the fire character rides the updraft, walks off the "
           "balcony and on into the water",
     false, {{"Left", 8, 70}, {"Swap", 75, 79}, {"Left", 85, 500}}, 500},
    {"42", "the ice character hops over the fire character and walks on into the lava", false,
     {{"Right", 8, 300}, {"Up", 20, 23}}, 300},
    {"43", "the ice character wades the water alone and walks on into the lava", false, {{"Right", 8, 400}}, 400},
    {"44", "the ice character walks over the closed trapdoors, hops over the fire character and into the lava", false,
     {{"Right", 8, 400}, {"Up", 240, 243}}, 400},
    {"45", "the ice character walks back into the lava beside the start", false, {{"Left", 8, 300}}, 300},
    {"46", "the ice character rides the updraft behind the box, jumps over the kerb and walks on into the lava", false,
     {{"Left", 8, 600}, {"Up", 207, 210}}, 600},
    {"47", "the fire character walks over the lamp's button, the pillar melts and it walks on into the meltwater",
     true, {{"Right", 10, 700}}, 700},
    {"48", "the ice character walks off the rim into the pit", false, {{"Right", 8, 300}}, 300},
    {"49", "the ice character hops over the fire character and walks on into the lava", false,
     {{"Right", 8, 300}, {"Up", 20, 23}}, 300},
    {"50", "the fire character walks off the balcony and on into the water", true, {{"Left", 10, 400}}, 400},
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
      ef::testutil::runBinary("--headless --frames " + std::to_string(l.frames) + " --input " + path + " --data-dir " + dir.string());
  EXPECT_NE(out.find(" won=false deaths=1 "), std::string::npos) << "level " << l.level << ": " << l.how << "\n" << out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCanBeLost, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                           return "level" + std::string(info.param.level) + "_" + std::to_string(info.index);
                         });

}  // namespace
