// Every shipped scene opened and saved again by the Tiled editor (its command
// line exporter, the Debian package) still loads, passes the check and plays
// the same: a designer's save changes nothing the game sees.
//
// Each scene is re-saved into a data folder of its own that mirrors data/ with
// only that scene file replaced; the binary runs the level's winning replay
// (or, for a scene without one, a stretch of frames without input) once on
// data/ and once on the mirror, and the two summary lines must be equal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
};

Outcome run(const std::string& cmd) {
  FILE* pipe = popen((cmd + " 2>&1").c_str(), "r");
  std::string out;
  char buf[512];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
  const int status = pipe ? pclose(pipe) : -1;
  return {WEXITSTATUS(status), out};
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

const fs::path& dataDir() {
  static const fs::path dir = fs::path(EMBERFROST_SOURCE_DIR) / "data";
  return dir;
}

// The Tiled program on the PATH, or empty.
fs::path findTiled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / "tiled";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// The names of every scene file under data/scenes, found when the tests are listed.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDir() / "scenes"))
    if (entry.path().extension() == ".tmj") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class TiledResave : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    tiled_ = findTiled();
    if (tiled_.empty()) GTEST_SKIP() << "the Tiled editor (Debian package tiled) is not installed; scripts/setup installs it";
    root_ = fs::temp_directory_path() / ("ef-tiled-resave-" + GetParam() + "-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  }
  void TearDown() override {
    if (!root_.empty()) fs::remove_all(root_);
  }

  // A folder like data/ whose entries lead to data/'s, the scenes one by one.
  fs::path mirrorData() {
    const fs::path mirror = root_ / "data";
    fs::create_directories(mirror / "scenes");
    for (const auto& entry : fs::directory_iterator(dataDir()))
      if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), mirror / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(dataDir() / "scenes"))
      fs::create_symlink(entry.path(), mirror / "scenes" / entry.path().filename());
    return mirror;
  }

  // Tiled without a display, with a home of its own (it writes its settings there).
  Outcome resave(const fs::path& from, const fs::path& to) {
    return run("QT_QPA_PLATFORM=offscreen HOME=" + quoted(root_ / "home") + " XDG_CONFIG_HOME=" +
               quoted(root_ / "home" / ".config") + " XDG_RUNTIME_DIR=" + quoted(root_ / "runtime") + " " +
               quoted(tiled_) + " --export-map json " + quoted(from) + " " + quoted(to));
  }

  // The summary line of a headless run of `scene` with data from `data`.
  Outcome play(const fs::path& data, const std::string& scene, const std::string& store) {
    const fs::path replay = dataDir() / "replays" / (scene + ".json");
    const std::string input =
        fs::exists(replay) ? " --frames 7200 --input " + quoted(replay) : std::string(" --frames 600");
    return run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy EMBERFROST_DATA=" + quoted(data) + " " +
               std::string(EMBERFROST_BINARY) + " --headless --scene " + scene + input + " --data-dir " +
               quoted(root_ / store));
  }

  fs::path tiled_;
  fs::path root_;
};

TEST_P(TiledResave, ChecksAndPlaysAsTheOriginal) {
  const std::string scene = GetParam();
  const fs::path mirror = mirrorData();
  const fs::path resaved = mirror / "scenes" / (scene + ".tmj");
  fs::remove(resaved);
  const Outcome saved = resave(dataDir() / "scenes" / (scene + ".tmj"), resaved);
  ASSERT_EQ(saved.status, 0) << saved.out;
  ASSERT_TRUE(fs::is_regular_file(resaved)) << saved.out;

  const Outcome check = run(std::string(EMBERFROST_BINARY) + " --check-scene " + quoted(resaved));
  EXPECT_EQ(check.status, 0) << check.out;

  const Outcome original = play(dataDir(), scene, "store-original");
  const Outcome again = play(mirror, scene, "store-resaved");
  EXPECT_NE(original.out.find(" hash="), std::string::npos) << original.out;
  EXPECT_EQ(again.status, original.status) << again.out;
  EXPECT_EQ(again.out, original.out);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TiledResave, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "scene_" + info.param; });

}  // namespace
