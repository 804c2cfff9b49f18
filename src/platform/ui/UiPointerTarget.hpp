#pragma once
// What the user-interface system asks of the components of an element when a
// pointer comes: whether they catch pointers (hit testing) and how they react.
// Button, Slider, ScrollView and PointerEvents react; Image and Text only
// catch (so that a panel behind the controls keeps presses off what lies
// below it, and an icon on a button lets the press through to the button).

#include "platform/core/Vec.hpp"

namespace ef {

/// One pointer (the mouse or a finger) as the user interface hands it over.
struct UiPointer {
  int id = 0;        ///< pointer id (0 is the mouse, others fingers)
  Vec2 screen;       ///< screen pixels, y down
  Vec2 canvas;       ///< canvas pixels, y up
  Vec2 pressCanvas;  ///< where this pointer went down, canvas pixels
  Vec2 delta;        ///< movement since this pointer's previous event, canvas pixels
};

/// Implemented by components that take part in pointer handling. Only
/// components that are enabled and on active objects are asked.
class UiPointerTarget {
 public:
  virtual ~UiPointerTarget() = default;

  /// True when this component makes its element catch pointers in hit tests.
  virtual bool catchesPointers() const = 0;
  /// True when it reacts to pointers; a pointer that lands on an element with
  /// no reacting component goes to the nearest enclosing element that has one.
  virtual bool handlesPointers() const { return false; }
  /// True when a press on it makes its element the selected one.
  virtual bool selectable() const { return false; }
  /// True when it takes over a drag that began on a control inside it (scroll views).
  virtual bool takesDrags() const { return false; }
  /// True when a drag that begins on it may pass to an enclosing element that takes drags (buttons).
  virtual bool yieldsDrags() const { return false; }

  /// A pointer went down on the element (or a drag passed to it).
  virtual void pointerDown(const UiPointer&) {}
  /// A pointer that went down on the element moved, wherever it is now.
  virtual void pointerDrag(const UiPointer&) {}
  /// The pointer that went down on the element went up; `over` tells whether it
  /// is over the element then. Comes once per press.
  virtual void pointerUp(const UiPointer&, bool /*over*/) {}
  /// The press passed to another element (a drag taken by a scroll view); no up follows.
  virtual void pointerCancel(const UiPointer&) {}
};

}  // namespace ef
