#pragma once
// The scenes of the game: the build list (scene names in build order) and
// where each scene's content comes from. A load is asked for at any time and
// applied at the end of the frame; a load of an unknown scene changes nothing
// and writes a log line.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ef {

class Engine;

/// Builds a scene's objects into the engine; returns false when it cannot.
using SceneBuilder = std::function<bool(Engine&)>;

/// Finds the builder of a named scene (e.g. from its file); an empty builder
/// means there is none, and `error` may say why.
using SceneFinder = std::function<SceneBuilder(const std::string& name, std::string& error)>;

class SceneManager {
 public:
  /// Reads the build list from a JSON file `{"scenes": ["Splash", "lv0", ...]}`.
  /// Returns false (and logs) when the file is missing or malformed.
  bool loadBuildList(const std::filesystem::path& file);
  void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  /// Scene names in build order.
  const std::vector<std::string>& buildList() const { return buildList_; }
  /// Build index of a scene name, or -1.
  int buildIndexOf(std::string_view name) const;

  /// Adds a scene made by code; a name not yet in the build list is appended to it.
  void addScene(std::string name, SceneBuilder builder);
  /// Sets where scenes without code builders come from (the scene files).
  void setFinder(SceneFinder finder) { finder_ = std::move(finder); }

  /// Asks for the scene at `buildIndex` at the end of this frame.
  void load(int buildIndex);
  /// Asks for the scene named `name` at the end of this frame.
  void load(std::string_view name);

  /// Build index of the active scene (-1 before any scene).
  int activeIndex() const { return activeIndex_; }
  /// Name of the active scene (empty before any scene).
  const std::string& activeName() const { return activeName_; }
  /// True when a load waits for the end of the frame.
  bool hasPending() const { return pending_.has_value(); }

 private:
  friend class Engine;
  struct Pending {
    int index;
    std::string name;
    SceneBuilder builder;
  };
  /// Request a scene now (the engine's first scene); false when unknown.
  bool request(int index, const std::string& name);
  std::optional<Pending> takePending();
  void setActive(int index, std::string name) {
    activeIndex_ = index;
    activeName_ = std::move(name);
  }

  std::vector<std::string> buildList_;
  std::vector<std::pair<std::string, SceneBuilder>> coded_;
  SceneFinder finder_;
  std::optional<Pending> pending_;
  int activeIndex_ = -1;
  std::string activeName_;
};

}  // namespace ef
