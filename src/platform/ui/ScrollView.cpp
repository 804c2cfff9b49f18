/*
 * Maps a normalised scroll position to the place of a content element behind a viewport, and
 * pointer drags back to such a position. The two position fields are the source of truth:
 * placeContent derives the content's transform from them at start, after a scroll or resize, and
 * in each lateUpdate. pointerDown records where a drag began, pointerDrag works out a new position
 * from that start and scrollRange, and setScrollPosition limits it, places the content and
 * notifies. dragId_ ties these steps to one pointer, with -1 for no drag.
 */
#include "platform/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(ScrollView) {
  c.setting("content", &ScrollView::content, Need::Optional);
  c.setting("horizontal", &ScrollView::horizontal, Need::Optional);
  c.setting("vertical", &ScrollView::vertical, Need::Optional);
  c.setting("horizontalPosition", &ScrollView::horizontalPosition, Need::Optional, SettingRange::between(0, 1));
  c.setting("verticalPosition", &ScrollView::verticalPosition, Need::Optional, SettingRange::between(0, 1));
}

namespace {

// NaN and infinities become 0; std::clamp alone would pass NaN on into the content's transform.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      UiPointerTarget(other),
      content(other.content),
      horizontal(other.horizontal),
      vertical(other.vertical),
      horizontalPosition(other.horizontalPosition),
      verticalPosition(other.verticalPosition) {}

void ScrollView::onCreate() {
  const Vec2 p{unit(horizontalPosition), unit(verticalPosition)};
  // Compared before the fields are overwritten, so the message shows the configured values.
  if (p != scrollPosition())
    Log::error("ScrollView on '" + object().name() + "': scroll position (" + std::to_string(horizontalPosition) +
               ", " + std::to_string(verticalPosition) + ") is outside 0 to 1; it is kept within");
  horizontalPosition = p.x;
  verticalPosition = p.y;
}

void ScrollView::start() {
  if (!object().getComponent<UiRect>())
    Log::error("ScrollView on '" + object().name() + "' has no UiRect for its viewport");
  const SceneObject* c = contentObject();
  if (!c || !c->getComponent<UiRect>())
    Log::error("ScrollView on '" + object().name() + "' has no content element with a UiRect");
  placeContent();
}

void ScrollView::lateUpdate() { placeContent(); }

// A leftover id would make pointerDown refuse new drags if the old pointer's up never arrived.
void ScrollView::onDisable() { dragId_ = -1; }

SceneObject* ScrollView::contentObject() const {
  // A set key decides alone: if it yields null, the children are not searched as a fallback.
  if (content.key() != 0) return content.get();
  for (Transform* child : transform().children())
    if (child->object().getComponent<UiRect>()) return &child->object();
  return nullptr;
}

Vec2 ScrollView::contentSize() const {
  const SceneObject* c = contentObject();
  const UiRect* r = c ? c->getComponent<UiRect>() : nullptr;
  return r ? r->size : Vec2{};
}

void ScrollView::setContentSize(Vec2 size) {
  SceneObject* c = contentObject();
  UiRect* r = c ? c->getComponent<UiRect>() : nullptr;
  if (!r) return;
  // Negative sizes become 0, and so does NaN, because std::max returns its first argument when the
  // comparison fails.
  r->size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  placeContent();
}

Rect ScrollView::viewportRect() const {
  const UiRect* r = object().getComponent<UiRect>();
  return r ? r->canvasRect() : Rect{};
}

Vec2 ScrollView::contentExtent() const {
  const SceneObject* c = contentObject();
  if (!c) return {};
  const Vec2 own = transform().lossyScale(), theirs = c->transform().lossyScale();
  const Vec2 size = contentSize();
  // Dividing the two world scales brings the size into the view's units: a width of 100 at scale 3
  // inside a view at scale 1.5 counts as 200. The absolute value keeps mirrored content positive,
  // and a view scale of 0 gives 0 instead of a division by zero.
  return {own.x != 0 ? size.x * std::abs(theirs.x / own.x) : 0, own.y != 0 ? size.y * std::abs(theirs.y / own.y) : 0};
}

Vec2 ScrollView::scrollRange() const {
  const UiRect* r = object().getComponent<UiRect>();
  if (!r) return {};
  const Vec2 extent = contentExtent();
  // Content smaller than the viewport would give a negative range; with 0, pointerDrag leaves that
  // axis alone.
  return {std::max(0.0f, extent.x - r->size.x), std::max(0.0f, extent.y - r->size.y)};
}

void ScrollView::placeContent() {
  SceneObject* c = contentObject();
  const UiRect* r = object().getComponent<UiRect>();
  if (!c || !r || !c->getComponent<UiRect>()) return;
  // In the view's own space, the content's centre lies at (extent - viewport) * (0.5 - position):
  // position 0 lines up the left (bottom) edges, position 1 the right (top) edges.
  const Vec2 extent = contentExtent();
  const Vec3 now = transform().inverseTransformPoint(c->transform().position());
  Vec3 want = now;
  // With extent 300 and viewport 100, position 0 puts the centre at 100 (edges -50 and 250) and
  // position 1 at -100 (edges -250 and 50). The difference may be negative here, unlike in
  // scrollRange: content of 60 at position 0 gets centre -20, so its left edge still meets the
  // viewport's at -50. An axis that does not scroll keeps its current coordinate.
  if (horizontal) want.x = (extent.x - r->size.x) * (0.5f - horizontalPosition);
  if (vertical) want.y = (extent.y - r->size.y) * (0.5f - verticalPosition);
  // This runs every frame, so rounding left over from converting between spaces must not cause a
  // new write each time.
  if (std::abs(want.x - now.x) > 1e-3f || std::abs(want.y - now.y) > 1e-3f)
    c->transform().setPosition(transform().transformPoint(want));
}

void ScrollView::setScrollPosition(Vec2 normalised) {
  const Vec2 p{unit(normalised.x), unit(normalised.y)};
  // A drag pushed beyond an end keeps giving the same limited position, so it neither places the
  // content nor notifies again.
  if (p == scrollPosition()) return;
  horizontalPosition = p.x;
  verticalPosition = p.y;
  placeContent();
  // Copied so that an action can call addOnScroll or removeAllOnScroll without breaking the loop.
  const std::vector<std::function<void(Vec2)>> actions = actions_;
  for (const auto& action : actions) action(p);
}

void ScrollView::addOnScroll(std::function<void(Vec2)> action) {
  if (action) actions_.push_back(std::move(action));
}

void ScrollView::removeAllOnScroll() { actions_.clear(); }

void ScrollView::pointerDown(const UiPointer& p) {
  if (isDragging()) return;  // one pointer drags at a time
  dragId_ = p.id;
  dragStartPosition_ = scrollPosition();
  // From where the pointer went down, so that a drag passed on by a button loses no movement.
  dragStartLocal_ = transform().inverseTransformPoint({p.pressCanvas.x, p.pressCanvas.y, 0}).xy();
}

void ScrollView::pointerDrag(const UiPointer& p) {
  if (p.id != dragId_) return;
  // This is the whole movement since the press, not the step since the last event, so rounding
  // does not add up over a long drag.
  const Vec2 moved = transform().inverseTransformPoint({p.canvas.x, p.canvas.y, 0}).xy() - dragStartLocal_;
  const Vec2 range = scrollRange();
  Vec2 next = dragStartPosition_;
  // The content follows the pointer: moving right shows more of the left, moving up more of the bottom.
  if (horizontal && range.x > 0) next.x = dragStartPosition_.x - moved.x / range.x;
  // With a range of 200, moving up 50 from position 0.5 gives 0.5 - 50 / 200 = 0.25. A pointer
  // that overshot an end has to come back by the excess before the content moves again.
  if (vertical && range.y > 0) next.y = dragStartPosition_.y - moved.y / range.y;
  setScrollPosition(next);
}

void ScrollView::pointerUp(const UiPointer& p, bool) {
  if (p.id == dragId_) dragId_ = -1;
}

void ScrollView::pointerCancel(const UiPointer& p) {
  if (p.id == dragId_) dragId_ = -1;
}

}  // namespace ef
