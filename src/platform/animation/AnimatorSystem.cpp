/*
 * Keeps the list of switched-on animators and advances them once per frame, and caches controllers
 * by name for them. Animators enter and leave the list through onEnable() and onDisable(), which
 * events can trigger in the middle of animate().
 */
#include "platform/animation/AnimatorSystem.hpp"

#include <algorithm>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"

namespace ef {

EF_REGISTER_SYSTEM(AnimatorSystem, 20);

AnimatorSystem::AnimatorSystem(Engine&) {}

void AnimatorSystem::animate(Engine& engine) {
  const double dt = engine.time().deltaTime();
  if (!(dt > 0)) return;
  // Animators switched on meanwhile (by an event) wait for the next frame.
  animating_ = true;
  // Indexing rather than iterating, because add() may reallocate the vector during the loop.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]; a && a->isActiveAndEnabled()) a->advance(dt);
  animating_ = false;
  std::erase(animators_, nullptr);
}

// Failed loads are cached as well, so a bad file is not read again on each request.
const AnimationControllerLoad& AnimatorSystem::controller(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  AnimationControllerLoad load = loadAnimationController(directory() / (std::string(name) + ".json"));
  return cache_.emplace(std::string(name), std::move(load)).first->second;
}

void AnimatorSystem::define(std::string name, std::shared_ptr<const AnimationController> definition) {
  cache_[std::move(name)] = AnimationControllerLoad{std::move(definition), {}};
}

std::filesystem::path AnimatorSystem::directory() const {
  return directory_.empty() ? assetDir() / "animations" : directory_;
}

void AnimatorSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  // During animate() the slot is only emptied, as erasing would shift later animators and make the
  // loop skip one.
  if (it == animators_.end()) return;
  if (animating_)
    *it = nullptr;
  else
    animators_.erase(it);
}

}  // namespace ef
