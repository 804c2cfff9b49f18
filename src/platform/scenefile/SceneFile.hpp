#pragma once
// Scene files: Tiled JSON maps (.tmj) under data/scenes/, read, checked and
// built into an engine.
//
// Every object of every object layer becomes a scene object (Tiled group
// layers only gather layers; they make no objects). An object's name is the
// scene object's name; its custom properties give
//   tag     (string)  the tag, "Untagged" when left out
//   layer   (int)     layer number 0 to 31
//   parent  (object)  the object it hangs below; the file holds absolute
//                     positions, the loader computes the local ones
//   hidden  (bool)    the object starts hidden
// and one class-typed property per component: its `propertytype` names the
// registered component class and its members are the component's level
// settings (see ComponentRegistry.hpp). Tiled leaves `propertytype` out when it
// saves without the project (Tiled 1.8's command line does): the property's
// name is then the class's, so a component's property is named after it. An
// object's own class (Tiled 1.8 saves it as "type", later versions as "class")
// is empty or "SceneObject", the project's class of objects. Vec2 settings are a class "Vec2" {x, y}
// whose values are taken as they are (world units for world objects; they are
// values, not positions, and are not converted). Lists are Tiled `list` values;
// float and string lists may also be one string of comma-separated values.
//
// An object layer named "ui" holds user-interface objects in canvas pixels:
// they get Layers::UI (unless a "layer" property says otherwise) and a UiRect
// sized like their rectangle (a UiRect property on the object sets its other
// settings), and their position is the rectangle's centre on the canvas, y up. Other
// layers hold world objects, `pixelsPerUnit` pixels (a float map property,
// 32 by default) to a world unit. Positions: a rectangle's or ellipse's centre,
// a polygon's, polyline's or point's own x, y. Rotation: Tiled's clockwise
// degrees become counter-clockwise degrees. A "Collider" property gives the
// object a Collider shaped like it: rectangle - box, ellipse - circle (round)
// or capsule, polygon - polygon, polyline - open chain; the outline replaces
// the collider's size and radius, its "offset" setting shifts it. Tiled's own
// visible flags are editor state and are ignored (use "hidden").
//
// A map may include one other map: its "include" property (a file property,
// a .tmj path relative to the map's folder that stays in that folder or below
// it) names a map whose objects join the scene after the map's own, so that
// what many scenes share (the levels' user interface) lives in one file. The
// two maps refer to each other's objects through placeholders: an object of
// class "Placeholder" stands for the one object of the same name in the other
// map, and a reference to it is a reference to that object. The included map's
// ids are renumbered above the including map's; it may include no third map.
//
// World objects lie within 10000 units of the origin. Once every value has
// passed its own check, the checks that components add (SceneFileChecks.hpp)
// look at settings together: gates and their markers, sliders and their
// ranges, joints and shapes the physics engine could not take.
//
// A file is read and checked whole before anything is built: a bad file builds
// nothing, and every problem found is reported, one line each, as
// "file: object: setting: what is wrong" (object = its name, or #id when it
// has none; file-level problems as "file: what is wrong").

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Engine;

/// The outline of a scene file object, in scene units relative to the object's position.
enum class ShapeKind { Rectangle, Ellipse, Capsule, Polygon, Polyline, Point };

/// One checked setting of a component, ready to be stored.
struct SceneSetting {
  const SettingDecl* decl = nullptr;
  /// The value; for object and component settings (and their lists) see `ids`.
  SettingValue value;
  /// Object and component settings: the ids of the referred objects (0 = none), in order.
  std::vector<int> ids;
};

/// One component of a scene file object.
struct SceneComponent {
  const ComponentClass* cls = nullptr;
  std::string property;  ///< the property's name in the file (messages)
  std::vector<SceneSetting> settings;
};

/// One object of a scene file, checked and converted to scene units.
struct SceneFileObject {
  int id = 0;  ///< Tiled's object id, unique in the file
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool hidden = false;
  int parentId = 0;    ///< 0: a root object
  bool ui = false;     ///< on the "ui" layer: canvas pixels
  Vec2 position;       ///< absolute: world units, or canvas pixels (y up) for ui objects
  float rotation = 0;  ///< absolute, degrees counter-clockwise
  ShapeKind shape = ShapeKind::Point;
  Vec2 size;                 ///< rectangle and ellipse: width and height in scene units
  std::vector<Vec2> points;  ///< polygon and polyline: points relative to the position, unturned
  std::vector<SceneComponent> components;

  /// The object as messages name it: its name, or "#id".
  std::string label() const;
};

/// A scene file that has been read and checked.
struct SceneFile {
  std::string fileName;  ///< as messages name the file
  float pixelsPerUnit = 32;
  std::vector<SceneFileObject> objects;  ///< in file order (layers, then objects)
};

/// Reads and checks a scene file. On failure returns nothing and appends every
/// problem found to `errors` (one line each).
std::optional<SceneFile> readSceneFile(const std::filesystem::path& path, std::vector<std::string>& errors);

/// Checks the text of a scene file; `fileName` names it in messages.
std::optional<SceneFile> parseSceneFile(std::string_view text, const std::string& fileName,
                                        std::vector<std::string>& errors);

/// Makes the scene's objects in `engine` (best while the engine builds a scene,
/// so that creation steps wait until every object exists). Returns false, and
/// logs each problem, when a component refused a setting.
bool buildSceneFile(const SceneFile& scene, Engine& engine);

/// A scene finder that loads scene NAME from `folder`/NAME.tmj; a missing or
/// bad file gives no builder and the error text (one line per problem).
SceneFinder sceneFileFinder(std::filesystem::path folder);

/// The check command: checks each file, writes every problem to `err` and
/// "FILE: ok" to `out` for good files. Returns 0 when all are good, 1 when a
/// file has a problem, 2 when a file cannot be read.
int checkSceneFiles(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err);

}  // namespace ef
