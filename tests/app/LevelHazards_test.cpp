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

#include "support/RunBinary.hpp"

namespace {

// A key held from one frame to another; "Swap" holds the swap button.
struct Hold {
  // The script passes this text on unchanged as the key's name, except "Swap", which script()
  // turns into a press on a screen button. The table uses Left, Right, Up and Swap.
  const char* key;
  // Frames of the press and of the release. An up equal to the run's frame count, as in 8 to 400
  // of 400, keeps the key down until the run ends. A short Up such as 20 to 23 is a single jump,
  // while an Up held through the run hops again at each landing.
  int down, up;
};

// One way to lose one level. script() turns the level, the swap and the holds into an input file;
// the frame count goes to the game on its command line instead, so the two have to be kept in step
// by hand.
struct Loss {
  // The scene name as the build list has it, a number in text. It also goes into the temporary
  // directory's name and the test's name, so it must stay plain letters and digits.
  const char* level;
  // Nothing compares this text with what happens in the run, so it has to be rewritten along with
  // the keys whenever they change.
  const char* how;  // what the input does, for the failure message
  // True puts a press of the swap button at frames 2 to 6, ahead of the holds. False does not mean
  // that the ice character acts throughout: several entries swap through a hold of their own
  // instead, mostly at 5 to 9.
  bool fire;        // the fire character takes control first (a swap at the start)
  // Holds may overlap and need not be in order of time: Left 8 to 600 with Up 35 to 39 is a jump
  // in the middle of a walk. Two holds of the same key must not overlap, or the first release
  // would cut the second short. Swap holds share one pointer, so they too must stay apart, also
  // from the swap at 2 to 6 when fire is set.
  std::vector<Hold> keys;
  // Length of the run. It must reach past the death, not just past the last press, since a
  // character may still have to walk or fall into the pool.
  int frames;
};

// The ice character has control at the start, so an entry without a swap drives it. The frames fit
// the present layout and walking speed of each level, and moving a pool, a step or a start can put
// a jump in the wrong place. Level 39 shows a full sequence: swap at 5, the fire character walks
// right from 11 and jumps at 129, swap back at 353, and the ice character walks left from 359. A
// level may have several entries, as level 9 has one for each character.
const Loss kLosses[] = {
    {"4",
     "the ice character walks on and pushes the idle fire character into the water under the bridge",
     false,
     {{"Left", 8, 400}},
     400},
    {"5", "the ice character walks into the lava before the lift", false, {{"Left", 8, 300}}, 300},
    {"5",
     "the ice character jumps the lava and walks on into the lift's black well while the lift is up",
     false,
     {{"Left", 8, 600}, {"Up", 35, 39}},
     600},
    {"6",
     "the fire character pushes the ice character into the water and walks in after it",
     true,
     {{"Left", 10, 400}},
     400},
    {"7",
     "the ice character jumps on to the dais, walks off it over the fire character's head and into the lava",
     false,
     {{"Right", 8, 400}, {"Up", 20, 24}},
     400},
    {"8",
     "the ice character walks on and pushes the idle fire character into the pond that nobody has frozen",
     false,
     {{"Left", 8, 300}},
     300},
    {"9",
     "the ice character walks right, pushing the fire character before it, and on into the lava",
     false,
     {{"Right", 8, 300}},
     300},
    {"9",
     "the fire character walks left, pushing the ice character before it, and on into the pond",
     true,
     {{"Left", 10, 300}},
     300},
    {"10",
     "the ice character jumps over the fire character, wades the pond, walks under the lever and on over "
     "the lift into the lava",
     false,
     {{"Right", 8, 600}, {"Up", 8, 600}},
     600},
    {"10", "the fire character walks into the pond before the plank has risen", true, {{"Right", 10, 300}}, 300},
    {"11",
     "the fire character pushes the ice character over the timed button, along the snow, under the gate "
     "and into the lava",
     true,
     {{"Right", 10, 400}, {"Left", 400, 900}},
     900},
    {"12",
     "the fire character jumps out of its pit and on into the water",
     true,
     {{"Left", 10, 300}, {"Up", 10, 300}},
     300},
    {"13",
     "the ice character wades the water, rides through the updraft and walks on into the lava",
     false,
     {{"Left", 8, 600}},
     600},
    {"13",
     "the fire character wades the lava, rides through the updraft and walks on into the water",
     true,
     {{"Right", 10, 600}},
     600},
    {"14", "the ice character drops off the step and walks into the lava", false, {{"Right", 8, 300}}, 300},
    {"14", "the fire character drops off the step and walks into the water", true, {{"Left", 10, 300}}, 300},
    {"15", "the ice character walks left from its start into the lava", false, {{"Left", 8, 300}}, 300},
    {"16",
     "the fire character hops over the ice character into the pond under the low ceiling",
     false,
     {{"Swap", 5, 9}, {"Left", 10, 300}, {"Up", 10, 300}},
     300},
    {"17",
     "the ice character walks left from its start into the lava at the foot of the shelf",
     false,
     {{"Left", 8, 200}},
     200},
    {"18",
     "the fire character hops over the ice character into the pond before the box is under the blue lamp",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 300}, {"Up", 10, 300}},
     300},
    {"19",
     "the ice character walks under the lever, wades the water and walks on into the lava",
     false,
     {{"Right", 8, 400}},
     400},
    {"20",
     "the fire character walks from its start into the water at the foot of its shaft",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 300}},
     300},
    // The easy series.
    {"21", "the fire character walks into the water under the vault", true, {{"Right", 10, 400}}, 400},
    {"22",
     "the ice character hops over the kerb and walks on into the lava",
     false,
     {{"Left", 8, 400}, {"Up", 20, 23}, {"Up", 60, 63}, {"Up", 100, 103}},
     400},
    {"23",
     "the ice character jumps out of its puddle on to the pedestal and the fire character walks into the puddle",
     false,
     {{"Right", 8, 60}, {"Up", 12, 15}, {"Swap", 100, 104}, {"Up", 112, 115}, {"Right", 120, 135}, {"Right", 190, 300}},
     300},
    {"24",
     "the ice character stands on the lift, the fire character climbs its head on to the shelf and walks on "
     "into the water",
     false,
     {{"Right", 5, 190},
      {"Up", 6, 9},
      {"Swap", 197, 201},
      {"Right", 203, 419},
      {"Up", 204, 207},
      {"Up", 386, 389},
      {"Up", 478, 481},
      {"Right", 502, 703}},
     713},
    {"25",
     "the ice character jumps over the fire character and walks into the lava before the bridge is down",
     false,
     {{"Right", 8, 400}, {"Up", 30, 33}, {"Up", 90, 93}},
     400},
    {"26", "the fire character walks into the water under the chimney", true, {{"Right", 10, 400}}, 400},
    {"27",
     "the ice character walks off its shelf and on into the black pit before the ferry comes",
     false,
     {{"Right", 8, 400}},
     400},
    {"28", "the fire character walks into the trough of water", true, {{"Left", 10, 300}}, 300},
    {"29",
     "the fire character jumps out of its hollow and walks on into the water",
     true,
     {{"Right", 10, 300}, {"Up", 12, 15}},
     300},
    {"30",
     "the ice character jumps out of its hollow, over the lift and the fire character and on into the lava",
     false,
     {{"Left", 8, 400}, {"Up", 8, 400}},
     400},
    {"31",
     "the fire character walks into the black pit before the plank has risen",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 300}},
     300},
    {"32",
     "the fire character walks into the water on its way to the lift's button",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 300}},
     300},
    {"33",
     "the fire character pushes the box under the beam, jumps it and the kerb and walks on into the meltwater",
     false,
     {{"Swap", 5, 9}, {"Right", 11, 600}, {"Up", 274, 277}},
     600},
    {"34",
     "the fire character walks left into the pond that nobody has frozen",
     false,
     {{"Swap", 5, 9}, {"Left", 10, 300}},
     300},
    {"35",
     "the fire character walks left into the water under the raised bridge",
     false,
     {{"Swap", 5, 9}, {"Left", 10, 300}},
     300},
    {"36", "the fire character walks into the water well", false, {{"Swap", 5, 9}, {"Right", 10, 300}}, 300},
    {"37", "the ice character pushes the box into the lava and walks after it", false, {{"Right", 8, 400}}, 400},
    {"38",
     "the fire character walks into the water before the box is out in it",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 300}},
     300},
    {"39",
     "the fire character knocks the weight off, and the ice character comes out under the curtain, past its "
     "door and into the lava",
     false,
     {{"Swap", 5, 9}, {"Right", 11, 202}, {"Up", 129, 132}, {"Swap", 353, 357}, {"Left", 359, 800}},
     800},
    {"40",
     "the fire character wades the lava, hops on to the pillar and walks on into the water, its plank sunk",
     false,
     {{"Swap", 5, 9}, {"Right", 10, 400}, {"Up", 183, 186}},
     400},
    {"41",
     "the ice character wades into the water, and the fire character rides the updraft, walks off the "
     "balcony and on into the water",
     false,
     {{"Left", 8, 70}, {"Swap", 75, 79}, {"Left", 85, 500}},
     500},
    {"42",
     "the ice character hops over the fire character and walks on into the lava",
     false,
     {{"Right", 8, 300}, {"Up", 20, 23}},
     300},
    {"43", "the ice character wades the water alone and walks on into the lava", false, {{"Right", 8, 400}}, 400},
    {"44",
     "the ice character walks over the closed trapdoors, hops over the fire character and into the lava",
     false,
     {{"Right", 8, 400}, {"Up", 240, 243}},
     400},
    {"45", "the ice character walks back into the lava beside the start", false, {{"Left", 8, 300}}, 300},
    {"46",
     "the ice character rides the updraft behind the box, jumps over the kerb and walks on into the lava",
     false,
     {{"Left", 8, 600}, {"Up", 207, 210}},
     600},
    {"47",
     "the fire character walks over the lamp's button, the pillar melts and it walks on into the meltwater",
     true,
     {{"Right", 10, 700}},
     700},
    {"48", "the ice character walks off the rim into the pit", false, {{"Right", 8, 300}}, 300},
    {"49",
     "the ice character hops over the fire character and walks on into the lava",
     false,
     {{"Right", 8, 300}, {"Up", 20, 23}},
     300},
    {"50", "the fire character walks off the balcony and on into the water", true, {{"Left", 10, 400}}, 400},
};

