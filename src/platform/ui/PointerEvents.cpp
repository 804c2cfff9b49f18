/*
 * Turns pointer calls into paired down and up events for one element. The shared state is heldBy_:
 * pointerDown enters the pointer's id and runs the down handlers, and pointerUp does its work only
 * for an id still entered. pointerCancel and onDisable take ids out without running a handler, so
 * an up that arrives later is ignored.
 */
#include "platform/ui/PointerEvents.hpp"

#include <algorithm>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(PointerEvents) {
  c.setting("downTarget", &PointerEvents::downTarget, Need::Optional);
  c.setting("onPointerDown", &PointerEvents::onPointerDown, Need::Optional);
  c.setting("upTarget", &PointerEvents::upTarget, Need::Optional);
  c.setting("onPointerUp", &PointerEvents::onPointerUp, Need::Optional);
}

// Members left out of this list start empty, so a new setting field must be added here or copies
// lose it.
PointerEvents::PointerEvents(const PointerEvents& other)
    : Component(other),
      UiPointerTarget(other),
      downTarget(other.downTarget),
      onPointerDown(other.onPointerDown),
      upTarget(other.upTarget),
      onPointerUp(other.onPointerUp) {}

void PointerEvents::addOnPointerDown(Action action) {
  // Invoking an empty std::function throws, so empty ones are never stored.
  if (action) downActions_.push_back(std::move(action));
}

void PointerEvents::addOnPointerUp(Action action) {
  if (action) upActions_.push_back(std::move(action));
}

void PointerEvents::removeAllActions() {
  downActions_.clear();
  upActions_.clear();
}

bool PointerEvents::isHeldBy(int id) const { return std::find(heldBy_.begin(), heldBy_.end(), id) != heldBy_.end(); }

void PointerEvents::start() {
  const std::string where = "PointerEvents on '" + object().name() + "': ";
  for (const auto& [name, call] : {std::pair{"onPointerDown", OperationCall{downTarget, onPointerDown}},
                                   std::pair{"onPointerUp", OperationCall{upTarget, onPointerUp}}})
    if (call.bound())
      if (std::string why = call.problem(); !why.empty()) Log::error(where + name + ": " + why);
}

void PointerEvents::onDisable() { heldBy_.clear(); }

void PointerEvents::pointerDown(const UiPointer& p) {
  if (isHeldBy(p.id)) return;
  // Entered before the handlers run, so they already see isHeldBy(p.id) as true.
  heldBy_.push_back(p.id);
  OperationCall{downTarget, onPointerDown}.invoke("PointerEvents on '" + object().name() + "'");
  // The loop runs over a copy because an action may add or remove actions, which would invalidate
  // iterators into downActions_.
  const std::vector<Action> actions = downActions_;
  for (const auto& action : actions) action(p);
}

void PointerEvents::pointerUp(const UiPointer& p, bool) {
  if (!isHeldBy(p.id)) return;
  // Removed first, so handlers see this pointer as released; isHeld() stays true if a second
  // pointer is still down.
  std::erase(heldBy_, p.id);
  OperationCall{upTarget, onPointerUp}.invoke("PointerEvents on '" + object().name() + "'");
  const std::vector<Action> actions = upActions_;
  for (const auto& action : actions) action(p);
}

void PointerEvents::pointerCancel(const UiPointer& p) { std::erase(heldBy_, p.id); }

}  // namespace ef
