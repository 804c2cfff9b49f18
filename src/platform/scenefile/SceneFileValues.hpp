#pragma once
// Reading the values of a scene file: Tiled property values checked against
// the declared type of a component setting. Used by the scene file reader.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {

/// What value checks know of a file's objects: by id, the name and the component classes.
struct SceneObjectInfo {
  std::string name;
  std::vector<const ComponentClass*> classes;
};
using SceneObjectIndex = std::map<int, SceneObjectInfo>;

/// A JSON value as messages quote it (shortened when long).
std::string quoteJson(const nlohmann::json& value);

/// Reads a whole number: an integer, or a float without a fraction, within int range.
bool readWholeNumber(const nlohmann::json& value, int& out);

/// Reads a colour "#AARRGGBB" or "#RRGGBB".
bool readColor(const std::string& text, Color& out);

/// Checks `value` against the setting `decl` and fills `out`. Returns the
/// problem ("expected a float, got \"fast\""), empty when the value is good.
std::string readSettingValue(const SettingDecl& decl, const nlohmann::json& value, const SceneObjectIndex& objects,
                             SceneSetting& out);

/// The bytes of a scene file, or nothing when it is not a regular file that can be read.
std::optional<std::string> readSceneFileText(const std::filesystem::path& path);

}  // namespace ef
