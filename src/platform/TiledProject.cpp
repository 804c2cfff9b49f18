/*
 * Writes a Tiled project file whose property types mirror the registered component classes, so
 * that their settings can be filled in within the Tiled editor. tiledProjectText builds the JSON:
 * two fixed classes, Vec2 and SceneObject, then one class per component with one member per
 * setting; writeTiledProject puts that text into a file. The registry has to be filled before
 * that, since a class added later is not in the output.
 */
#include "platform/TiledProject.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.hpp"

namespace ef {
namespace {

using nlohmann::json;

json member(const std::string& name, const char* type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// The empty value object overrides nothing, so the member starts with the defaults of class `cls`,
// which the project must define under that very name.
json classMember(const std::string& name, const char* cls) {
  return {{"name", name}, {"propertyType", cls}, {"type", "class"}, {"value", json::object()}};
}

/// A setting as a member of a Tiled class; references are object members.
json settingMember(const SettingDecl& s) {
  switch (s.type) {
    case SettingType::Bool: return member(s.name, "bool", false);
    case SettingType::Int: return member(s.name, "int", 0);
    case SettingType::Float: return member(s.name, "float", 0);
    case SettingType::String: return member(s.name, "string", "");
    case SettingType::Vec2: return classMember(s.name, "Vec2");
    case SettingType::Color: return member(s.name, "color", "");
    case SettingType::Object:
    case SettingType::Component: return member(s.name, "object", 0);
    // The four kinds of list become the same empty Tiled list; the element type is not carried
    // over.
    case SettingType::ObjectList:
    case SettingType::ComponentList:
    case SettingType::FloatList:
    case SettingType::StringList: return member(s.name, "list", json::array());
  }
  return member(s.name, "string", "");
}

json classType(int id, const std::string& name, const char* color, json members, const char* useAs) {
  return {{"color", color}, {"drawFill", true},       {"id", id},
          {"members", std::move(members)}, {"name", name}, {"type", "class"},
          {"useAs", json::array({useAs})}};
}

}  // namespace

std::string tiledProjectText(const ComponentRegistry& registry) {
  json types = json::array();
  // Ids count up without gaps: Vec2 gets 1, SceneObject 2 and the first class from all() 3, so a
  // new class can shift the ids of those after it.
  int id = 1;
  types.push_back(classType(id++, "Vec2", "#ff808080",
                            json::array({member("x", "float", 0), member("y", "float", 0)}), "property"));
  types.push_back(classType(id++, "SceneObject", "#ffa0a0a4",
                            json::array({member("hidden", "bool", false), member("layer", "int", 0),
                                         member("parent", "object", 0), member("tag", "string", "Untagged")}),
                            "object"));
  for (const ComponentClass* cls : registry.all()) {
    json members = json::array();
    for (const SettingDecl& s : cls->settings) members.push_back(settingMember(s));
    types.push_back(classType(id++, cls->name, "#ffe0a040", std::move(members), "property"));
  }
  const json project = {
      {"automappingRulesFile", ""}, {"commands", json::array()}, {"compatibilityVersion", 1100},
      {"extensionsPath", "extensions"}, {"folders", json::array({"."})}, {"properties", json::array()},
      {"propertyTypes", std::move(types)},
  };
  return project.dump(4) + "\n";
}

bool writeTiledProject(const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << tiledProjectText(ComponentRegistry::instance());
  // Closing flushes what is still buffered, so the test below also sees a write that fails only
  // then, such as on a full disk.
  out.close();
  if (!out) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace ef
