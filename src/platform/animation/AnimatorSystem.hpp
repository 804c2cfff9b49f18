#pragma once
// The animation system: advances every enabled Animator of an active object in
// the frame's animation phase (after routines and delayed calls) by the scaled
// frame time, and keeps the animation controllers loaded so far, one per name.
// Animators run in the order they were switched on; game code must not rely on it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationController.hpp"
#include "platform/core/System.hpp"

namespace ef {

class Animator;
class Engine;

class AnimatorSystem : public System {
 public:
  explicit AnimatorSystem(Engine& engine);

  /// Advances the animators by the frame's scaled time.
  void animate(Engine& engine) override;

  /// The controller named `name`: loaded from directory()/NAME.json the first
  /// time, the cached outcome (a controller or its errors) afterwards.
  const AnimationControllerLoad& controller(std::string_view name);
  /// Makes `name` answer `definition` from now on (controllers given in code or by tests).
  void define(std::string name, std::shared_ptr<const AnimationController> definition);
  /// Forgets every loaded controller; the next use reads the files again.
  void clearCache() { cache_.clear(); }

  /// Folder of the controller files; assetDir()/animations unless set.
  std::filesystem::path directory() const;
  void setDirectory(std::filesystem::path folder) { directory_ = std::move(folder); }

  /// Called by Animator when it is switched on and off.
  void add(Animator& animator);
  void remove(Animator& animator);

 private:
  std::map<std::string, AnimationControllerLoad, std::less<>> cache_;
  std::filesystem::path directory_;
  std::vector<Animator*> animators_;  // null where one was removed during animate()
  bool animating_ = false;
};

}  // namespace ef
