/*
 * Keeps the build list and turns a load call into one pending request. load() checks the index or
 * name against the list; request() then looks for a builder, first among scenes added by code and
 * then through the finder, and stores it without running it. takePending() hands the request over
 * and clears it.
 */
#include "platform/core/SceneManager.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"

namespace ef {

bool SceneManager::loadBuildList(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::error(file.string() + ": cannot read the build list");
    return false;
  }
  // With exceptions turned off, bad JSON yields a discarded value, so syntax errors and a wrong
  // shape share the branch below.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    Log::error(file.string() + ": the build list must be an object with an array \"scenes\"");
    return false;
  }
  std::vector<std::string> names;
  for (const auto& entry : doc["scenes"]) {
    if (!entry.is_string()) {
      Log::error(file.string() + ": scenes: every entry must be a scene name");
      return false;
    }
    names.push_back(entry.get<std::string>());
  }
  // Replaced only after every entry has passed, so a bad file leaves the old list as it was.
  buildList_ = std::move(names);
  return true;
}

int SceneManager::buildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::addScene(std::string name, SceneBuilder builder) {
  // Must come before the name is moved from below. Adding a known name again swaps its builder and
  // keeps its build index.
  if (buildIndexOf(name) < 0) buildList_.push_back(name);
  for (auto& [n, b] : coded_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  coded_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::request(int index, const std::string& name) {
  SceneBuilder builder;
  for (const auto& [n, b] : coded_)
    if (n == name) builder = b;
  std::string error;
  if (!builder && finder_) builder = finder_(name, error);
  if (!builder) {
    Log::error("cannot load scene '" + name + "'" + (error.empty() ? ": it has no content" : ": " + error));
    return false;
  }
  // A later successful request overwrites one still waiting; a failed one has returned above and
  // leaves it in place.
  pending_ = Pending{index, name, std::move(builder)};
  return true;
}

void SceneManager::load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::error("cannot load scene with build index " + std::to_string(buildIndex) + ": not in the build list");
    return;
  }
  request(buildIndex, buildList_[buildIndex]);
}

void SceneManager::load(std::string_view name) {
  const int index = buildIndexOf(name);
  if (index < 0) {
    Log::error("cannot load scene '" + std::string(name) + "': not in the build list");
    return;
  }
  request(index, std::string(name));
}

std::optional<SceneManager::Pending> SceneManager::takePending() {
  std::optional<Pending> p = std::move(pending_);
  // A moved-from optional still holds a value, so without this reset hasPending() would stay true.
  pending_.reset();
  return p;
}

}  // namespace ef
