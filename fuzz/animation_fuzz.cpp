// Fuzz target: an animation controller read from its file and run on an
// animator: every parameter switched, every state played, the clock moved on.
// A bad file must be refused with messages; a good one must run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/animation/AnimationController.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace {

void run(const std::shared_ptr<const ef::AnimationController>& controller) {
  ef::Engine engine;
  engine.scenes().addScene("FuzzScene", [](ef::Engine&) { return true; });
  if (!engine.start("FuzzScene")) return;
  ef::SceneObject& object = engine.createObject("Animated");
  ef::Animator& animator = object.addComponent<ef::Animator>();
  animator.useController(controller);
  engine.frame(1.0 / 60);
  for (const ef::AnimationParameter& parameter : controller->parameters) {
    animator.setBool(parameter.name, !animator.getBool(parameter.name));
    engine.frame(1.0 / 60);
  }
  for (const ef::AnimationState& state : controller->states) {
    animator.play(state.name);
    engine.frame(1.0 / 60);
    animator.advance(0.5);
    animator.currentSprite();
    animator.normalizedTime();
  }
  animator.advance(10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ef::AnimationControllerLoad load = ef::parseAnimationController(text, "fuzz.json", "fuzz");
  if (load) run(load.controller);
  return 0;
}
