#pragma once
// A scroll view: its own UiRect is the viewport, and a content element (a
// child, usually larger) moves behind it. The scroll position is normalised
// per axis: horizontally 0 shows the content's left edge, 1 its right edge;
// vertically 0 shows its bottom, 1 its top. A pointer dragged on the view (or
// on a button inside it, once it moved further than UiSystem::dragThreshold)
// moves the content with it, within its bounds. The view owns the content's
// position: it places the content every frame from the scroll position.
// Elements of the content outside the viewport take no pointers, and the front
// end draws only what lies inside the viewport.

#include <functional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/ui/UiPointerTarget.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {

class SceneObject;

class ScrollView : public Component, public UiPointerTarget {
 public:
  ScrollView() = default;
  /// Copies the settings; scroll actions added from code and the drag are not copied.
  ScrollView(const ScrollView& other);

  /// The content element (setting "content", optional): by default the first child with a UiRect.
  ObjectRef content;
  /// The axes that scroll (settings "horizontal" and "vertical", default true).
  bool horizontal = true;
  bool vertical = true;
  /// The scroll position, 0 to 1 (settings "horizontalPosition", default 0,
  /// and "verticalPosition", default 1: the top-left of the content). Change it with setScrollPosition.
  float horizontalPosition = 0;
  float verticalPosition = 1;

  /// The scroll position (horizontal, vertical), each 0 to 1.
  Vec2 scrollPosition() const { return {horizontalPosition, verticalPosition}; }
  /// Sets the scroll position (kept within 0 to 1), places the content and runs the scroll actions on a change.
  void setScrollPosition(Vec2 normalised);
  /// The content object, or null when there is none.
  SceneObject* contentObject() const;
  /// Size of the content's UiRect, canvas pixels before scaling (zero without content).
  Vec2 contentSize() const;
  /// Resizes the content's UiRect (canvas pixels) and places it again.
  void setContentSize(Vec2 size);
  /// The viewport on the canvas, canvas pixels.
  Rect viewportRect() const;
  /// How far the content can move per axis, in the view's own units (0 when it fits).
  Vec2 scrollRange() const;
  /// Adds an action run with the new scroll position on every change.
  void addOnScroll(std::function<void(Vec2)> action);
  void removeAllOnScroll();
  /// True while a pointer drags the view.
  bool isDragging() const { return dragId_ >= 0; }
  /// Puts the content where the scroll position says.
  void placeContent();

  void onCreate() override;
  void start() override;
  void lateUpdate() override;
  void onDisable() override;

  bool catchesPointers() const override { return true; }
  bool handlesPointers() const override { return true; }
  bool selectable() const override { return true; }
  bool takesDrags() const override { return true; }
  void pointerDown(const UiPointer& p) override;
  void pointerDrag(const UiPointer& p) override;
  void pointerUp(const UiPointer& p, bool over) override;
  void pointerCancel(const UiPointer& p) override;

 private:
  Vec2 contentExtent() const;  // content size in the view's own units

  std::vector<std::function<void(Vec2)>> actions_;
  int dragId_ = -1;
  Vec2 dragStartPosition_;
  Vec2 dragStartLocal_;
};

}  // namespace ef
