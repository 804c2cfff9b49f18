/*
 * Holds a process-wide table of check functions keyed by component class name and runs them over a
 * scene that has been read. addSceneCheck fills the table; runSceneChecks hands each matching
 * function a SceneCheck, whose lookups read settings with fallbacks and whose reports append to
 * the caller's error list.
 */
#include "platform/scenefile/SceneFileChecks.hpp"

#include <variant>

namespace ef {
namespace {

std::map<std::string, std::vector<SceneCheckFunction>, std::less<>>& checks() {
  // Built on first call, since EF_SCENE_CHECK registers from static initialisers whose order
  // across source files is unspecified.
  static std::map<std::string, std::vector<SceneCheckFunction>, std::less<>> all;
  return all;
}

}  // namespace

const SceneSetting* SceneCheck::setting(std::string_view name) const {
  for (const SceneSetting& s : component_.settings)
    if (s.decl && s.decl->name == name) return &s;
  return nullptr;
}

bool SceneCheck::flag(std::string_view name, bool otherwise) const {
  const SceneSetting* s = setting(name);
  // A setting holding another type also yields the fallback, just like one left out.
  const bool* b = s ? std::get_if<bool>(&s->value) : nullptr;
  return b ? *b : otherwise;
}

double SceneCheck::number(std::string_view name, double otherwise) const {
  const SceneSetting* s = setting(name);
  if (!s) return otherwise;
  if (const float* f = std::get_if<float>(&s->value)) return *f;
  if (const int* i = std::get_if<int>(&s->value)) return *i;
  return otherwise;
}

Vec2 SceneCheck::vector(std::string_view name, Vec2 otherwise) const {
  const SceneSetting* s = setting(name);
  const Vec2* v = s ? std::get_if<Vec2>(&s->value) : nullptr;
  return v ? *v : otherwise;
}

const SceneFileObject* SceneCheck::referred(std::string_view name) const {
  const SceneSetting* s = setting(name);
  // For a list setting only the first id counts.
  if (!s || s->ids.empty() || s->ids.front() == 0) return nullptr;
  auto it = byId_.find(s->ids.front());
  return it == byId_.end() ? nullptr : it->second;
}

const SceneComponent* SceneCheck::componentOn(const SceneFileObject& o, std::string_view cls) {
  for (const SceneComponent& c : o.components)
    if (c.cls && c.cls->name == cls) return &c;
  return nullptr;
}

void SceneCheck::error(std::string_view setting, const std::string& what) const {
  std::string where = component_.property;
  if (!setting.empty()) where += "." + std::string(setting);
  errors_.push_back(file_.fileName + ": " + object_.label() + ": " + where + ": " + what);
}

void SceneCheck::needObjects(std::initializer_list<std::string_view> names, std::string_view why) const {
  for (std::string_view name : names) {
    if (referred(name)) continue;
    // A reference written as 0 reads "names no object"; an absent one reads "left out".
    error(name, std::string(setting(name) ? "names no object" : "left out") + "; " + std::string(why));
  }
}

void addSceneCheck(std::string className, SceneCheckFunction check) {
  checks()[std::move(className)].push_back(std::move(check));
}

void runSceneChecks(const SceneFile& file, std::vector<std::string>& errors) {
  std::map<int, const SceneFileObject*> byId;
  // Indexed completely before the first check, so references to later objects resolve; with
  // duplicate ids the last object wins.
  for (const SceneFileObject& o : file.objects) byId[o.id] = &o;
  for (const SceneFileObject& o : file.objects)
    for (const SceneComponent& c : o.components) {
      if (!c.cls) continue;
      auto it = checks().find(c.cls->name);
      if (it == checks().end()) continue;
      // The SceneCheck is a temporary full of references, so a check must not keep it after
      // returning.
      for (const SceneCheckFunction& check : it->second) check(SceneCheck(file, byId, o, c, errors));
    }
}

}  // namespace ef
