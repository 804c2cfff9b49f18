// The binary's --check-scene command: "FILE: ok" for good files, the problems
// of bad ones, and an exit status for the worst file.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RunBinary.hpp"

namespace ef {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs the emberfrost binary with `args`, its output into `output`; returns its exit status.
int runBinary(const std::string& args, const fs::path& output) {
  const testutil::Outcome run = testutil::runGame(args);
  std::ofstream(output, std::ios::binary) << run.out;
  return run.status;
}

TEST(SceneFileCheckCommand, ExitsByTheWorstFile) {
  const fs::path scenes = fs::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes";
  const std::string plain = "'" + (scenes / "scene_plain.tmj").string() + "'";
  const std::string bad = "'" + (scenes / "scene_bad.tmj").string() + "'";  // its test components are not in the binary
  const testutil::TempDir dir("check-scene");
  const fs::path output = dir / "output.txt";
  EXPECT_EQ(runBinary("--check-scene " + plain, output), 0);
  EXPECT_EQ(readBytes(output), (scenes / "scene_plain.tmj").string() + ": ok\n");
  EXPECT_EQ(runBinary("--check-scene " + plain + " " + bad, output), 1);
  EXPECT_NE(readBytes(output).find("scene_bad.tmj: Door: SceneTestProbe: no component class is named"),
            std::string::npos)
      << readBytes(output);
  EXPECT_EQ(runBinary("--check-scene " + plain + " '" + (scenes / "missing.tmj").string() + "'", output), 2);
}

}  // namespace
}  // namespace ef
