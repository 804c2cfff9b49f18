// Reading and checking a scene file (a Tiled JSON map). Nothing is built here:
// the result is a SceneFile that buildSceneFile() turns into scene objects.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/scenefile/SceneFileChecks.hpp"
#include "platform/scenefile/SceneFileValues.hpp"
#include "platform/scenefile/Units.hpp"

namespace ef {
namespace {

using nlohmann::json;

constexpr const char* kUiLayerName = "ui";
constexpr const char* kUiRectClass = "UiRect";
constexpr const char* kUiRectSize = "size";
constexpr const char* kColliderClass = "Collider";
constexpr const char* kObjectClass = "SceneObject";  // the class of objects in the Tiled project
// An object of this class stands for the object of the same name in the other
// map of the scene (the including map or the included one), so that the two
// maps can refer to each other's objects with Tiled's own object references.
constexpr const char* kPlaceholderClass = "Placeholder";
// The map property that names a map whose objects join the scene.
constexpr const char* kIncludeProperty = "include";
constexpr int kMaxGroupDepth = 64;
// How deep objects may sit under their parents (a level's deepest is a few).
constexpr int kMaxParentDepth = 64;
// World units from the origin: float steps there (0.001) stay below the 0.005
// units the physics engine lets shapes overlap. Levels span tens of units.
constexpr float kMaxWorldCoordinate = 10000;
// Scene pixels per world unit: beyond these a level's sizes would lose their
// precision or overflow once they are world units.
constexpr SettingRange kPixelsPerUnit = SettingRange::between(0.001, 1e6);

/// An object while it is being checked: the converted object and its raw properties.
struct Pending {
  SceneFileObject object;
  const json* properties = nullptr;  // the object's property array, or null
  bool placeholder = false;          // stands for an object of the other map
  std::vector<std::pair<const json*, const ComponentClass*>> classProperties;
};

/// A string member of a JSON object, or empty when it is missing or not a string.
std::string text(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// A bool member of a JSON object; false when missing or not a bool.
bool flag(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// A member of a JSON object, or null.
json member(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() ? *it : json();
}

class Reader {
 public:
  Reader(std::string fileName, std::vector<std::string>& errors) : file_(std::move(fileName)), errors_(errors) {}

  std::optional<SceneFile> read(std::string_view text);

 private:
  void fileError(const std::string& what) { errors_.push_back(file_ + ": " + what); }
  void objectError(const SceneFileObject& o, const std::string& what) {
    errors_.push_back(file_ + ": " + o.label() + ": " + what);
  }
  void objectError(const SceneFileObject& o, const std::string& setting, const std::string& what) {
    errors_.push_back(file_ + ": " + o.label() + ": " + setting + ": " + what);
  }

  /// Parses the map and reads its objects and their scene properties; false
  /// when the text is no map at all.
  bool collect(std::string_view text);
  /// Checks parents and reads the components, with `index` telling what the
  /// ids of this map's references are.
  void finish(const SceneObjectIndex& index);
  /// This map's index with each placeholder given the object it stands for in `other`.
  SceneObjectIndex resolvedIndex(const Reader& other);
  /// The id of the one object (not a placeholder) named `name`; 0 when there is none.
  int idOfName(const std::string& name) const;
  /// Reads the included map and joins its objects to this map's.
  void join(const std::filesystem::path& includePath);
  void renumber(SceneFileObject& o, const std::function<int(int)>& newId) const;

  void readMapProperties(const json& map);
  void readInclude(const json& prop);
  void readLayers(const json& layers, Vec2 offset, const std::string& where, int depth);
  void readObject(const json& raw, bool ui, Vec2 offset, const std::string& where);
  bool number(const json& raw, const char* key, float& out, const SceneFileObject& o);
  void readShape(const json& raw, SceneFileObject& o, Vec2 pivot, Vec2 sizePixels, const PixelSpace& space);
  void checkWorldExtent(const SceneFileObject& o);
  void readSceneProperties(Pending& p);
  void checkParents();
  void readComponents(Pending& p, const SceneObjectIndex& index);
  void checkCollider(const SceneFileObject& o);

  std::string file_;
  std::vector<std::string>& errors_;
  SceneFile scene_;
  std::vector<Pending> pending_;
  json map_;                     // the parsed map, which the pending objects point into
  SceneObjectIndex index_;       // this map's objects by id, placeholders too
  std::string include_;          // the map's "include" property, when it has one
  bool included_ = false;        // read as the map another includes
  bool includeRefused_ = false;  // the map names an include that cannot be taken (reported once)
  const ComponentClass* uiRect_ = nullptr;
  bool uiRectMissingReported_ = false;
};

bool Reader::collect(std::string_view text) {
  scene_.fileName = file_;
  json& map = map_;
  if (!jsonNestsWithin(text)) {
    fileError("nested deeper than " + std::to_string(maxJsonDepth) + " levels of arrays and objects");
    return false;
  }
  try {
    map = json::parse(text);
  } catch (const json::exception& e) {  // bad syntax, or a number beyond a double ("1e400")
    std::string what = e.what();
    if (const std::size_t close = what.find("] "); what.rfind("[json.", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    fileError("not a JSON file: " + what);
    return false;
  }
  if (!map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
    fileError("not a Tiled map (a JSON object with an array \"layers\")");
    return false;
  }
  if (map.contains("orientation") && map["orientation"] != "orthogonal")
    fileError("orientation: expected \"orthogonal\", got " + quoteJson(map["orientation"]));
  readMapProperties(map);
  uiRect_ = ComponentRegistry::instance().find(kUiRectClass);
  readLayers(map["layers"], {}, "layers", 0);

  // Ids first: every reference is checked against the whole scene.
  for (Pending& p : pending_) {
    if (index_.count(p.object.id)) {
      objectError(p.object, "id " + std::to_string(p.object.id) + " is used by another object too");
      continue;
    }
    readSceneProperties(p);
    SceneObjectInfo& info = index_[p.object.id];
    info.name = p.object.name;
    if (p.object.ui && uiRect_) info.classes.push_back(uiRect_);
    for (const auto& [prop, cls] : p.classProperties)
      if (cls) info.classes.push_back(cls);
  }
  return true;
}

void Reader::finish(const SceneObjectIndex& index) {
  for (Pending& p : pending_) {
    if (p.object.parentId != 0 && !index.count(p.object.parentId))
      objectError(p.object, "parent", "no object has id " + std::to_string(p.object.parentId));
  }
  checkParents();
  for (Pending& p : pending_) {
    if (!p.placeholder) {
      readComponents(p, index);
    } else if (p.object.name.empty()) {
      objectError(p.object, kPlaceholderClass, "a placeholder names the object it stands for: give it a name");
    } else if (!p.classProperties.empty()) {
      objectError(p.object, kPlaceholderClass,
                  "a placeholder has no components of its own; they belong to the object it stands for");
    }
  }
}

int Reader::idOfName(const std::string& name) const {
  for (const Pending& p : pending_)
    if (!p.placeholder && p.object.name == name) return p.object.id;
  return 0;
}

SceneObjectIndex Reader::resolvedIndex(const Reader& other) {
  SceneObjectIndex index = index_;
  for (const Pending& p : pending_) {
    if (!p.placeholder) continue;
    const auto named = std::count_if(other.pending_.begin(), other.pending_.end(), [&](const Pending& q) {
      return !q.placeholder && q.object.name == p.object.name;
    });
    if (named != 1) {
      objectError(p.object, kPlaceholderClass,
                  (named == 0 ? "no object of " : "more than one object of ") + other.file_ + " is named \"" +
                      p.object.name + "\"");
      continue;
    }
    index[p.object.id] = other.index_.at(other.idOfName(p.object.name));
  }
  return index;
}

void Reader::renumber(SceneFileObject& o, const std::function<int(int)>& newId) const {
  o.id = newId(o.id);
  if (o.parentId != 0) o.parentId = newId(o.parentId);
  for (SceneComponent& c : o.components)
    for (SceneSetting& s : c.settings)
      for (int& id : s.ids)
        if (id != 0) id = newId(id);
}

void Reader::join(const std::filesystem::path& includePath) {
  std::optional<std::string> text = readSceneFileText(includePath);
  if (!text) return fileError(std::string(kIncludeProperty) + ": cannot read " + includePath.string());
  Reader shared(includePath.string(), errors_);
  shared.included_ = true;
  if (!shared.collect(*text)) return;
  const SceneObjectIndex mine = resolvedIndex(shared);
  const SceneObjectIndex theirs = shared.resolvedIndex(*this);
  finish(mine);
  shared.finish(theirs);

  // The included map's objects take ids above this map's; a reference to a
  // placeholder becomes one to the object it stands for.
  const int offset = index_.empty() ? 0 : index_.rbegin()->first;
  std::unordered_map<int, int> ours, sharedIds;
  for (const Pending& p : pending_)
    ours[p.object.id] = p.placeholder ? shared.idOfName(p.object.name) + offset : p.object.id;
  for (const Pending& p : shared.pending_)
    sharedIds[p.object.id] = p.placeholder ? idOfName(p.object.name) : p.object.id + offset;
  auto lookup = [](const std::unordered_map<int, int>& ids) {
    return [&ids](int id) {
      auto it = ids.find(id);
      return it != ids.end() ? it->second : 0;
    };
  };
  for (Pending& p : pending_) renumber(p.object, lookup(ours));
  for (Pending& p : shared.pending_) renumber(p.object, lookup(sharedIds));
  for (Pending& p : shared.pending_)
    if (!p.placeholder) pending_.push_back(std::move(p));
}

std::optional<SceneFile> Reader::read(std::string_view text) {
  const std::size_t errorsBefore = errors_.size();
  if (!collect(text)) return std::nullopt;
  if (!include_.empty()) {
    join(std::filesystem::path(file_).parent_path() / include_);
  } else if (!includeRefused_) {
    for (const Pending& p : pending_)
      if (p.placeholder)
        objectError(p.object, kPlaceholderClass,
                    "stands for an object of another map of the scene, and this map includes none");
    finish(index_);
  }
  if (errors_.size() != errorsBefore) return std::nullopt;
  for (Pending& p : pending_)
    if (!p.placeholder) scene_.objects.push_back(std::move(p.object));
  // Checks across settings and objects see values that are each good on their own.
  runSceneChecks(scene_, errors_);
  if (errors_.size() != errorsBefore) return std::nullopt;
  return std::move(scene_);
}

void Reader::readMapProperties(const json& map) {
  if (!map.contains("properties")) return;
  const json& props = map["properties"];
  if (!props.is_array()) return fileError("properties: expected an array of properties");
  for (const json& prop : props) {
    if (prop.is_object() && text(prop, "name") == kIncludeProperty) readInclude(prop);
    if (!prop.is_object() || text(prop, "name") != "pixelsPerUnit") continue;
    const json value = member(prop, "value");
    // Checked as the float it is used as: a tiny double that becomes 0 is refused too.
    const float ppu = value.is_number() ? value.get<float>() : 0;
    if (!kPixelsPerUnit.holds(ppu)) {
      fileError("pixelsPerUnit: expected a float " + kPixelsPerUnit.text() + ", got " + quoteJson(value));
      continue;
    }
    scene_.pixelsPerUnit = ppu;
  }
}

void Reader::readInclude(const json& prop) {
  const json value = member(prop, "value");
  includeRefused_ = true;
  const std::string what = std::string(kIncludeProperty) + ": ";
  if (included_) return fileError(what + "a map that another map includes cannot include a third");
  if (!value.is_string() || value.get<std::string>().empty())
    return fileError(what + "expected the file name of a map, got " + quoteJson(value));
  // The included map lies in this map's folder or below it: a relative path
  // that never steps up out of it.
  const std::filesystem::path path(value.get<std::string>());
  const bool stepsUp =
      std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
  if (path.is_absolute() || path.has_root_name() || stepsUp || path.extension() != ".tmj")
    return fileError(what + "expected a .tmj file in this map's folder or below it, got " + quoteJson(value));
  include_ = path.string();
  includeRefused_ = false;
}

void Reader::readLayers(const json& layers, Vec2 offset, const std::string& where, int depth) {
  if (depth > kMaxGroupDepth) return fileError(where + ": group layers nest too deep");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const json& layer = layers[i];
    const std::string here = where + "[" + std::to_string(i) + "]";
    if (!layer.is_object()) {
      fileError(here + ": expected a layer object");
      continue;
    }
    const std::string type = text(layer, "type");
    Vec2 shifted = offset;
    for (auto [key, slot] : {std::pair{"offsetx", &shifted.x}, std::pair{"offsety", &shifted.y}}) {
      if (!layer.contains(key)) continue;
      if (!layer[key].is_number())
        fileError(here + ": " + key + ": expected a number, got " + quoteJson(layer[key]));
      else
        *slot += layer[key].get<float>();
    }
    const std::string name = text(layer, "name");
    if (type == "group") {
      if (layer.contains("layers") && layer["layers"].is_array())
        readLayers(layer["layers"], shifted, here + ".layers", depth + 1);
      else
        fileError(here + ": a group layer without an array \"layers\"");
    } else if (type == "objectgroup") {
      if (!layer.contains("objects")) continue;
      if (!layer["objects"].is_array()) {
        fileError("layer '" + name + "': objects: expected an array");
        continue;
      }
      for (const json& raw : layer["objects"]) readObject(raw, name == kUiLayerName, shifted, "layer '" + name + "'");
    }
    // Tile and image layers are pictures; they make no scene objects.
  }
}

bool Reader::number(const json& raw, const char* key, float& out, const SceneFileObject& o) {
  if (!raw.contains(key)) return true;
  const json& v = raw[key];
  if (!v.is_number() || !(std::fabs(v.get<double>()) < 1e30)) {
    objectError(o, key, "expected a number, got " + quoteJson(v));
    return false;
  }
  out = v.get<float>();
  return true;
}

void Reader::readObject(const json& raw, bool ui, Vec2 offset, const std::string& where) {
  Pending p;
  SceneFileObject& o = p.object;
  if (!raw.is_object()) return fileError(where + ": expected an object, got " + quoteJson(raw));
  if (!raw.contains("id") || !readWholeNumber(raw["id"], o.id) || o.id <= 0)
    return fileError(where + ": an object without a whole-number id above 0");
  if (raw.contains("name")) {
    if (raw["name"].is_string())
      o.name = raw["name"].get<std::string>();
    else
      objectError(o, "name", "expected a string, got " + quoteJson(raw["name"]));
  }
  // The object's class: Tiled 1.8 saves it as "type", later versions as "class".
  // The project declares one class for objects; a component is a class property.
  for (const char* key : {"type", "class"}) {
    if (!raw.contains(key)) continue;
    const json& cls = raw[key];
    if (!cls.is_string())
      objectError(o, key, "expected a string, got " + quoteJson(cls));
    else if (cls.get<std::string>() == kPlaceholderClass)
      p.placeholder = true;
    else if (!cls.get<std::string>().empty() && cls.get<std::string>() != kObjectClass)
      objectError(o, key,
                  std::string("an object's class is empty or \"") + kObjectClass + "\", got " + quoteJson(cls) +
                      "; a component is a class property");
  }
  if (raw.contains("template"))
    objectError(o, "template", "objects made from templates are not read; detach the template in Tiled");
  o.ui = ui;
  if (ui) o.layer = Layers::UI;
  float x = 0, y = 0, w = 0, h = 0, rotation = 0;
  bool ok = number(raw, "x", x, o) & number(raw, "y", y, o) & number(raw, "width", w, o) & number(raw, "height", h, o) &
            number(raw, "rotation", rotation, o);
  for (auto [key, extent] : {std::pair{"width", w}, std::pair{"height", h}}) {
    if (extent >= 0) continue;
    objectError(o, key, "expected a number 0 or more, got " + quoteJson(raw[key]));
    ok = false;
  }
  if (ok) {
    const PixelSpace space = ui ? PixelSpace::canvas() : PixelSpace::world(scene_.pixelsPerUnit);
    o.rotation = PixelSpace::rotation(rotation);
    readShape(raw, o, Vec2{x, y} + offset, {w, h}, space);
    if (!ui) checkWorldExtent(o);
  }
  if (raw.contains("properties")) {
    if (raw["properties"].is_array())
      p.properties = &raw["properties"];
    else
      objectError(o, "properties", "expected an array of properties");
  }
  pending_.push_back(std::move(p));
}

void Reader::readShape(const json& raw, SceneFileObject& o, Vec2 pivot, Vec2 sizePixels, const PixelSpace& space) {
  o.position = space.point(pivot);
  o.size = space.size(sizePixels);
  auto centreFrom = [&](Vec2 pivotToCentre) {
    o.position = o.position + PixelSpace::turn(space.offset(pivotToCentre), o.rotation);
  };
  for (const char* key : {"polygon", "polyline"}) {
    if (!raw.contains(key)) continue;
    o.shape = std::string_view(key) == "polygon" ? ShapeKind::Polygon : ShapeKind::Polyline;
    const json& list = raw[key];
    if (!list.is_array()) return objectError(o, key, "expected an array of points {x, y}");
    for (const json& pt : list) {
      if (!pt.is_object() || !pt.contains("x") || !pt.contains("y") || !pt["x"].is_number() || !pt["y"].is_number())
        return objectError(o, key, "expected points {x, y}, got " + quoteJson(pt));
      const Vec2 p = space.offset({pt["x"].get<float>(), pt["y"].get<float>()});
      if (!finite(p)) return objectError(o, key, "a point is too far away to be a float: " + quoteJson(pt));
      o.points.push_back(p);
    }
    return;
  }
  if (flag(raw, "point")) {
    o.shape = ShapeKind::Point;
  } else if (flag(raw, "ellipse") || flag(raw, "capsule")) {
    o.shape = flag(raw, "capsule") ? ShapeKind::Capsule : ShapeKind::Ellipse;
    centreFrom(sizePixels * 0.5f);
  } else if (raw.contains("gid")) {
    o.shape = ShapeKind::Rectangle;  // a tile object sits on its bottom-left corner
    centreFrom({sizePixels.x * 0.5f, -sizePixels.y * 0.5f});
  } else {
    o.shape = ShapeKind::Rectangle;
    centreFrom(sizePixels * 0.5f);
  }
}

void Reader::checkWorldExtent(const SceneFileObject& o) {
  auto tooFar = [](Vec2 v) {
    return !(std::fabs(v.x) <= kMaxWorldCoordinate && std::fabs(v.y) <= kMaxWorldCoordinate);
  };
  auto units = [](Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
    return std::string(buf);
  };
  const std::string limit = "; world objects lie within " + std::to_string(int(kMaxWorldCoordinate)) +
                            " units of the origin, where the physics engine keeps its precision";
  if (tooFar(o.position)) return objectError(o, "x, y", "the object is at " + units(o.position) + limit);
  if (tooFar(o.position + o.size) || tooFar(o.position - o.size))
    return objectError(o, "width, height", "the object is " + units(o.size) + " units large" + limit);
  for (const Vec2 pt : o.points)
    if (tooFar(o.position + pt))
      return objectError(o, o.shape == ShapeKind::Polygon ? "polygon" : "polyline",
                         "a point is at " + units(o.position + pt) + limit);
}

void Reader::readSceneProperties(Pending& p) {
  if (!p.properties) return;
  SceneFileObject& o = p.object;
  for (const json& prop : *p.properties) {
    if (!prop.is_object() || !prop.contains("name") || !prop["name"].is_string()) {
      objectError(o, "properties", "expected {name, type, value}, got " + quoteJson(prop));
      continue;
    }
    const std::string name = prop["name"].get<std::string>();
    const json value = member(prop, "value");
    if (text(prop, "type") == "class") {
      // Tiled saves the class name as "propertytype" when it knows the class
      // from the project; without the project (Tiled 1.8's command line) it
      // drops it, and the property's name, which is the component's, says it.
      const std::string given = text(prop, "propertytype");
      const std::string cls = given.empty() ? name : given;
      const ComponentClass* found = ComponentRegistry::instance().find(cls);
      if (!found && given.empty())
        objectError(o, name,
                    "a class property without a propertytype, and no component class is named \"" + name + "\"");
      else if (!found)
        objectError(o, name, "no component class is named \"" + cls + "\"");
      else if (!found->create)
        objectError(o, name, cls + " cannot be made by a scene (no default constructor)");
      p.classProperties.emplace_back(&prop, found && found->create ? found : nullptr);
    } else if (name == "tag") {
      if (value.is_string())
        o.tag = value.get<std::string>();
      else
        objectError(o, name, "expected a string, got " + quoteJson(value));
    } else if (name == "layer") {
      int layer = 0;
      if (readWholeNumber(value, layer) && layer >= 0 && layer <= 31)
        o.layer = layer;
      else
        objectError(o, name, "expected an int from 0 to 31, got " + quoteJson(value));
    } else if (name == "hidden") {
      if (value.is_boolean())
        o.hidden = value.get<bool>();
      else
        objectError(o, name, "expected a bool, got " + quoteJson(value));
    } else if (name == "parent") {
      if (!readWholeNumber(value, o.parentId) || o.parentId < 0) {
        objectError(o, name, "expected an object id, got " + quoteJson(value));
        o.parentId = 0;
      }
    } else {
      objectError(o, name, "not a scene object property (tag, layer, parent, hidden); a component is a class property");
    }
  }
}

void Reader::checkParents() {
  // One walk up from each object, never over an object twice: each object's
  // depth (parents above it) is known once its walk ends, and a walk that
  // meets its own path again has found a loop, whose members are reported.
  std::unordered_map<int, int> parentOf;
  for (const Pending& p : pending_) parentOf[p.object.id] = p.object.parentId;
  constexpr int kTop = -1, kOnPath = -2, kBelowLoop = -3;
  std::unordered_map<int, int> depth;  // parents above an object, or kOnPath / kBelowLoop
  std::unordered_set<int> onLoop;
  std::vector<int> path;
  for (const Pending& p : pending_) {
    path.clear();
    int at = p.object.id;
    while (at != 0 && parentOf.count(at) && !depth.count(at)) {
      depth[at] = kOnPath;
      path.push_back(at);
      at = parentOf[at];
    }
    // The walk stopped at the top (0, or an unknown id reported elsewhere), at
    // an object whose depth is known, or at an object of this walk: a loop.
    int above = at == 0 || !parentOf.count(at) ? kTop : depth[at];
    if (above == kOnPath) {
      for (auto it = std::find(path.begin(), path.end(), at); it != path.end(); ++it) onLoop.insert(*it);
      above = kBelowLoop;
    }
    for (std::size_t i = path.size(); i-- > 0;) {
      if (above != kBelowLoop) ++above;
      depth[path[i]] = above;
    }
  }
  for (const Pending& p : pending_) {
    if (onLoop.count(p.object.id))
      objectError(p.object, "parent",
                  p.object.parentId == p.object.id ? "an object cannot be its own parent"
                                                   : "the parents form a loop back to this object");
    else if (const int d = depth[p.object.id]; d > kMaxParentDepth)
      objectError(p.object, "parent",
                  "the object lies " + std::to_string(d) + " parents deep; at most " + std::to_string(kMaxParentDepth) +
                      " are taken");
  }
}

void Reader::readComponents(Pending& p, const SceneObjectIndex& index) {
  SceneFileObject& o = p.object;
  if (o.ui && !uiRect_ && !uiRectMissingReported_) {
    fileError("the ui layer needs the UiRect component, and no class of that name is registered");
    uiRectMissingReported_ = true;
  }
  for (const auto& [prop, cls] : p.classProperties) {
    if (!cls) continue;
    const std::string name = (*prop)["name"].get<std::string>();
    SceneComponent c{cls, name, {}};
    const json members = prop->contains("value") ? (*prop)["value"] : json::object();
    if (!members.is_object()) {
      objectError(o, name, "expected the members of class " + cls->name + ", got " + quoteJson(members));
      continue;
    }
    for (const auto& [member, value] : members.items()) {
      const SettingDecl* decl = cls->findSetting(member);
      if (!decl) {
        objectError(o, name + "." + member, cls->name + " has no setting \"" + member + "\"");
        continue;
      }
      SceneSetting s;
      if (std::string e = readSettingValue(*decl, value, index, s); !e.empty())
        objectError(o, name + "." + member, e);
      else
        c.settings.push_back(std::move(s));
    }
    for (const SettingDecl& decl : cls->settings) {
      if (decl.need != Need::Required || members.contains(decl.name)) continue;
      if (o.ui && cls == uiRect_ && decl.name == kUiRectSize) continue;  // the rectangle gives it
      objectError(o, name + "." + decl.name, "required setting missing");
    }
    o.components.push_back(std::move(c));
  }
  if (std::any_of(o.components.begin(), o.components.end(),
                  [](const SceneComponent& c) { return c.cls->name == kColliderClass; }))
    checkCollider(o);
}

void Reader::checkCollider(const SceneFileObject& o) {
  switch (o.shape) {
    case ShapeKind::Point:
      return objectError(o, kColliderClass, "a point has no shape; draw a rectangle, ellipse, polygon or polyline");
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
    case ShapeKind::Capsule:
      if (!(o.size.x > 0 && o.size.y > 0)) return objectError(o, kColliderClass, "the shape has no area");
      return;
    case ShapeKind::Polygon:
      if (o.points.size() < 3) return objectError(o, kColliderClass, "a polygon needs at least 3 points");
      return;
    case ShapeKind::Polyline:
      if (o.points.size() < 2) return objectError(o, kColliderClass, "a polyline needs at least 2 points");
      return;
  }
}

}  // namespace

std::string SceneFileObject::label() const { return name.empty() ? "#" + std::to_string(id) : name; }

std::optional<SceneFile> parseSceneFile(std::string_view text, const std::string& fileName,
                                        std::vector<std::string>& errors) {
  return Reader(fileName, errors).read(text);
}

}  // namespace ef
