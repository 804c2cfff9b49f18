#pragma once
// The engine: owns the scene objects and runs the frame loop over their
// components and the engine systems. One engine runs at a time; it is
// reachable as Engine::current() for code that has no object at hand.
//
// A frame, in order:
//   1. input      systems see the frame's input (UI pointer events)
//   2. starts     components that became active and have not started
//   3. fixed      while a whole step of scaled time is banked: fixedUpdate,
//                 then systems (physics step, contact and trigger events)
//   4. update     starts of components activated meanwhile, then update
//   5. routines   resumed routines, then due delayed calls
//   6. animation  systems (animation controllers fire their events)
//   7. late       starts of components activated meanwhile, then lateUpdate
//   8. GUI        systems (beforeGui), onGui, then systems (gui)
//   9. end        destroys, then a requested scene load, the store's flush,
//                 systems' end of frame
// Within a phase components run in scene order; game code must not rely on it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Input.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/System.hpp"
#include "platform/core/Time.hpp"

namespace ef {

class Component;
class KeyValueStore;

struct EngineConfig {
  /// Folder of the saved progress; empty keeps the store in memory only.
  std::filesystem::path dataDir;
  /// Seed of the engine's random generator.
  std::uint32_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that was made last and is still alive.
  static Engine* current();

  // Objects.
  /// Makes an object (shown) under `parent` (null for a root object).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  /// Copies `original` and everything below it; references inside the tree
  /// point into the copy. Components of the copy run their creation step at once.
  SceneObject& copy(const SceneObject& original, SceneObject* parent = nullptr);
  /// Destroys the object and everything below it at the end of the frame.
  void destroy(SceneObject& object);
  /// Keeps the object (a root, or its root) when another scene is loaded.
  void keepAcrossLoads(SceneObject& object);
  /// The first active object named `name`, or null.
  SceneObject* find(std::string_view name) const;
  /// The first active object tagged `tag`, or null.
  SceneObject* findWithTag(std::string_view tag) const;
  /// Every active object tagged `tag`, in scene order.
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  /// Every object of the scene (and the kept ones), in scene order.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // The frame loop.
  /// Runs one frame of `realSeconds` (1/60 in headless runs).
  void frame(double realSeconds);
  /// Tells every component that the app was paused (true) or resumed (false).
  void setAppPaused(bool paused);
  /// Asks the app to quit after this frame (the front end ends its loop).
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Calls `observer` before (false) and after (true) every fixed step, the
  /// second time once physics has placed the bodies; an empty function removes
  /// it. For observers that only read the scene, such as the front end's motion
  /// smoothing: they must not change it, so runs stay the same with or without.
  void setFixedStepObserver(std::function<void(bool after)> observer) { fixedObserver_ = std::move(observer); }
  /// Loads the first scene at once (before the first frame); false when unknown.
  bool start(std::string_view scene);
  bool start(int buildIndex);

  // Services.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  KeyValueStore& store() { return *store_; }

  /// The engine system of type T, or null.
  template <class T>
  T* system() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  /// A hash of every object's name and world transform, in scene order
  /// (negative zero counts as zero). Equal runs give equal hashes.
  std::uint64_t transformHash() const;

  /// True while a scene's objects are being built (creation steps wait until the end).
  bool isBuildingScene() const { return building_; }

  /// Changes whenever a component is added, an object is re-parented or objects
  /// are destroyed: systems that keep lists drawn from the object tree (the UI's
  /// elements) make them again only when it changed.
  std::uint64_t structureVersion() const { return structure_; }
  /// Changes whenever a component is added or objects are destroyed, not when an
  /// object is only re-parented (characters ride moving ground many times a level).
  std::uint64_t contentsVersion() const { return contents_; }

 private:
  friend class SceneObject;
  friend class Component;

  // Called by SceneObject. frameHooks: those of c's exact class when the
  // caller knows it (addComponent<T>); else the registry's, else virtual calls.
  void registerComponent(Component& c, const FrameHooks* frameHooks);
  void activeChanged(SceneObject& object);
  void activateComponent(Component& c);
  void deactivateComponent(Component& c);

  void runStarts();
  void endOfFrame();
  void destroyPending();
  void applySceneLoad(SceneManager::Pending pending);
  void buildScene(SceneManager::Pending pending);
  /// The components of one per-frame hook, in scene order: only those whose
  /// class overrides it (known from its registration or from addComponent;
  /// otherwise in every list), with the runs of neighbours of one class.
  /// Components added while the hook runs wait in `added` (the list the hook
  /// walks stays where it is) and join the list when the phase ends.
  struct HookList {
    struct Run {
      std::size_t from, to;
      FrameHooks::Run call;
    };
    std::vector<Component*> items;
    std::vector<const FrameHooks*> classes;  // of each item: the runs are made of equal neighbours
    std::vector<Component*> added;
    std::vector<const FrameHooks*> addedClasses;
    std::vector<Run> runs;
    bool running = false;
    bool stale = false;  // items changed since the runs were made
  };
  void runHook(HookList& list, FrameHooks::Run FrameHooks::*hook);

  Time time_;
  Input input_;
  Random random_;
  SceneManager scenes_;
  Scheduler scheduler_;
  std::unique_ptr<KeyValueStore> store_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // every component, in scene order
  HookList fixedList_, updateList_, lateList_, guiList_;
  std::vector<Component*> startQueue_;
  std::vector<std::unique_ptr<System>> systems_;
  // The systems of each phase of the frame, in priority order.
  std::vector<System*> inputSystems_, fixedSystems_, animateSystems_, beforeGuiSystems_, guiSystems_, endFrameSystems_;
  std::unordered_map<std::type_index, System*> systemsByType_;
  std::uint64_t structure_ = 0;
  std::uint64_t contents_ = 0;
  bool building_ = false;
  bool destroysPending_ = false;
  bool quitRequested_ = false;
  std::function<void(bool after)> fixedObserver_;
  Engine* previous_ = nullptr;
};

/// Shorthands for code that has no object at hand (the current engine).
Engine& engine();

}  // namespace ef
