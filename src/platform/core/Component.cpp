/*
 * Keeps a component's switch and hands its routines, delayed calls and named operations to the
 * engine's scheduler and the component registry. Whatever uses engine() needs the component
 * attached to an object, since the engine is reached through transform_.
 */
#include "platform/core/Component.hpp"

#include <typeindex>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

// The other fields take their defaults, so a copy is unattached and not yet started.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

Component::~Component() = default;

Engine& Component::engine() const { return object().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && transform_ && object().activeInScene(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Updated before the engine is told; a component that has not started stays out of the frame
  // loop even when switched on.
  live_ = started_ && on && transform_ && object().activeInScene();
  if (!transform_ || !object().activeInScene()) return;
  if (on)
    engine().activateComponent(*this);
  else
    engine().deactivateComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return engine().scheduler().start(*this, std::move(routine), engine().time());
}

void Component::stopRoutine(RoutineHandle handle) { engine().scheduler().stop(handle); }

void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }

void Component::callLater(std::string_view name, float seconds) {
  // The scheduler gets a due time, not a delay: 0.5 s asked for at 12 s is due at 12.5 s.
  engine().scheduler().callLater(*this, std::string(name), engine().time().time() + seconds);
}

void Component::cancelCalls(std::string_view name) { engine().scheduler().cancel(*this, name); }

bool Component::isCallPending(std::string_view name) const { return engine().scheduler().isPending(*this, name); }

const ComponentClass* Component::componentClass() const {
  // typeid of *this gives the class of the actual object, not Component.
  return ComponentRegistry::instance().find(std::type_index(typeid(*this)));
}

bool Component::callOperation(std::string_view name) {
  const ComponentClass* cls = componentClass();
  const auto* op = cls ? cls->findOperation(name) : nullptr;
  if (!op) {
    Log::error((cls ? cls->name : std::string(typeid(*this).name())) + " has no operation '" + std::string(name) +
               "' (on object '" + object().name() + "')");
    return false;
  }
  (*op)(*this);
  return true;
}

}  // namespace ef
