// The Tiled project file: made from the registry, the same bytes every time,
// and the committed copy is the one the binary writes.

#include "platform/scenefile/TiledProject.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "SceneFileTestComponents.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "support/RunBinary.hpp"

namespace ef {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened reads as an empty string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs the emberfrost binary with `args`; returns its exit status.
int runBinary(const std::string& args) { return testutil::runGame(args).status; }

// The pointer leads into `project`, so it is valid only while that document lives unchanged. The
// loops must go by reference, or it would point to a copy that is gone.
const nlohmann::json* findType(const nlohmann::json& project, const std::string& name) {
  for (const auto& t : project["propertyTypes"])
    if (t["name"] == name) return &t;
  return nullptr;
}

TEST(TiledProject, DeclaresEveryComponentWithTypedMembers) {
  const nlohmann::json project = nlohmann::json::parse(tiledProjectText(ComponentRegistry::instance()));
  const nlohmann::json* vec2 = findType(project, "Vec2");
  ASSERT_NE(vec2, nullptr);
  EXPECT_EQ((*vec2)["members"].size(), 2u);
  const nlohmann::json* probe = findType(project, "SceneTestProbe");
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ((*probe)["type"], "class");
  EXPECT_EQ((*probe)["useAs"], nlohmann::json::array({"property"}));
  // The members in the order of their registration. The enum is shown as an int, both kinds of
  // reference as an object, and every vector as a list whatever it holds.
  const std::pair<const char*, const char*> expected[] = {
      {"flag", "bool"},    {"count", "int"},    {"mode", "int"},       {"speed", "float"},   {"label", "string"},
      {"offset", "class"}, {"tint", "color"},   {"partner", "object"}, {"target", "object"}, {"group", "list"},
      {"targets", "list"}, {"weights", "list"}, {"words", "list"},     {"style", "class"},
  };
  const nlohmann::json& members = (*probe)["members"];
  // Stops the test on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(members.size(), std::size(expected));
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i]["name"], expected[i].first);
    EXPECT_EQ(members[i]["type"], expected[i].second) << expected[i].first;
  }
  // Members 5 and 13, offset and style, are the two of type "class"; for these, propertyType says
  // which class is meant.
  EXPECT_EQ(members[5]["propertyType"], "Vec2");
  EXPECT_EQ(members[13]["propertyType"], "GuiStyle");
  const nlohmann::json* style = findType(project, "GuiStyle");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ((*style)["members"].size(), 3u);
  // Ids are unique.
  std::set<int> ids;
  // insert() reports false in `second` when the id is already in the set, so a repeated id fails
  // and names the type that repeats it.
  for (const auto& t : project["propertyTypes"]) EXPECT_TRUE(ids.insert(t["id"].get<int>()).second) << t["name"];
}

TEST(TiledProject, CommittedFileIsWhatTheBinaryWrites) {
  const testutil::TempDir dir("tiled-project");
  const fs::path written = dir / "project.tiled-project";
  ASSERT_EQ(runBinary("--write-tiled-project '" + written.string() + "'"), 0);
  // Read before the second run, which writes to the same path.
  const std::string fresh = readBytes(written);
  ASSERT_EQ(runBinary("--write-tiled-project '" + written.string() + "'"), 0);
  EXPECT_EQ(readBytes(written), fresh) << "the project file differs from run to run";
  const fs::path committed = fs::path(EMBERFROST_SOURCE_DIR) / "data" / "scenes" / "emberfrost.tiled-project";
  // Compared inside EXPECT_TRUE so that a mismatch prints the advice below and not the contents of
  // both files.
  EXPECT_TRUE(readBytes(committed) == fresh)
      << committed.string() << " is out of date with the registered components; run\n"
      << "  build/emberfrost --write-tiled-project data/scenes/emberfrost.tiled-project";
}

}  // namespace
}  // namespace ef
