// What each Tiled version writes into a scene file is read alike: 1.8 saves an
// object's class as "type" and, without the project, drops the class name of
// a class property; later versions save "class" and keep "propertytype".

#include <gtest/gtest.h>

#include <variant>

#include "SceneFileTestComponents.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

/// One object "Door" with `fields` (JSON members after the id) and the properties `props`.
std::string oneObject(const std::string& fields, const std::string& props) {
  // Both arguments are pasted in as raw JSON. A non-empty `fields` must start with its own comma,
  // since it follows the height directly, and `props` must be a whole JSON array. The Lamp has id
  // 2 and carries a SceneTestTarget, so a probe with "target":2 has something to refer to.
  return R"({"type":"map","orientation":"orthogonal","layers":[{"id":1,"name":"world","type":"objectgroup","objects":[
    {"id":1,"name":"Door","x":0,"y":0,"width":32,"height":32)" +
         fields + R"(,"properties":)" + props + R"(},
    {"id":2,"name":"Lamp","x":0,"y":0,"width":32,"height":32,"properties":[
      {"name":"SceneTestTarget","type":"class","propertytype":"SceneTestTarget","value":{}}]}]}]})";
}

/// The probe's required settings and a reference to the Lamp, as a class value.
constexpr const char* kProbeValue = R"({"count":3,"speed":1.5,"target":2,"offset":{"x":1,"y":2}})";

// `typeFields` goes between the type and the value, so it too must be empty or start with a comma.
// Empty gives the form without a propertytype.
std::string probeProperty(const std::string& typeFields) {
  return std::string(R"([{"name":"SceneTestProbe","type":"class")") + typeFields + R"(,"value":)" + kProbeValue + "}]";
}

// Both forms of the property must give the same component, so every check below runs once for each
// form.
TEST(SceneFileTiledVersions, AClassPropertyIsReadWithOrWithoutItsClassName) {
  for (const std::string& typeFields : {std::string(R"(,"propertytype":"SceneTestProbe")"), std::string()}) {
    SCOPED_TRACE(typeFields.empty() ? "without propertytype" : "with propertytype");
    std::vector<std::string> errors;
    const auto scene = parseSceneFile(oneObject("", probeProperty(typeFields)), "t.tmj", errors);
    // The first error is read only if there is one, because front() on an empty vector is
    // undefined.
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    const SceneFileObject& door = scene->objects.at(0);
    ASSERT_EQ(door.components.size(), 1u);
    const SceneComponent& probe = door.components[0];
    EXPECT_EQ(probe.cls->name, "SceneTestProbe");
    // Just the four settings that kProbeValue gives are listed; flag, mode and the others left out
    // have no entry.
    ASSERT_EQ(probe.settings.size(), 4u);
    for (const SceneSetting& s : probe.settings) {
      if (s.decl->name == "count") {
        EXPECT_EQ(std::get<int>(s.value), 3);
      } else if (s.decl->name == "speed") {
        EXPECT_FLOAT_EQ(std::get<float>(s.value), 1.5f);
      } else if (s.decl->name == "target") {
        // A reference is kept as the object id from the file, here 2 for the Lamp, in `ids` and
        // not in `value`.
        EXPECT_EQ(s.ids, std::vector<int>{2});
      } else {
        // Any other name has to be offset, so an unexpected setting fails here. The settings may
        // come in any order.
        EXPECT_EQ(s.decl->name, "offset");
        EXPECT_EQ(std::get<Vec2>(s.value), (Vec2{1, 2}));
      }
    }
  }
}

TEST(SceneFileTiledVersions, ObjectClassesAndNamelessClassProperties) {
  struct Case {
    const char* what;
    std::string fields, props;
    std::vector<std::string> errors;  // empty: the file is good
  };
  const std::string probe = probeProperty("");
  // Each bad case holds exactly one mistake. Those that are about names or a misspelt setting
  // still give count and speed where a value is read, so that no missing required setting adds a
  // second message.
  const Case cases[] = {
      {"1.8: an empty type", R"(,"type":"")", probe, {}},
      {"1.9 and later: an empty class", R"(,"class":"")", probe, {}},
      {"the project's object class, either key", R"(,"type":"SceneObject","class":"SceneObject")", probe, {}},
      {"another class as type",
       R"(,"type":"Door")",
       probe,
       {"t.tmj: Door: type: an object's class is empty or \"SceneObject\", got \"Door\"; a component is a class "
        "property"}},
      {"a component as the object's class",
       R"(,"class":"SceneTestProbe")",
       "[]",
       {"t.tmj: Door: class: an object's class is empty or \"SceneObject\", got \"SceneTestProbe\"; a component is a "
        "class property"}},
      {"a class that is not a string", R"(,"class":7)", probe, {"t.tmj: Door: class: expected a string, got 7"}},
      {"a nameless class property named after no component",
       "",
       R"([{"name":"Probe","type":"class","value":{"count":1,"speed":1}}])",
       {"t.tmj: Door: Probe: a class property without a propertytype, and no component class is named \"Probe\""}},
      {"the name does not override a given class name",
       "",
       R"([{"name":"SceneTestProbe","type":"class","propertytype":"Probe","value":{}}])",
       {"t.tmj: Door: SceneTestProbe: no component class is named \"Probe\""}},
      {"a nameless class property is checked like any other",
       "",
       R"([{"name":"SceneTestProbe","type":"class","value":{"count":1,"speed":1,"sped":2}}])",
       {"t.tmj: Door: SceneTestProbe.sped: SceneTestProbe has no setting \"sped\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    const auto scene = parseSceneFile(oneObject(c.fields, c.props), "t.tmj", errors);
    // The whole list is compared, so an extra message, a missing one or a changed wording fails
    // the case.
    EXPECT_EQ(errors, c.errors);
    // A scene comes back exactly when there are no errors; a file with one mistake gives no
    // partial scene.
    EXPECT_EQ(scene.has_value(), c.errors.empty());
  }
}

}  // namespace
}  // namespace ef