// Builds the whole input file as JSON text. Strings go in without escaping, so a level or key name
// must hold no quote or backslash. Events come out hold by hold, not sorted by frame: level 5's
// jump writes frames 8, 600, 35, 39.
std::string script(const Loss& l) {
  std::string events;
  // The separator goes before each event but the first, so the list never ends in a comma, which
  // JSON does not allow.
  auto add = [&](const std::string& e) { events += (events.empty() ? "" : ",\n") + e; };
  // The button is up again by frame 6, and the entries that set fire press their first key at 10,
  // when the swap is over.
  if (l.fire) {
    add(R"({"frame": 2, "pointer": 1, "action": "down", "element": "BtnSwap"})");
    // The release names no element; the pointer number ties it to the press above.
    add(R"({"frame": 6, "pointer": 1, "action": "up"})");
  }
  for (const Hold& h : l.keys) {
    // The key is a C string, so it is made a std::string to compare the text and not the
    // addresses. The continue below keeps "Swap" from also being written as a keyboard key.
    if (std::string(h.key) == "Swap") {
      add(R"({"frame": )" + std::to_string(h.down) + R"(, "pointer": 1, "action": "down", "element": "BtnSwap"})");
      add(R"({"frame": )" + std::to_string(h.up) + R"(, "pointer": 1, "action": "up"})");
      continue;
    }
    // A hold of Left from 8 to 400 gives a key down at frame 8 and a key up at frame 400. Where
    // one hold ends on the frame the next begins, as Right and Left do at 400 in level 11, the
    // release is written first because its hold is listed first.
    add(R"({"frame": )" + std::to_string(h.down) + R"(, "key": ")" + h.key + R"(", "action": "down"})");
    add(R"({"frame": )" + std::to_string(h.up) + R"(, "key": ")" + h.key + R"(", "action": "up"})");
  }
  // This scene field is the one place where the game is told which level to play; the command line
  // does not name it.
  return std::string(R"({"version": 1, "scene": ")") + l.level + R"(", "events": [)" + events + "]}";
}

// The fixture holds no state: each test gets its entry from GetParam() and makes its own
// directory, so the order of the tests does not matter.
class LevelCanBeLost : public ::testing::TestWithParam<Loss> {};

TEST_P(LevelCanBeLost, ACharacterReachesADeadlyPool) {
  const Loss& l = GetParam();
  // The process id keeps test processes running side by side apart. Two entries of one level in
  // the same process get the same path, which works because they run one after the other and each
  // removes the directory at its end.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ef-level-lost-" + std::string(l.level) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "lose.json").string();
  std::FILE* f = std::fopen(path.c_str(), "w");
  // An ASSERT, since it leaves the test here and the null pointer never reaches fputs.
  ASSERT_NE(f, nullptr);
  std::fputs(script(l).c_str(), f);
  // Closing writes out the buffered text, so it has to come before the game is started and reads
  // the file.
  std::fclose(f);
  // The same directory serves as the run's data directory, so whatever is written there goes when
  // it is removed below.
  const std::string out = ef::testutil::gameStdout("--headless --frames " + std::to_string(l.frames) + " --input " +
                                                   path + " --data-dir " + dir.string());
  // The spaces at both ends are part of the match: without the last one, deaths=12 would pass for
  // deaths=1. Exactly one death is asked for, so a run with none or with two fails. An EXPECT lets
  // the test go on to the clean-up after a failure.
  EXPECT_NE(out.find(" won=false deaths=1 "), std::string::npos) << "level " << l.level << ": " << l.how << "\n" << out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCanBeLost, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                           // Test names must be unique, and the index in the table sees to that
                           // where a level has several entries: level 5's two are level5_1 and
                           // level5_2. An entry put in the middle renumbers those after it, which
                           // matters to filters that use full names.
                           return "level" + std::string(info.param.level) + "_" + std::to_string(info.index);
                         });

}  // namespace
