/*
 * Checks and carries out a call bound as a target handle and an operation string. invoke() drops
 * an empty call silently, asks problem() for an obstacle and logs it if there is one, and
 * otherwise splits the string and calls the matching components. Because problem() has already
 * tested the target, invoke() uses the handle without a null check.
 */
#include "platform/core/OperationCall.hpp"

#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {
namespace {

struct Parts {
  std::string_view className;  // empty: every component
  std::string_view name;
};

// Cuts at the last dot: "A.b.c" gives class "A.b" and name "c", while "open" and ".open" both
// leave the class empty. The views point into the caller's string, which must outlive them.
Parts split(std::string_view operation) {
  const std::size_t dot = operation.rfind('.');
  if (dot == std::string_view::npos) return {{}, operation};
  return {operation.substr(0, dot), operation.substr(dot + 1)};
}

bool isOfClass(const Component& c, std::string_view className) {
  const ComponentClass* cls = c.componentClass();
  return cls && cls->name == className;
}

}  // namespace

std::string OperationCall::problem() const {
  const std::string op = operation.empty() ? std::string("(none)") : "'" + operation + "'";
  // Key 0 is the empty handle. A handle to a destroyed object keeps its nonzero key, so it passes
  // here and is caught by the null test below.
  if (target.key() == 0) return "operation " + op + " has no target object";
  SceneObject* o = target.get();
  if (!o) return "the target object of operation " + op + " is gone";
  if (operation.empty()) return "no operation is given for target '" + o->name() + "'";
  const Parts parts = split(operation);
  if (parts.name.empty()) return "operation " + op + " names no operation after the class";
  if (parts.className.empty()) {
    for (const auto& c : o->components())
      if (const ComponentClass* cls = c->componentClass(); cls && cls->findOperation(parts.name)) return {};
    return "no component of '" + o->name() + "' has operation " + op;
  }
  // The registry is asked before the target's components, so that an unknown class, a missing
  // operation and a missing component each get their own message.
  const ComponentClass* cls = ComponentRegistry::instance().find(parts.className);
  if (!cls) return "operation " + op + " names the unknown component class '" + std::string(parts.className) + "'";
  if (!cls->findOperation(parts.name))
    return cls->name + " has no operation '" + std::string(parts.name) + "' (operation " + op + ")";
  for (const auto& c : o->components())
    if (isOfClass(*c, parts.className)) return {};
  return "'" + o->name() + "' has no " + cls->name + " component (operation " + op + ")";
}

bool OperationCall::invoke(std::string_view context) const {
  if (!bound()) return false;
  if (std::string why = problem(); !why.empty()) {
    Log::error(context.empty() ? why : std::string(context) + ": " + why);
    return false;
  }
  SceneObject* o = target.get();
  const Parts parts = split(operation);
  if (parts.className.empty()) return o->sendOperation(parts.name);
  // Snapshot: an operation may add components to the object.
  std::vector<Component*> list;
  for (const auto& c : o->components())
    if (isOfClass(*c, parts.className)) list.push_back(c.get());
  // problem() has found at least one component of this class, so the list is not empty here.
  for (Component* c : list) c->callOperation(parts.name);
  return true;
}

}  // namespace ef
