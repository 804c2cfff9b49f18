// The headless runner: the summary line, input scripts driving the same end
// state run after run, expectations, and clear errors for bad arguments.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/InputScript.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "support/RunBinary.hpp"

namespace ef {
namespace {

// Walks with the arrow keys and jitters by random draws, so the end state
// depends on both the input and the seed.
class Wanderer : public Component {
 public:
  // Movement adds to the position read from the transform, so the end state sums up what happened
  // in each frame; a single differing frame carries through to the end.
  void update() override {
    Vec3 p = transform().position();
    const Input& in = engine().input();
    if (in.key(Key::Right)) p.x += 3 * engine().time().deltaTime();
    if (in.key(Key::Left)) p.x -= 3 * engine().time().deltaTime();
    // A press replaces y instead of adding to it, which drops the jitter gathered so far. Jitter
    // from this frame on builds on the new height.
    if (in.pointerWentDown()) p.y = in.pointerPosition().y / 100;
    // The draw is made on every update, with or without input, so two runs with the same input and
    // different seeds drift apart.
    p.y += engine().random().range(-0.01f, 0.01f);
    transform().setPosition(p);
  }
};

// run() passes this to runHeadless, which makes "wander" a scene that scripts and the --scene
// argument can name.
void addWanderScene(Engine& e) {
  e.scenes().addScene("wander", [](Engine& eng) {
    eng.createObject("walker").addComponent<Wanderer>();
    return true;
  });
}

// The result of one run: its exit status and what it wrote to the output and error streams. The
// summary line is looked for in `out`, complaints in `err`.
struct Outcome {
  int status;
  std::string out, err;
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture that run at the same time in
    // separate processes do not overwrite each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("ef-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
  // before the path is returned. Writing the same name again replaces the old text.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  // Parses the arguments and runs the scene inside the test process, with string streams standing
  // in for the console. `args` is taken by value because the data directory is appended to it.
  Outcome run(std::vector<std::string> args) {
    // Runs within one test share this data directory, while TearDown removes it before another
    // test can see it.
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    std::string error;
    auto cl = parseCommandLine(args, error);
    EXPECT_TRUE(cl) << error;
    std::ostringstream out, err;
    const int status = runHeadless(*cl, out, err, addWanderScene);
    return {status, out.str(), err.str()};
  }

  std::filesystem::path dir;
};

// At 1/60 s a frame the walker moves 3/60 = 0.05 units per frame. Right is held for about 30
// frames (+1.5) and Left, which is never released, for the last 50 or so of a 90-frame run (-2.5),
// so x ends about 1 unit left of its start. The press at frame 31 sets y once.
const char* kScript = R"({
  "version": 1, "scene": "wander", "seed": 7,
  "events": [
    {"frame": 0, "key": "Right", "action": "down"},
    {"frame": 30, "key": "Right", "action": "up"},
    {"frame": 31, "pointer": 0, "action": "down", "x": 100, "y": 250},
    {"frame": 32, "pointer": 0, "action": "up"},
    {"frame": 40, "key": "Left", "action": "down"}
  ]
})";

TEST_F(HeadlessTest, SameScriptTwiceGivesTheSameSummary) {
  const auto script = write("s.json", kScript);
  const Outcome a = run({"--headless", "--frames", "90", "--input", script.string()});
  const Outcome b = run({"--headless", "--frames", "90", "--input", script.string()});
  ASSERT_EQ(a.status, 0) << a.err;
  // The whole output is compared, hash included, so a difference in the end state shows even when
  // the frame count and time agree.
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("scene=wander "), std::string::npos) << a.out;
  // 90 frames at the fixed step of 1/60 s make 1.5 s.
  EXPECT_NE(a.out.find(" frames=90 time=1.500 hash="), std::string::npos) << a.out;
}

TEST_F(HeadlessTest, InputAndSeedChangeTheEndState) {
  const auto script = write("s.json", kScript);
  const Outcome scripted = run({"--headless", "--frames", "90", "--input", script.string()});
  // With no script to supply them, scene and seed come from the command line. The seed equals the
  // script's, so input is the only difference from the first run.
  const Outcome idle = run({"--headless", "--scene", "wander", "--frames", "90", "--seed", "7"});
  // The seed on the command line wins over the 7 in the script, and the input stays the same, so
  // only the random draws differ.
  const Outcome reseeded = run({"--headless", "--frames", "90", "--input", script.string(), "--seed", "8"});
  EXPECT_NE(scripted.out, idle.out);
  EXPECT_NE(scripted.out, reseeded.out);
}

TEST_F(HeadlessTest, ExpectationsAreChecked) {
  const auto script = write("s.json", kScript);
  const Outcome first = run({"--headless", "--frames", "90", "--input", script.string()});
  // Skips the 5 characters of "hash=" and takes the 16 that follow as the hash.
  const std::string hash = first.out.substr(first.out.find("hash=") + 5, 16);

  std::string good = kScript;
  // The last '}' closes the whole script object, so the text put before it becomes a further
  // top-level member.
  good.insert(good.rfind('}'), ", \"expect\": {\"hash\": \"" + hash + "\", \"frames\": 90}");
  EXPECT_EQ(run({"--headless", "--frames", "90", "--input", write("good.json", good).string()}).status, 0);

  std::string bad = kScript;
  bad.insert(bad.rfind('}'), ", \"expect\": {\"hash\": \"0000000000000000\"}");
  const Outcome mismatch = run({"--headless", "--frames", "90", "--input", write("bad.json", bad).string()});
  // Status 1 means the run finished and an expectation failed; 2, as for the unknown field below,
  // means the script itself could not be used.
  EXPECT_EQ(mismatch.status, 1);
  EXPECT_NE(mismatch.err.find("expected hash=0000000000000000, got hash=" + hash), std::string::npos) << mismatch.err;

  std::string unknown = kScript;
  unknown.insert(unknown.rfind('}'), ", \"expect\": {\"colour\": \"red\"}");
  const Outcome u = run({"--headless", "--frames", "10", "--input", write("u.json", unknown).string()});
  EXPECT_EQ(u.status, 2);
  EXPECT_NE(u.err.find("no field \"colour\""), std::string::npos) << u.err;
}

