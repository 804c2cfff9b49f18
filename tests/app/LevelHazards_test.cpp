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
    {"15", "the ice character walks left from its start into the lava", false, {{"Left", 8, 300}}, 300},
    {"16", "the fire character hops over the ice character into the pond under the low ceiling", false,
     {{"Swap", 5, 9}, {"Left", 10, 300}, {"Up", 10, 300}}, 300},
    {"17", "the ice character walks left from its start into the lava at the foot of the shelf", false,
     {{"Left", 8, 200}}, 200},
    {"18", "the fire character hops over the ice character into the pond before the box is under the blue lamp",
     false, {{"Swap", 5, 9}, {"Right", 10, 300}, {"Up", 10, 300}}, 300},
    {"19", "the ice character walks under the lever, wades the water and walks on into the lava", false,
     {{"Right", 8, 400}}, 400},
    {"20", "the fire character walks from its start into the water at the foot of its shaft", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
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
    {"31", "the fire character walks into the black pit before the plank has risen", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"32", "the fire character walks into the water on its way to the lift's button", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"33", "the fire character pushes the box under the beam, jumps it and the kerb and walks on into the meltwater",
     false, {{"Swap", 5, 9}, {"Right", 11, 600}, {"Up", 274, 277}}, 600},
    {"34", "the fire character walks left into the pond that nobody has frozen", false,
     {{"Swap", 5, 9}, {"Left", 10, 300}}, 300},
    {"35", "the fire character walks left into the water under the raised bridge", false,
     {{"Swap", 5, 9}, {"Left", 10, 300}}, 300},
    {"36", "the fire character walks into the water well", false, {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"37", "the ice character pushes the box into the lava and walks after it", false, {{"Right", 8, 400}}, 400},
    {"38", "the fire character walks into the water before the box is out in it", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"39", "the fire character knocks the weight off, and the ice character comes out under the curtain, past its "
           "door and into the lava",
     false, {{"Swap", 5, 9}, {"Right", 11, 202}, {"Up", 129, 132}, {"Swap", 353, 357}, {"Left", 359, 800}}, 800},
    {"40", "the fire character wades the lava, hops on to the pillar and walks on into the water, its plank sunk",
     false, {{"Swap", 5, 9}, {"Right", 10, 400}, {"Up", 183, 186}}, 400},
    {"41", "after the box and the two gates the ice character rides the updraft and walks on into the black pool",
     false,
     {{"Right", 5, 40}, {"Swap", 41, 45}, {"Right", 47, 397}, {"Up", 86, 89}, {"Up", 548, 551}, {"Right", 552, 655},
      {"Swap", 656, 660}, {"Right", 662, 1400}, {"Up", 920, 923}, {"Up", 1007, 1010}},
     1400},
    {"42", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"43", "the fire character hops over the ice character and walks into the wide pool before it is frozen", false,
     {{"Swap", 5, 9}, {"Right", 10, 300}, {"Up", 20, 23}}, 300},
    {"44", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"45", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"46", "the ice character pushes the box into the lava and walks after it", false,
     {{"Right", 8, 400}}, 400},
    {"47", "the ice character walks into the lava by the start", false, {{"Right", 8, 300}}, 300},
    {"48", "the ice character wades the water and walks on into the lava", false, {{"Right", 8, 300}}, 300},
    {"49", "the ice character holds the first button and the fire character jumps over it, runs through the gate and on into the water",
     false, {{"Right", 5, 76}, {"Swap", 77, 81}, {"Right", 83, 700}, {"Up", 153, 156}}, 700},
    {"50", "the fire character walks into the water by the start", false, {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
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
