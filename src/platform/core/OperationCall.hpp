#pragma once
// A call of a component operation on another object, bound in the scene:
// the click of a button, the pointer events of an element, a slider's change.
// Components keep one as two settings, an object ("...Target") and a string
// (the operation), and make an OperationCall from them when the call is due.

#include <string>
#include <string_view>

#include "platform/core/ObjectRef.hpp"

namespace ef {

struct OperationCall {
  /// The object whose components receive the call.
  ObjectRef target;
  /// The operation: "name" calls it on every component of the target that has
  /// it; "Class.name" calls it only on the target's components of that class.
  std::string operation;

  /// True when a target or an operation is given (an empty call does nothing, silently).
  bool bound() const { return target.key() != 0 || !operation.empty(); }
  /// What stops the call from working (no target, the target is gone, no
  /// component has the operation), or empty when it can be made.
  std::string problem() const;
  /// Makes the call. Returns false without calling anything when the call is
  /// empty, and logs an error (naming `context`, e.g. "Button on 'Play'") when
  /// it cannot be made.
  bool invoke(std::string_view context = {}) const;
};

}  // namespace ef
