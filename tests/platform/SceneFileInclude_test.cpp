// A map that includes another: the included map's objects join the scene,
// placeholders stand for the other map's objects in references both ways, and
// every way an include can be wrong is reported with its file and object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "SceneFileTestComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

namespace fs = std::filesystem;
using test::SceneTestProbe;
using test::SceneTestTarget;

// The properties argument is raw JSON for a whole array. The class goes into the object's "type"
// field, which is where a placeholder is told from an ordinary object.
std::string object(int id, const std::string& name, const std::string& properties = "[]", const char* cls = "") {
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","type":")" + cls +
         R"(","x":0,"y":0,"width":32,"height":32,"properties":)" + properties + "}";
}

// The name is what ties it to the object of the other map; the id only serves references within
// its own map.
std::string placeholder(int id, const std::string& name) { return object(id, name, "[]", "Placeholder"); }

// Sets partner and target to the same id, so that object must exist and also carry a
// SceneTestTarget, directly or through a placeholder.
std::string probeTo(int target) {
  return R"([{"name":"SceneTestProbe","type":"class","propertytype":"SceneTestProbe","value":{"count":1,"speed":1,"partner":)" +
         std::to_string(target) + R"(,"target":)" + std::to_string(target) + "}}]";
}

// Leaves target out for references to Door, which has no SceneTestTarget and would be refused as
// one.
std::string partnerOnly(int target) {
  return R"([{"name":"SceneTestProbe","type":"class","propertytype":"SceneTestProbe","value":{"count":1,"speed":1,"partner":)" +
         std::to_string(target) + "}}]";
}

const std::string kTarget =
    R"([{"name":"SceneTestTarget","type":"class","propertytype":"SceneTestTarget","value":{}}])";

std::string map(const std::vector<std::string>& objects, const std::string& include = "") {
  std::string text = R"({"type":"map","orientation":"orthogonal",)";
  if (!include.empty()) text += R"("properties":[{"name":"include","type":"file","value":")" + include + R"("}],)";
  text += R"("layers":[{"id":1,"name":"world","type":"objectgroup","objects":[)";
  for (std::size_t i = 0; i < objects.size(); ++i) text += (i ? "," : "") + objects[i];
  return text + "]}]}";
}

class SceneFileInclude : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    folder_ = fs::temp_directory_path() / ("ef-include-" + std::to_string(getpid()));
    // Creates the outer folder as well, so files can be written at both levels.
    fs::create_directories(folder_ / "shared");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::vector<std::string> errorsOf(const std::string& name) {
    std::vector<std::string> errors;
    // Not fatal: a file that is wrongly accepted fails here, and the caller goes on with whatever
    // was reported.
    EXPECT_FALSE(readSceneFile(folder_ / name, errors)) << name << " was taken";
    return errors;
  }

  fs::path folder_;
};

TEST_F(SceneFileInclude, ReferencesGoBothWaysThroughPlaceholders) {
  // The level's Door refers to the shared Lamp; the shared Panel to the level's
  // Door. Both maps use ids 1 and 2.
  write("level.tmj", map({object(1, "Door", probeTo(2)), placeholder(2, "Lamp")}, "shared/ui.tmj"));
  // The ids overlap on purpose. Door's reference to 2 means the level's placeholder and so must
  // reach Lamp, which is 1 in this file; if ids were not kept apart by map, it would find Panel,
  // which is 2 here. Panel's reference to 3 goes back to Door, 1 in the level, in the same way.
  write("shared/ui.tmj", map({object(1, "Lamp", kTarget), object(2, "Panel", partnerOnly(3)), placeholder(3, "Door")}));
  std::vector<std::string> errors;
  ASSERT_TRUE(readSceneFile(folder_ / "level.tmj", errors))
      << errors.size() << ": " << (errors.empty() ? "" : errors.front());
  Engine engine;
  engine.scenes().setBuildList({"level"});
  engine.scenes().setFinder(sceneFileFinder(folder_));
  ASSERT_TRUE(engine.start("level"));
  // The two maps list five objects, two of them placeholders, which leaves Door, Lamp and Panel.
  ASSERT_EQ(engine.objects().size(), 3u) << "placeholders make no objects";
  SceneObject* door = engine.find("Door");
  SceneObject* lamp = engine.find("Lamp");
  SceneObject* panel = engine.find("Panel");
  // Stops the test before the lines below read through a null pointer.
  ASSERT_TRUE(door && lamp && panel);
  EXPECT_EQ(door->getComponent<SceneTestProbe>()->partner.get(), lamp);
  // A component reference ends at the component on Lamp, not at the object itself, although it was
  // written as the same id as partner.
  EXPECT_EQ(door->getComponent<SceneTestProbe>()->target.get(), lamp->getComponent<SceneTestTarget>());
  EXPECT_EQ(panel->getComponent<SceneTestProbe>()->partner.get(), door);
}

