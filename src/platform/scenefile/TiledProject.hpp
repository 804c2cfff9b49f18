#pragma once
// The Tiled project file (data/scenes/emberfrost.tiled-project): it declares
// every registered component class as a Tiled class with its settings as
// typed members, so that the editor offers components and their settings by
// name. Each member holds the value a new component has, so that the editor
// shows, for a setting left unset, what the game uses. It is written from the
// component registry; the same registry always gives the same bytes (classes
// by name, members in declaration order).

#include <filesystem>
#include <string>

namespace ef {

class ComponentRegistry;

/// The project file's text for the classes of `registry`: the class "Vec2"
/// {x, y}, a class "SceneObject" for objects (tag, layer, parent, hidden),
/// then every component class usable as a property.
std::string tiledProjectText(const ComponentRegistry& registry);

/// Writes the project file of the process-wide registry. Returns false and
/// sets `error` when the file cannot be written.
bool writeTiledProject(const std::filesystem::path& file, std::string& error);

}  // namespace ef
