#pragma once
// Pointer-down and pointer-up events of a UI element, for controls that act
// while held (the on-screen movement buttons). Each pointer on its own: a down
// comes when a pointer goes down on the element, and that pointer's up comes
// once when it goes up, wherever it is then. Hiding or disabling the element
// forgets the held pointers without up events (isHeld() turns false).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/OperationCall.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

class PointerEvents : public Component, public UiPointerTarget {
 public:
  PointerEvents() = default;
  /// Copies the settings; actions added from code and held pointers are not copied.
  PointerEvents(const PointerEvents& other);

  /// Scene-bound calls (settings "downTarget", "onPointerDown", "upTarget", "onPointerUp"; optional).
  ObjectRef downTarget;
  std::string onPointerDown;
  ObjectRef upTarget;
  std::string onPointerUp;

  /// Adds an action run on every pointer-down, after the scene-bound call.
  void addOnPointerDown(std::function<void(const UiPointer&)> action);
  /// Adds an action run on every pointer-up, after the scene-bound call.
  void addOnPointerUp(std::function<void(const UiPointer&)> action);
  /// Removes every action added from code.
  void removeAllActions();
  /// True while any pointer that went down on the element is held.
  bool isHeld() const { return !heldBy_.empty(); }
  /// True while pointer `id` went down on the element and is held.
  bool isHeldBy(int id) const;
  /// Number of pointers held on the element.
  int heldCount() const { return static_cast<int>(heldBy_.size()); }

  void start() override;
  void onDisable() override;

  bool catchesPointers() const override { return true; }
  bool handlesPointers() const override { return true; }
  bool selectable() const override { return true; }
  void pointerDown(const UiPointer& p) override;
  void pointerUp(const UiPointer& p, bool over) override;
  void pointerCancel(const UiPointer& p) override;

 private:
  using Action = std::function<void(const UiPointer&)>;
  std::vector<Action> downActions_;
  std::vector<Action> upActions_;
  std::vector<int> heldBy_;
};

}  // namespace ef
