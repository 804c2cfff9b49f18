// Runs of the binary that cannot keep the saved progress: an empty or unusable
// data directory is an error before anything plays, a damaged store is set
// aside and said on stderr, and the summary says whether the progress is saved.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <sstream>

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "platform/core/Paths.hpp"
#include "support/RunBinary.hpp"

namespace {

using ef::testutil::Outcome;

// Keeps stdout and stderr apart, so a test can require a message on one and silence on the other.
Outcome run(const std::string& args) { return ef::testutil::runGame(args, ef::testutil::Output::Separate); }

TEST(BadRuns, AnEmptyOrUnusableDataDirectoryIsAnError) {
  // The quoted '' passes an argument that is present but empty, which is a different case from
  // leaving the value out.
  const Outcome empty = run("--headless --scene 1 --frames 3 --data-dir ''");
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("--data-dir needs a folder"), std::string::npos) << empty.err;
  EXPECT_TRUE(empty.out.empty());
  // A folder under a file cannot be made.
  const Outcome unusable = run("--headless --scene 1 --frames 3 --data-dir /dev/null/progress");
  EXPECT_EQ(unusable.status, 2);
  EXPECT_NE(unusable.err.find("cannot create the folder /dev/null/progress"), std::string::npos) << unusable.err;
  EXPECT_NE(unusable.err.find("the saved progress cannot be kept"), std::string::npos) << unusable.err;
  EXPECT_TRUE(unusable.out.empty()) << "no summary as if saved";
}

TEST(BadRuns, ADamagedStoreIsSetAsideSaidOnStderrAndTheRunSaves) {
  // The process id keeps test processes that run at the same time out of each other's folder; the
  // removal below clears what an earlier process with the same id left behind.
  const auto dir = std::filesystem::temp_directory_path() / ("ef-badruns-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of the statement, so the text is on disk and the
  // file closed before the binary starts.
  std::ofstream(dir / "progress.sqlite") << "this is not a database";
  const Outcome r = run("--headless --input data/replays/1.json --data-dir " + dir.string());
  // Unlike an unusable folder, which ends with status 2, a damaged store must not stop the run.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("moved it to"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("saveScence=2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("saved=true"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "progress.sqlite.damaged-1"));
  std::filesystem::remove_all(dir);
}

// Runs in this process instead of starting the binary, so the asset folder can be swapped with
// setAssetDir and the output read from string streams.
TEST(BadRuns, ASceneOfTheBuildListThatCannotLoadSaysWhy) {
  const auto dir = std::filesystem::temp_directory_path() / ("ef-badscene-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "scenes");
  // Listing "Broken" here makes it a known scene, so the failure has to come from its level file,
  // where the camera has an orthographicSize of -2.
  std::ofstream(dir / "scenes" / "build.json") << R"({"scenes": ["Broken"]})";
  std::ofstream(dir / "scenes" / "Broken.tmj") << R"({"layers": [{"type": "objectgroup", "name": "world", "objects": [
    {"id": 1, "name": "Cam", "x": 0, "y": 0, "point": true, "properties": [
      {"name": "Camera", "type": "class", "propertytype": "Camera", "value": {"orthographicSize": -2}}]}]}]})";
  const std::filesystem::path before = ef::assetDir();
  ef::setAssetDir(dir);
  std::string error;
  auto cl = ef::parseCommandLine(
      {"--headless", "--scene", "Broken", "--frames", "2", "--data-dir", (dir / "d").string()}, error);
  ASSERT_TRUE(cl) << error;
  std::ostringstream out, err;
  const int status = ef::runHeadless(*cl, out, err);
  // The asset folder is a process-wide setting, so it goes back before the checks for the sake of
  // later tests. The messages are already in the streams and no longer need the files.
  ef::setAssetDir(before);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(status, 2);
  EXPECT_NE(err.str().find("Broken.tmj: Cam: Camera.orthographicSize"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("there is no scene"), std::string::npos) << err.str();
}

}  // namespace
