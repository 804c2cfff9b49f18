// The Tiled project shows each setting with the value the game uses when a
// level leaves it unset, so that what a designer sees in the editor is what
// plays; given back in a level, each optional setting's shown value loads as
// that default.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <variant>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/scenefile/SceneFileValues.hpp"
#include "platform/scenefile/TiledProject.hpp"

namespace ef {
namespace {

using nlohmann::json;

const json& typeNamed(const json& project, const std::string& name) {
  for (const json& t : project["propertyTypes"])
    if (t["name"] == name) return t;
  throw std::runtime_error("no type " + name);
}

const json& memberNamed(const json& type, const std::string& name) {
  for (const json& m : type["members"])
    if (m["name"] == name) return m;
  throw std::runtime_error("no member " + name);
}

TEST(TiledProjectDefaults, MembersShowTheDefaultsOfTheGame) {
  const json project = json::parse(tiledProjectText(ComponentRegistry::instance()));
  const struct {
    const char* cls;
    const char* member;
    json value;
  } cases[] = {
      {"Collider", "friction", 0.6},
      {"Collider", "density", 1.0},
      {"Collider", "size", {{"x", 1.0}, {"y", 1.0}}},
      {"Collider", "offset", json::object()},
      {"Slider", "maxValue", 1.0},
      {"Slider", "interactable", true},
      {"JointSlider", "axis", {{"x", 1.0}, {"y", 0.0}}},
      {"JointSlider", "connected", 0},
      {"DebuggerWindow", "TextStyle", {{"color", "#ffe6f2e6"}, {"fontSize", 22.0}, {"wordWrap", false}}},
      {"GuiStyle", "fontSize", 24.0},
      {"GuiStyle", "color", "#ffebebeb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + "." + c.member);
    EXPECT_EQ(memberNamed(typeNamed(project, c.cls), c.member)["value"], c.value);
  }
}

bool sameValue(const SettingValue& a, const SettingValue& b) {
  if (const Color* ca = std::get_if<Color>(&a)) {
    const Color& cb = std::get<Color>(b);  // "#AARRGGBB" keeps 8 bits a channel
    return std::fabs(ca->r - cb.r) <= 0.5f / 255 && std::fabs(ca->g - cb.g) <= 0.5f / 255 &&
           std::fabs(ca->b - cb.b) <= 0.5f / 255 && std::fabs(ca->a - cb.a) <= 0.5f / 255;
  }
  return a == b;
}

TEST(TiledProjectDefaults, EveryShownDefaultLoadsAsTheDefault) {
  const json project = json::parse(tiledProjectText(ComponentRegistry::instance()));
  const SceneObjectIndex noObjects;
  for (const ComponentClass* cls : ComponentRegistry::instance().all()) {
    if (!cls->create) continue;
    const auto fresh = cls->create();
    const auto given = cls->create();
    const json& type = typeNamed(project, cls->name);
    for (const SettingDecl& decl : cls->settings) {
      // A required setting is always given, so only the optional ones play their defaults.
      const std::optional<SettingValue> expected = decl.read(*fresh);
      if (!expected || decl.need == Need::Required) continue;
      SCOPED_TRACE(cls->name + "." + decl.name);
      SceneSetting read;
      const std::string error = readSettingValue(decl, memberNamed(type, decl.name)["value"], noObjects, read);
      EXPECT_EQ(error, "") << "the project shows a default that a level may not give";
      if (!error.empty()) continue;
      EXPECT_EQ(decl.assign(*given, read.value), "");
      const std::optional<SettingValue> loaded = decl.read(*given);
      ASSERT_TRUE(loaded);
      EXPECT_TRUE(sameValue(*loaded, *expected));
    }
  }
}

}  // namespace
}  // namespace ef
