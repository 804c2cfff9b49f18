#pragma once
// Checks of a scene file that look past one setting at a time: settings that
// only work together (a gate and its markers, a slider and its range),
// references that must name an object, and shapes and joints the physics
// engine could not take. A component class adds its checks with
// EF_SCENE_CHECK; they run on every component of that class once the whole
// file has been read and each value has passed its own check, and they report
// like the rest of the reader: "file: object: Property.setting: what is wrong".
//
//   EF_SCENE_CHECK(Door) {
//     c.needObjects({"frame", "hinge"}, "a door turns in its frame about its hinge");
//     if (c.number("speed", 1) > c.number("maxSpeed", 10)) c.error("speed", "is above maxSpeed");
//   }

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenefile/SceneFile.hpp"

namespace ef {

/// What a check sees: one component of one object, and the file around it.
class SceneCheck {
 public:
  SceneCheck(const SceneFile& file, const std::map<int, const SceneFileObject*>& byId, const SceneFileObject& object,
             const SceneComponent& component, std::vector<std::string>& errors)
      : file_(file), byId_(byId), object_(object), component_(component), errors_(errors) {}

  const SceneFileObject& object() const { return object_; }
  const SceneComponent& component() const { return component_; }

  /// The setting as the file gives it, or null when the file leaves it out.
  const SceneSetting* setting(std::string_view name) const;
  /// A bool setting's value, or `otherwise` when left out.
  bool flag(std::string_view name, bool otherwise) const;
  /// An int or float setting's value, or `otherwise` when left out.
  double number(std::string_view name, double otherwise) const;
  /// A Vec2 setting's value, or `otherwise` when left out.
  Vec2 vector(std::string_view name, Vec2 otherwise) const;
  /// The object that the object or component setting `name` refers to; null
  /// when the setting is left out or names no object (0).
  const SceneFileObject* referred(std::string_view name) const;
  /// The component of class `cls` on `o`, or null.
  static const SceneComponent* componentOn(const SceneFileObject& o, std::string_view cls);
  /// The same questions about another component (of this file).
  SceneCheck about(const SceneFileObject& o, const SceneComponent& c) const {
    return SceneCheck(file_, byId_, o, c, errors_);
  }

  /// Reports a problem of setting `setting` of this component (empty: of the component).
  void error(std::string_view setting, const std::string& what) const;
  /// Writes a warning to the log, named like a problem, about a value the
  /// game ignores; the file still loads.
  void warning(std::string_view setting, const std::string& what) const;
  /// Reports each of the reference settings `names` that names no object; `why` says what they are for.
  void needObjects(std::initializer_list<std::string_view> names, std::string_view why) const;

 private:
  /// "file: object: Property.setting: what".
  std::string named(std::string_view setting, const std::string& what) const;

  const SceneFile& file_;
  const std::map<int, const SceneFileObject*>& byId_;
  const SceneFileObject& object_;
  const SceneComponent& component_;
  std::vector<std::string>& errors_;
};

using SceneCheckFunction = std::function<void(const SceneCheck&)>;

/// Adds a check run on every component of class `className` in a scene file.
void addSceneCheck(std::string className, SceneCheckFunction check);

/// Runs every added check over a file whose values have been read; appends each problem to `errors`.
void runSceneChecks(const SceneFile& file, std::vector<std::string>& errors);

}  // namespace ef

#define EF_SCENE_CHECK_JOIN2(a, b) a##b
#define EF_SCENE_CHECK_JOIN(a, b) EF_SCENE_CHECK_JOIN2(a, b)

/// Defines the scene check of the component class named `Class`; its body sees the check as `c`.
#define EF_SCENE_CHECK(Class)                                                          \
  static void EF_SCENE_CHECK_JOIN(efSceneCheck_, Class)(const ::ef::SceneCheck& c);    \
  [[maybe_unused]] static const bool EF_SCENE_CHECK_JOIN(efSceneCheckAdded_, Class) =  \
      (::ef::addSceneCheck(#Class, &EF_SCENE_CHECK_JOIN(efSceneCheck_, Class)), true); \
  static void EF_SCENE_CHECK_JOIN(efSceneCheck_, Class)(const ::ef::SceneCheck& c)
