/*
 * Turns pointer presses and releases into clicks. pointerDown records the pointer's id, pointerUp
 * removes it and calls click() if the release is over the button, and click() runs the scene-bound
 * call before the actions added from code. A release whose id is not recorded does nothing.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(Button) {
  c.setting("interactable", &Button::interactable, Need::Optional);
  c.setting("onClickTarget", &Button::onClickTarget, Need::Optional);
  c.setting("onClick", &Button::onClick, Need::Optional);
  c.operation("click", &Button::click);
}

Button::Button(const Button& other)
    : Component(other),
      UiPointerTarget(other),
      interactable(other.interactable),
      onClickTarget(other.onClickTarget),
      onClick(other.onClick) {}

void Button::addOnClick(std::function<void()> action) {
  // An empty std::function is dropped, since calling it in click() would throw
  // std::bad_function_call.
  if (action) actions_.push_back(std::move(action));
}

void Button::removeAllOnClick() { actions_.clear(); }

void Button::start() {
  // Report a bad binding when the scene starts rather than at the first click.
  if (const OperationCall call = onClickCall(); call.bound())
    if (std::string why = call.problem(); !why.empty())
      Log::error("Button on '" + object().name() + "': onClick: " + why);
}

void Button::click() {
  if (!interactable) return;
  onClickCall().invoke("Button on '" + object().name() + "'");
  // A copy: an action may add or remove actions.
  const std::vector<std::function<void()>> actions = actions_;
  for (const auto& action : actions) action();
}

// Forgets presses begun before disabling, so their release after enabling again is no click.
void Button::onDisable() { heldBy_.clear(); }

void Button::pointerDown(const UiPointer& p) {
  if (interactable && std::find(heldBy_.begin(), heldBy_.end(), p.id) == heldBy_.end()) heldBy_.push_back(p.id);
}

void Button::pointerUp(const UiPointer& p, bool over) {
  auto it = std::find(heldBy_.begin(), heldBy_.end(), p.id);
  if (it == heldBy_.end()) return;
  // Erased before click(), so isPressed() no longer counts this pointer while the actions run.
  heldBy_.erase(it);
  if (over && isActiveAndEnabled()) click();
}

void Button::pointerCancel(const UiPointer& p) { std::erase(heldBy_, p.id); }

}  // namespace ef
