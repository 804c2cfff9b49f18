#pragma once
// A button: a click runs its actions. A click is a pointer that went down on
// the button and came up over the same button while the button is interactable
// (each pointer on its own; see UiSystem.hpp for hit testing). The object needs
// a UiRect; an Image on it usually draws it.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/OperationCall.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

class Button : public Component, public UiPointerTarget {
 public:
  Button() = default;
  /// Copies the settings; actions added from code and held pointers are not copied.
  Button(const Button& other);

  /// Reacts to pointers (setting "interactable", default true). A button that
  /// is not interactable still keeps presses off what lies below it.
  bool interactable = true;
  /// The scene-bound click: the object (setting "onClickTarget") and its
  /// operation (setting "onClick", see OperationCall); both optional.
  ObjectRef onClickTarget;
  std::string onClick;

  /// Adds an action run on every click, after the scene-bound call, in the order added.
  void addOnClick(std::function<void()> action);
  /// Removes every action added from code (the scene-bound call stays).
  void removeAllOnClick();
  /// Runs the click as if a pointer had clicked (nothing when not interactable).
  void click();
  /// The scene-bound click call.
  OperationCall onClickCall() const { return {onClickTarget, onClick}; }
  /// True while some pointer that went down on the button is held.
  bool isPressed() const { return !heldBy_.empty(); }

  void start() override;
  void onDisable() override;

  bool catchesPointers() const override { return true; }
  bool handlesPointers() const override { return true; }
  bool selectable() const override { return interactable; }
  bool yieldsDrags() const override { return true; }
  void pointerDown(const UiPointer& p) override;
  void pointerUp(const UiPointer& p, bool over) override;
  void pointerCancel(const UiPointer& p) override;

 private:
  std::vector<std::function<void()>> actions_;
  std::vector<int> heldBy_;  // ids of the pointers that went down on the button and are held
};

}  // namespace ef
