/*
 * Builds the text of a Tiled project from the registered component classes and writes it to disk.
 * tiledProjectText first declares the fixed classes, among them Vec2 and GuiStyle, which members
 * of other classes refer to by name. For each component class it then makes one short-lived
 * component, reads the settings' values from it and has settingMember turn each into a typed
 * member. A value that cannot be read gives way to a plain fallback such as 0, false or white.
 */
#include "platform/scenefile/TiledProject.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.hpp"

namespace ef {
namespace {

using nlohmann::json;

json member(const std::string& name, const char* type, json value) {
  // nlohmann::json turns a braced list of pairs that each start with a string into an object; a
  // real list has to be made with json::array.
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

json classMember(const std::string& name, const char* cls, json value) {
  // For a class member "type" is just "class", and the name of the class goes into "propertyType".
  return {{"name", name}, {"propertyType", cls}, {"type", "class"}, {"value", std::move(value)}};
}

/// A colour as Tiled writes it: "#AARRGGBB".
std::string colorText(const Color& c) {
  // Clamping keeps each channel within two hex digits, so the text fills `buf` exactly: "#", eight
  // digits and the end mark. 0.5 becomes 127.5, which rounds to 128, written "80".
  auto channel = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", channel(c.a), channel(c.r), channel(c.g), channel(c.b));
  return buf;
}

/// A float as the shortest decimal that reads back as the same float (0.6, not 0.6000000238418579).
double tidy(float f) {
  char buf[32];
  // For 0.6f six digits give "0.6", which reads back as the same float, so the double 0.6 is
  // returned. Returning a double matters: the float widened directly would show its extra digits
  // in the JSON.
  for (int digits = 6; digits < 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, f);
    if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
  }
  // Nine digits identify any 32-bit float, so this last try needs no test.
  std::snprintf(buf, sizeof buf, "%.9g", f);
  return std::strtod(buf, nullptr);
}

// The type of the fallback picks what is looked for: 0 asks for an int, 0.0f for a float. An unset
// value and a value of another type both give the fallback.
template <class V>
V valueOr(const std::optional<SettingValue>& v, V otherwise) {
  const V* held = v ? std::get_if<V>(&*v) : nullptr;
  return held ? *held : otherwise;
}

/// The members of a text style that are set, as a Tiled class value.
json styleMembers(const TextStyleValue& style) {
  // Starts as an object so that a style with nothing set is written as {} and not as null.
  json members = json::object();
  if (style.color) members["color"] = colorText(*style.color);
  if (style.fontSize) members["fontSize"] = tidy(*style.fontSize);
  if (style.wordWrap) members["wordWrap"] = *style.wordWrap;
  return members;
}

/// A setting as a member of a Tiled class, with the value a new component
/// holds, so that the editor shows what the game uses for a member left unset.
/// References are object members (0: none).
json settingMember(const SettingDecl& s, const std::optional<SettingValue>& fresh) {
  switch (s.type) {
    case SettingType::Bool: return member(s.name, "bool", valueOr(fresh, false));
    case SettingType::Int: return member(s.name, "int", valueOr(fresh, 0));
    case SettingType::Float: return member(s.name, "float", tidy(valueOr(fresh, 0.0f)));
    case SettingType::String: return member(s.name, "string", valueOr(fresh, std::string()));
    case SettingType::Vec2: {
      const Vec2 v = valueOr(fresh, Vec2{});
      // A vector equal to Vec2{} is written as {}, which leaves both members to the defaults of
      // the class "Vec2"; otherwise both are written, even if one is 0.
      return classMember(s.name, "Vec2", v == Vec2{} ? json::object() : json{{"x", tidy(v.x)}, {"y", tidy(v.y)}});
    }
    case SettingType::Color: return member(s.name, "color", colorText(valueOr(fresh, Color{1, 1, 1, 1})));
    case SettingType::TextStyle: return classMember(s.name, "GuiStyle", styleMembers(valueOr(fresh, TextStyleValue{})));
    case SettingType::Object:
    // `fresh` is not asked here: an id names an object of one map, so a class can only offer
    // "none".
    case SettingType::Component: return member(s.name, "object", 0);
    case SettingType::FloatList: {
      json items = json::array();
      for (float f : valueOr(fresh, std::vector<float>())) items.push_back({{"type", "float"}, {"value", tidy(f)}});
      return member(s.name, "list", std::move(items));
    }
    case SettingType::StringList: {
      json items = json::array();
      for (const std::string& t : valueOr(fresh, std::vector<std::string>()))
        items.push_back({{"type", "string"}, {"value", t}});
      return member(s.name, "list", std::move(items));
    }
    case SettingType::ObjectList:
    case SettingType::ComponentList: return member(s.name, "list", json::array());
  }
  // Only a type without a case above gets here; it is still listed, as an empty text.
  return member(s.name, "string", "");
}

json classType(int id, const std::string& name, const char* color, json members, const char* useAs) {
  // "useAs" tells the editor where to offer the class: on objects or as the type of a property.
  return {{"color", color},
          {"drawFill", true},
          {"id", id},
          {"members", std::move(members)},
          {"name", name},
          {"type", "class"},
          {"useAs", json::array({useAs})}};
}

}  // namespace

std::string tiledProjectText(const ComponentRegistry& registry) {
  json types = json::array();
  // Ids follow the order of declaration, so a component class added in the middle shifts the ids
  // of those after it.
  int id = 1;
  types.push_back(classType(id++, "Vec2", "#ff808080", json::array({member("x", "float", 0), member("y", "float", 0)}),
                            "property"));
  const GuiStyle style;
  types.push_back(classType(
      id++, "GuiStyle", "#ff80a0c0",
      json::array({member("color", "color", colorText(style.color)), member("fontSize", "float", tidy(style.fontSize)),
                   member("wordWrap", "bool", style.wordWrap)}),
      "property"));
  types.push_back(classType(id++, "SceneObject", "#ffa0a0a4",
                            json::array({member("hidden", "bool", false), member("layer", "int", 0),
                                         member("parent", "object", 0), member("tag", "string", "Untagged")}),
                            "object"));
  // An object that stands for the object of the same name in the other map of
  // a scene (the map that includes this one, or the one this map includes).
  types.push_back(classType(id++, "Placeholder", "#ff60a0e0", json::array(), "object"));
  for (const ComponentClass* cls : registry.all()) {
    json members = json::array();
    // A class without `create`, or a setting without `read`, leaves the value unset, and
    // settingMember uses its fallback.
    const std::unique_ptr<Component> fresh = cls->create ? cls->create() : nullptr;
    for (const SettingDecl& s : cls->settings)
      members.push_back(settingMember(s, fresh && s.read ? s.read(*fresh) : std::nullopt));
    types.push_back(classType(id++, cls->name, "#ffe0a040", std::move(members), "property"));
  }
  // nlohmann::json sorts the keys of an object, so the order of the entries here does not affect
  // the text.
  const json project = {
      {"automappingRulesFile", ""},        {"commands", json::array()},     {"compatibilityVersion", 1100},
      {"extensionsPath", "extensions"},    {"folders", json::array({"."})}, {"properties", json::array()},
      {"propertyTypes", std::move(types)},
  };
  return project.dump(4) + "\n";
}

bool writeTiledProject(const std::filesystem::path& file, std::string& error) {
  // Binary mode keeps line ends the same on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << tiledProjectText(ComponentRegistry::instance());
  // Closing flushes the buffer and must come before the test. Failures to open, write or flush all
  // stay in the stream's state, so one test covers them.
  out.close();
  if (!out) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace ef
