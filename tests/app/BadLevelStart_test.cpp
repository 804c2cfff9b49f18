// A level whose file is bad does not start, and the binary says why: the
// file, the object and the setting, not only that the scene could not start.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

TEST(BadLevelStart, HeadlessRunNamesFileObjectAndSetting) {
  const fs::path data = fs::path(EMBERFROST_SOURCE_DIR) / "data";
  const ef::testutil::TempDir root("bad-level");
  // data/ again, with level "1" replaced by a gate whose open marker is missing.
  fs::create_directories(root / "data" / "scenes");
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), root / "data" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(data / "scenes"))
    if (entry.path().filename() != "1.tmj")
      fs::create_symlink(entry.path(), root / "data" / "scenes" / entry.path().filename());
  const fs::path level = root / "data" / "scenes" / "1.tmj";
  fs::copy_file(fs::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "gate_without_marker.tmj", level);

  const ef::testutil::Outcome run = ef::testutil::runCommand(
      "EMBERFROST_DATA=" + ef::testutil::quoted(root / "data") + " " +
      ef::testutil::gameCommand("--headless --scene 1 --frames 10 --data-dir " + ef::testutil::quoted(root / "store")));
  const std::string& out = run.out;

  EXPECT_EQ(run.status, 2) << out;
  EXPECT_NE(out.find(level.string() + ": Button: controllerRope.pos2: names no object; a gate moves its Rope object"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("scene="), std::string::npos) << "no summary line: nothing ran\n" << out;
}

}  // namespace
