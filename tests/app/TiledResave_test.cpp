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
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

using ef::testutil::Outcome;
using ef::testutil::quoted;

Outcome run(const std::string& cmd) { return ef::testutil::runCommand(cmd); }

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
    if (tiled_.empty())
      GTEST_SKIP() << "the Tiled editor (Debian package tiled) is not installed; scripts/setup installs it";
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
      if (entry.path().filename() != "scenes")
        fs::create_directory_symlink(entry.path(), mirror / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(dataDir() / "scenes"))
      fs::create_symlink(entry.path(), mirror / "scenes" / entry.path().filename());
    return mirror;
  }

  // Tiled without a display, with a home of its own (it writes its settings
  // there) and a temporary folder of its own (its lock file goes there).
  Outcome resave(const fs::path& from, const fs::path& to) {
    return run("QT_QPA_PLATFORM=offscreen HOME=" + quoted(root_ / "home") + " TMPDIR=" + quoted(root_ / "runtime") +
               " XDG_CONFIG_HOME=" + quoted(root_ / "home" / ".config") +
               " XDG_RUNTIME_DIR=" + quoted(root_ / "runtime") + " " + quoted(tiled_) + " --export-map json " +
               quoted(from) + " " + quoted(to));
  }

  // The summary line of a headless run of `scene` with data from `data`.
  Outcome play(const fs::path& data, const std::string& scene, const std::string& store) {
    const fs::path replay = dataDir() / "replays" / (scene + ".json");
    const std::string input =
        fs::exists(replay) ? " --frames 7200 --input " + quoted(replay) : std::string(" --frames 600");
    return run(
        "EMBERFROST_DATA=" + quoted(data) + " " +
        ef::testutil::gameCommand("--headless --scene " + scene + input + " --data-dir " + quoted(root_ / store)));
  }

  // Saves `text` as the map `name` (a path under scenes/) of the mirror the way
  // a designer's save in Tiled does: the file is read and written by Tiled in
  // its own folder, so that its file properties (the shared map it includes)
  // keep their relative paths.
  fs::path saveWithTiled(const fs::path& mirror, const std::string& name, const std::string& text) {
    const fs::path target = mirror / "scenes" / name;
    const fs::path source = target.parent_path() / ("edited-" + target.filename().string());
    fs::remove(target);
    {
      std::ofstream out(source, std::ios::binary);
      out << text;
    }
    const Outcome saved = resave(source, target);
    fs::remove(source);
    EXPECT_EQ(saved.status, 0) << saved.out;
    EXPECT_TRUE(fs::is_regular_file(target)) << saved.out;
    return target;
  }

  static std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  }

  fs::path tiled_;
  fs::path root_;
};

TEST_P(TiledResave, ChecksAndPlaysAsTheOriginal) {
  const std::string scene = GetParam();
  const fs::path mirror = mirrorData();
  const fs::path resaved = saveWithTiled(mirror, scene + ".tmj", fileText(dataDir() / "scenes" / (scene + ".tmj")));
  if (HasFailure()) return;

  const Outcome check = ef::testutil::runGame("--check-scene " + quoted(resaved));
  EXPECT_EQ(check.status, 0) << check.out;

  const Outcome original = play(dataDir(), scene, "store-original");
  const Outcome again = play(mirror, scene, "store-resaved");
  EXPECT_NE(original.out.find(" hash="), std::string::npos) << original.out;
  EXPECT_EQ(again.status, original.status) << again.out;
  EXPECT_EQ(again.out, original.out);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TiledResave, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "scene_" + info.param; });

class TiledEdit : public TiledResave {
 protected:
  // A mirror whose scenes/shared folder is a real folder, so that its files can be replaced.
  fs::path mirrorWithOwnSharedFolder() {
    const fs::path mirror = mirrorData();
    fs::remove(mirror / "scenes" / "shared");
    fs::create_directories(mirror / "scenes" / "shared");
    for (const auto& entry : fs::directory_iterator(dataDir() / "scenes" / "shared"))
      fs::create_symlink(entry.path(), mirror / "scenes" / "shared" / entry.path().filename());
    return mirror;
  }

  // Where `object` is after a few frames of `scene` played with data from `data`.
  std::string placeAfterAFewFrames(const fs::path& data, const std::string& scene, const std::string& object) {
    const Outcome r = run("EMBERFROST_DATA=" + quoted(data) + " " +
                          ef::testutil::gameCommand("--headless --scene " + scene + " --frames 30 --trace " + object +
                                                    " --data-dir " + quoted(root_ / ("store-" + object))));
    const std::string last = "trace frame=29 object=" + object + " ";
    const std::size_t at = r.out.find(last);
    return at == std::string::npos ? r.out : r.out.substr(at + last.size(), r.out.find('\n', at) - at - last.size());
  }
};

// A designer moves a piece of a level and saves in Tiled: the game plays the
// level with the piece where the designer put it.
TEST_P(TiledEdit, AMovedObjectIsPlayedWhereTheDesignerPutIt) {
  nlohmann::json level = nlohmann::json::parse(fileText(dataDir() / "scenes" / "1.tmj"));
  bool moved = false;
  for (auto& layer : level["layers"])
    for (auto& object : layer["objects"])
      if (object["name"] == "Box") {
        object["x"] = object["x"].get<double>() + 4 * 32;  // 4 units to the right
        moved = true;
      }
  ASSERT_TRUE(moved) << "level 1 has no object named Box";
  const fs::path mirror = mirrorData();
  saveWithTiled(mirror, "1.tmj", level.dump(1));
  if (HasFailure()) return;
  const std::string before = placeAfterAFewFrames(dataDir(), "1", "Box");
  const std::string after = placeAfterAFewFrames(mirror, "1", "Box");
  const float x0 = std::stof(before.substr(before.find("x=") + 2));
  const float x1 = std::stof(after.substr(after.find("x=") + 2));
  EXPECT_NEAR(x1 - x0, 4.0f, 0.01f) << before << " / " << after;
}

// The user interface every level shares lives in one map: re-saved by Tiled,
// it plays the same, and a change to it shows in every level.
TEST_P(TiledEdit, TheSharedUserInterfaceIsOneMapThatEveryLevelPlays) {
  const fs::path sharedMap = dataDir() / "scenes" / "shared" / "LevelUi.tmj";
  const fs::path mirror = mirrorWithOwnSharedFolder();
  saveWithTiled(mirror, "shared/LevelUi.tmj", fileText(sharedMap));
  if (HasFailure()) return;
  const Outcome original = play(dataDir(), "1", "store-original");
  const Outcome again = play(mirror, "1", "store-resaved");
  EXPECT_EQ(again.out, original.out);

  nlohmann::json ui = nlohmann::json::parse(fileText(sharedMap));
  for (auto& layer : ui["layers"])
    for (auto& object : layer["objects"])
      if (object["name"] == "BtnPause") object["x"] = 20;  // the pause button to the left edge
  saveWithTiled(mirror, "shared/LevelUi.tmj", ui.dump(1));
  if (HasFailure()) return;
  for (const char* scene : {"1", "20", "50"}) {
    const std::string place = placeAfterAFewFrames(mirror, scene, "BtnPause");
    EXPECT_NE(place.find("x=70.000"), std::string::npos) << "level " << scene << ": " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TiledEdit, ::testing::Values("1"));

}  // namespace