TEST_F(HeadlessTest, BadScriptsAreReportedWithExitStatus2) {
  // `message` is a fragment to be found in the error output, so the wording around it may change
  // without breaking the case.
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {R"({"scene": "wander"})", "\"version\" is missing"},
      {R"({"version": 9})", "version 9 is not supported"},
      {R"({"version": 1, "events": [{"frame": 1, "key": "Banana", "action": "down"}]})", "unknown key \"Banana\""},
      {R"({"version": 1, "events": [{"frame": -1, "key": "Left", "action": "down"}]})", "events[0]: \"frame\""},
      {R"({"version": 1, "events": [{"frame": 1, "pointer": 1, "action": "down"}]})", "needs \"x\" and \"y\""},
      {R"({"version": 1, "events": [{"frame": 1, "pointer": 1, "action": "down", "element": ""}]})",
       "\"element\" must be an object name"},
      {R"({"version": 1, "events": [{"frame": 1, "key": "Left", "action": "hop"}]})", "\"down\" or \"up\""},
      {R"({"version": 1, "steps": [0.1, -1]})", "\"steps\""},
      {R"({"version": 1, "ads": "sometimes"})", "\"ads\" must be \"fill\", \"nofill\" or \"slow\""},
  };
  for (const Case& c : cases) {
    const auto file = write("bad.json", c.text);
    // Scene and frame count are given here, so the command line is complete and the refusal has to
    // come from the script.
    const Outcome r = run({"--headless", "--scene", "wander", "--frames", "5", "--input", file.string()});
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.text << " gave: " << r.err;
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << "the message names the file";
  }
}

TEST_F(HeadlessTest, UnknownSceneExitsWith2) {
  // These arguments parse without error, as run() expects; the failure comes later, when the scene
  // is looked up.
  const Outcome r = run({"--headless", "--scene", "nowhere", "--frames", "5"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no scene \"nowhere\""), std::string::npos) << r.err;
}

TEST_F(HeadlessTest, RecordedStepsReplayToTheSameEnd) {
  // A recording holds irregular frame times; its replay uses them
  // (14 frames of 0.021 s and 26 of 0.015 s make 0.684 s).
  std::string steps = R"({"version": 1, "scene": "wander", "steps": [)";
  // Steps 0, 3, 6 and so on up to 39 are the long ones. At the fixed 1/60 s, 40 frames would give
  // 0.667 s, so the time checked below shows that the listed steps were used.
  for (int i = 0; i < 40; ++i) steps += (i ? "," : "") + std::string(i % 3 ? "0.015" : "0.021");
  steps += R"(], "events": [{"frame": 2, "key": "Right", "action": "down"}]})";
  const auto file = write("rec.json", steps);
  const auto recorded = dir / "again.json";
  const Outcome a = run({"--headless", "--frames", "40", "--input", file.string(), "--record", recorded.string()});
  // This command line names neither scene nor input file of the first run, so equal summaries
  // depend on what the recording carries.
  const Outcome b = run({"--headless", "--frames", "40", "--input", recorded.string()});
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("time=0.684"), std::string::npos) << a.out;
}

TEST(CommandLineTest, BadArgumentsExitWith2AndSayWhatIsWrong) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--frames abc", "--frames needs a whole number"},
      {"--headless --scene 1 --frames", "--frames needs a value"},
      {"--bogus", "unknown argument \"--bogus\""},
      {"--headless --frames 5", "--headless needs --scene"},
      {"--headless --scene 1", "--headless needs --frames"},
      {"--headless --scene 1 --frames 5 --ads always", "--ads needs fill, nofill or slow"},
  };
  for (const Case& c : cases) {
    // Uses runGame because run() above treats arguments that do not parse as a test failure.
    const testutil::Outcome run = testutil::runGame(c.args, testutil::Output::Stderr);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << " gave: " << run.out;
  }
}

TEST(InputScriptTest, WrittenScriptReadsBackTheSame) {
  std::string error;
  auto s = parseInputScript(kScript, "k", error);
  ASSERT_TRUE(s) << error;
  // Both values are exact in binary, so writing them as decimal text and reading them back cannot
  // round them.
  s->steps = {0.5, 0.25};
  s->expect["won"] = "true";
  s->ads = "slow";
  auto again = parseInputScript(writeInputScript(*s), "again", error);
  ASSERT_TRUE(again) << error;
  // Comparing the two texts would not notice a field that the writer leaves out both times, so the
  // checks below read fields from the parsed script.
  EXPECT_EQ(writeInputScript(*again), writeInputScript(*s));
  EXPECT_EQ(again->events.size(), 5u);
  EXPECT_EQ(again->seed, 7u);
  EXPECT_EQ(again->ads, "slow");
}

}  // namespace
}  // namespace ef
