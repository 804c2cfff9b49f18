// A level whose file is bad does not start, and the binary says why: the
// file, the object and the setting, not only that the scene could not start.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(BadLevelStart, HeadlessRunNamesFileObjectAndSetting) {
  const fs::path data = fs::path(EMBERFROST_SOURCE_DIR) / "data";
  const fs::path root = fs::temp_directory_path() / ("ef-bad-level-" + std::to_string(getpid()));
  fs::remove_all(root);
  // data/ again, with level "1" replaced by a gate whose open marker is missing.
  fs::create_directories(root / "data" / "scenes");
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root / "data" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(data / "scenes"))
    if (entry.path().filename() != "1.tmj") fs::create_symlink(entry.path(), root / "data" / "scenes" / entry.path().filename());
  const fs::path level = root / "data" / "scenes" / "1.tmj";
  fs::copy_file(fs::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "gate_without_marker.tmj", level);

  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy EMBERFROST_DATA='" + (root / "data").string() +
                          "' " + EMBERFROST_BINARY + " --headless --scene 1 --frames 10 --data-dir '" +
                          (root / "store").string() + "' 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
  const int status = pipe ? pclose(pipe) : -1;
  fs::remove_all(root);

  EXPECT_EQ(WEXITSTATUS(status), 2) << out;
  EXPECT_NE(out.find(level.string() + ": Button: controllerRope.pos2: names no object; a gate moves its Rope object"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("scene="), std::string::npos) << "no summary line: nothing ran\n" << out;
}

}  // namespace
