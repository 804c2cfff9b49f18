#pragma once
// A level's design as its map keeps it: the string map properties "idea",
// "favourForFire" (what the ice character must do for the fire character;
// empty when the fire character reaches its door alone) and "favourForIce".
// The scene loader reads no map property but pixelsPerUnit, so the tests read
// these from the .tmj file themselves. The levels are listed from the build
// list when the tests are listed; their properties are read when a test runs,
// so a level that gains its design is tested without a rebuild. The levels are
// those of the game's data folder (EMBERFROST_DATA when set, as for the game).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Paths.hpp"

namespace ef::testutil {

inline std::filesystem::path scenesDir() { return ef::assetDir() / "scenes"; }

/// The levels of the build list: the scenes named by a number ("1" to "50").
inline std::vector<std::string> buildListLevels() {
  std::vector<std::string> levels;
  std::ifstream in(scenesDir() / "build.json");
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_object() || !list.contains("scenes")) return levels;
  for (const auto& name : list["scenes"]) {
    if (!name.is_string()) continue;
    const std::string n = name.get<std::string>();
    if (!n.empty() && std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isdigit(c); }))
      levels.push_back(n);
  }
  return levels;
}

/// The string properties of a map (its design among them); nothing when the
/// file cannot be read as a map.
inline std::optional<std::map<std::string, std::string>> mapStrings(const std::filesystem::path& file) {
  std::ifstream in(file);
  const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
  if (!map.is_object()) return std::nullopt;
  std::map<std::string, std::string> strings;
  if (map.contains("properties") && map["properties"].is_array())
    for (const auto& p : map["properties"])
      if (p.is_object() && p.value("type", "") == "string" && p.contains("name") && p.contains("value") &&
          p["value"].is_string())
        strings[p["name"].get<std::string>()] = p["value"].get<std::string>();
  return strings;
}

struct LevelDesign {
  std::optional<std::string> idea, favourForFire, favourForIce;
};

/// The design of level `level` from data/scenes/LEVEL.tmj; each part is
/// missing when the map has no such property.
inline LevelDesign levelDesign(const std::string& level) {
  LevelDesign d;
  const auto strings = mapStrings(scenesDir() / (level + ".tmj"));
  if (!strings) return d;
  auto get = [&](const char* name) -> std::optional<std::string> {
    auto it = strings->find(name);
    if (it == strings->end()) return std::nullopt;
    return it->second;
  };
  d.idea = get("idea");
  d.favourForFire = get("favourForFire");
  d.favourForIce = get("favourForIce");
  return d;
}

}  // namespace ef::testutil