TEST_F(SceneFileInclude, EachWrongIncludeIsReported) {
  // The shared maps are written once and only level.tmj changes from case to case. The placeholder
  // Door in this one is matched by the level's own Door, so it adds no fault of its own.
  write("shared/ui.tmj", map({object(1, "Lamp", kTarget), placeholder(2, "Door")}));
  write("shared/nested.tmj", map({object(1, "Lamp", kTarget)}, "ui.tmj"));
  // Two objects with one name leave the level's placeholder Lamp without a single match.
  write("shared/twice.tmj", map({object(1, "Lamp", kTarget), object(2, "Lamp", kTarget)}));
  // Here Door has the Placeholder class and a component as well, which is the fault reported.
  write("shared/dressed.tmj", map({object(1, "Lamp", kTarget), object(2, "Door", kTarget, "Placeholder")}));
  const std::string door = object(1, "Door", probeTo(2));
  struct Case {
    const char* what;
    std::string level;
    std::string error;
  } cases[] = {
      {"steps out of the folder", map({door, placeholder(2, "Lamp")}, "../ui.tmj"),
       "level.tmj: include: expected a .tmj file in this map's folder or below it, got \"../ui.tmj\""},
      {"an absolute path", map({door, placeholder(2, "Lamp")}, "/etc/ui.tmj"),
       "level.tmj: include: expected a .tmj file in this map's folder or below it, got \"/etc/ui.tmj\""},
      {"no such file", map({door, placeholder(2, "Lamp")}, "shared/none.tmj"), "level.tmj: include: cannot read "},
      {"an include in an included map", map({door, placeholder(2, "Lamp")}, "shared/nested.tmj"),
       "shared/nested.tmj: include: a map that another map includes cannot include a third"},
      {"a placeholder nothing matches", map({door, placeholder(2, "Lump")}, "shared/ui.tmj"),
       "level.tmj: Lump: Placeholder: no object of "},
      {"a placeholder two objects match", map({door, placeholder(2, "Lamp")}, "shared/twice.tmj"),
       "level.tmj: Lamp: Placeholder: more than one object of "},
      {"a placeholder with components", map({door, placeholder(2, "Lamp")}, "shared/dressed.tmj"),
       "shared/dressed.tmj: Door: Placeholder: a placeholder has no components of its own"},
      {"a placeholder without an include", map({door, placeholder(2, "Lamp")}),
       "level.tmj: Lamp: Placeholder: stands for an object of another map of the scene, and this map includes none"},
  };
  for (const Case& c : cases) {
    write("level.tmj", c.level);
    const std::vector<std::string> errors = errorsOf("level.tmj");
    bool found = false;
    // Looks for the text anywhere in any line, because one wrong include may bring further
    // messages with it and some entries, such as "cannot read ", stop before the part that depends
    // on the folder.
    for (const std::string& line : errors) found = found || line.find(c.error) != std::string::npos;
    // Gathers all the lines, so that a failing case shows what was reported instead.
    std::string all;
    for (const std::string& line : errors) all += "\n  " + line;
    EXPECT_TRUE(found) << c.what << ": expected a line with \"" << c.error << "\", got" << all;
  }
}

}  // namespace
}  // namespace ef
