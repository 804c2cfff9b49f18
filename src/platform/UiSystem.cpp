/*
 * Routes pointer events to the UI and answers where elements are. A screen position is first
 * mapped into the letterboxed canvas; elementAt then finds the topmost element that catches
 * pointers there, and controlFor climbs from it to the nearest object with handlers. A press is
 * kept in presses_ from down to up, so moves and the release go to the control it began on,
 * wherever the pointer is, unless an enclosing element takes the drag over. Handlers are looked up
 * anew for each event, and a press holds its objects by handles that can turn empty in between.
 */
#include "platform/UiSystem.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"
#include "platform/ScrollView.hpp"
#include "platform/UiPointerTarget.hpp"

namespace ef {

EF_REGISTER_SYSTEM(UiSystem, 10);

namespace {

struct Letterbox {
  float scale = 1;
  Vec2 offset;
};

// The smaller ratio makes the whole canvas fit, and the room left over is split evenly between
// both sides. For a canvas of 100 x 50 on a screen of 300 x 100, s = min(3, 2) = 2 and the offset
// is ((300 - 200) * 0.5, 0) = (50, 0).
Letterbox letterbox(Vec2 screen) {
  const float s = std::min(screen.x / canvasSize.x, screen.y / canvasSize.y);
  // The negated test also catches NaN. The default scale of 1 keeps screenToCanvas from dividing
  // by 0.
  if (!(s > 0) || !std::isfinite(s)) return {};   // no usable screen: map one to one
  return {s, {(screen.x - canvasSize.x * s) * 0.5f, (screen.y - canvasSize.y * s) * 0.5f}};
}

// The components of an object that take part in pointer handling now.
std::vector<UiPointerTarget*> targetsOf(const SceneObject& o) {
  std::vector<UiPointerTarget*> out;
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<UiPointerTarget*>(c.get())) out.push_back(t);
  return out;
}

std::vector<UiPointerTarget*> handlersOf(const SceneObject& o) {
  std::vector<UiPointerTarget*> out = targetsOf(o);
  std::erase_if(out, [](UiPointerTarget* t) { return !t->handlesPointers(); });
  return out;
}

bool catchesPointers(const SceneObject& o) {
  for (UiPointerTarget* t : targetsOf(o))
    if (t->catchesPointers()) return true;
  return false;
}

// True when an enclosing scroll view's viewport hides the canvas point.
bool clippedAway(const SceneObject& o, Vec2 canvas) {
  // Starts at the parent, so a scroll view's own object is not clipped by its own viewport.
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    const SceneObject& above = t->object();
    const ScrollView* view = above.getComponent<ScrollView>();
    const UiRect* rect = above.getComponent<UiRect>();
    if (view && rect && view->isActiveAndEnabled() && !rect->containsCanvasPoint(canvas)) return true;
  }
  return false;
}

// Climbs from the hit element, itself included, so that a press on a label inside a button reaches
// the button.
SceneObject* controlFor(SceneObject& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent())
    if (!handlersOf(t->object()).empty()) return &t->object();
  return nullptr;
}

bool isSelectable(const SceneObject& o) {
  for (UiPointerTarget* t : handlersOf(o))
    if (t->selectable()) return true;
  return false;
}

// The element that takes over a drag begun on `control`: the nearest enclosing
// element that takes drags, when every handler of the control yields them.
SceneObject* dragTakerFor(const SceneObject& control) {
  const std::vector<UiPointerTarget*> own = handlersOf(control);
  if (own.empty()) return nullptr;
  // One handler that does not yield is enough to keep the drag with the control.
  for (UiPointerTarget* t : own)
    if (!t->yieldsDrags()) return nullptr;
  for (Transform* t = control.transform().parent(); t; t = t->parent())
    for (UiPointerTarget* h : handlersOf(t->object()))
      if (h->takesDrags()) return &t->object();
  return nullptr;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

// ---- screen and canvas ---------------------------------------------------

float UiSystem::canvasScale() const { return letterbox(engine_.input().screenSize()).scale; }

Rect UiSystem::canvasOnScreen() const {
  const Letterbox l = letterbox(engine_.input().screenSize());
  return {l.offset.x, l.offset.y, canvasSize.x * l.scale, canvasSize.y * l.scale};
}

// Screen y grows downwards and canvas y upwards, hence the flip. With scale 2, offset (50, 0) and
// a canvas height of 50, screen (150, 20) becomes canvas (50, 40).
Vec2 UiSystem::screenToCanvas(Vec2 screen) const {
  const Letterbox l = letterbox(engine_.input().screenSize());
  return {(screen.x - l.offset.x) / l.scale, canvasSize.y - (screen.y - l.offset.y) / l.scale};
}

Vec2 UiSystem::canvasToScreen(Vec2 canvas) const {
  const Letterbox l = letterbox(engine_.input().screenSize());
  return {l.offset.x + canvas.x * l.scale, l.offset.y + (canvasSize.y - canvas.y) * l.scale};
}

// ---- elements ------------------------------------------------------------

std::vector<UiRect*> UiSystem::elementsInDrawOrder() const {
  struct Entry {
    UiRect* rect;
    int order;
  };
  std::vector<Entry> entries;
  auto visit = [&entries](auto& self, const SceneObject& o, int inherited) -> void {
    if (!o.activeInScene()) return;
    UiRect* rect = o.getComponent<UiRect>();
    // Sort orders add up along the parents: 5 on a panel and 2 on its child put the child at 7. A
    // disabled rect is not listed but still passes its order on.
    const int order = inherited + (rect ? rect->sortOrder : 0);
    if (rect && rect->enabled()) entries.push_back({rect, order});
    for (const Transform* child : o.transform().children()) self(self, child->object(), order);
  };
  for (const auto& o : engine_.objects())
    if (!o->transform().parent()) visit(visit, *o, 0);
  // Stable, so equal orders keep the order of the walk: parents before children, earlier siblings
  // before later ones.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<UiRect*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.rect);
  return out;
}

SceneObject* UiSystem::elementAt(Vec2 canvas) const {
  const std::vector<UiRect*> elements = elementsInDrawOrder();
  // Goes from the last drawn to the first, so the element on top wins.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    SceneObject& o = (*it)->object();
    if (catchesPointers(o) && (*it)->containsCanvasPoint(canvas) && !clippedAway(o, canvas)) return &o;
  }
  return nullptr;
}

SceneObject* UiSystem::controlAt(Vec2 canvas) const {
  SceneObject* hit = elementAt(canvas);
  return hit ? controlFor(*hit) : nullptr;
}

bool UiSystem::isOverUi(Vec2 screen) const { return elementAt(screenToCanvas(screen)) != nullptr; }

std::optional<Vec2> UiSystem::locate(std::string_view name) const {
  const std::vector<UiRect*> elements = elementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if ((*it)->object().name() == name) return canvasToScreen((*it)->canvasCenter());
  return std::nullopt;
}

// ---- presses and selection -----------------------------------------------

UiSystem::Press* UiSystem::findPress(int id) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

const UiSystem::Press* UiSystem::findPress(int id) const {
  auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

SceneObject* UiSystem::pressedBy(int id) const {
  const Press* p = findPress(id);
  return p ? p->control.get() : nullptr;
}

// Also true for a press on an element without a control: pointerDown records it all the same.
bool UiSystem::isPressOnUi(int id) const { return findPress(id) != nullptr; }

SceneObject* UiSystem::selected() const {
  // An inactive element is not reported but stays remembered, so it is the selection again once it
  // is active.
  SceneObject* o = selected_.get();
  return o && o->activeInScene() ? o : nullptr;
}

void UiSystem::setSelected(SceneObject* element) { selected_ = ObjectRef(element); }

void UiSystem::input(Engine& engine) {
  // A copy: handlers may feed the input state while the events are handled.
  const std::vector<PointerEvent> events = engine.input().pointerEvents();
  for (const PointerEvent& e : events) {
    switch (e.kind) {
      case PointerEvent::Kind::Down: pointerDown(e.id, e.position); break;
      case PointerEvent::Kind::Move: pointerMove(e.id, e.position); break;
      case PointerEvent::Kind::Up: pointerUp(e.id, e.position); break;
    }
  }
}

void UiSystem::pointerDown(int id, Vec2 screen) {
  const Vec2 canvas = screenToCanvas(screen);
  if (Press* stale = findPress(id)) {
    // A second press of a pointer that never came up: the first one is abandoned.
    const Press old = *stale;
    std::erase_if(presses_, [id](const Press& p) { return p.id == id; });
    if (SceneObject* c = old.control.get())
      for (UiPointerTarget* h : handlersOf(*c)) h->pointerCancel({id, screen, canvas, old.pressCanvas, {}});
  }
  SceneObject* hit = elementAt(canvas);
  SceneObject* control = hit ? controlFor(*hit) : nullptr;
  // Set before the handlers run, so one that calls setSelected has the last word. A press on
  // nothing selectable clears the selection.
  selected_ = control && isSelectable(*control) ? control->ref() : ObjectRef();
  if (!hit) return;   // the press belongs to the game
  presses_.push_back({id, hit->ref(), control ? control->ref() : ObjectRef(), canvas, canvas, false});
  if (!control) return;
  const UiPointer p{id, screen, canvas, canvas, {}};
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerDown(p);
}

void UiSystem::pointerMove(int id, Vec2 screen) {
  Press* press = findPress(id);
  if (!press) return;
  const Vec2 canvas = screenToCanvas(screen);
  // The delta is taken before lastCanvas moves on; after the assignment below it would be zero.
  const UiPointer p{id, screen, canvas, press->pressCanvas, canvas - press->lastCanvas};
  press->lastCanvas = canvas;
  SceneObject* control = press->control.get();
  if (!control) return;
  if (!press->dragging && distance(canvas, press->pressCanvas) >= dragThreshold) {
    press->dragging = true;
    // Asked once per press, when the threshold is first reached. The new control is stored before
    // the handlers run: the old one is told to cancel, the new one gets a down with the original
    // press position, then the drag below.
    if (SceneObject* taker = dragTakerFor(*control)) {
      press->control = taker->ref();
      for (UiPointerTarget* h : handlersOf(*control)) h->pointerCancel(p);
      control = taker;
      for (UiPointerTarget* h : handlersOf(*control)) h->pointerDown(p);
    }
  }
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerDrag(p);
}

void UiSystem::pointerUp(int id, Vec2 screen) {
  const Press* found = findPress(id);
  if (!found) return;
  const Press press = *found;
  // The press is gone before the handlers run, so pressedBy(id) answers null inside them.
  std::erase_if(presses_, [id](const Press& p) { return p.id == id; });
  SceneObject* control = press.control.get();
  if (!control) return;
  const Vec2 canvas = screenToCanvas(screen);
  const UiPointer p{id, screen, canvas, press.pressCanvas, canvas - press.lastCanvas};
  SceneObject* hit = elementAt(canvas);
  // A release on a label inside the pressed button still counts as over it, since controlFor
  // climbs to the same object.
  const bool over = hit && controlFor(*hit) == control;
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerUp(p, over);
}

}  // namespace ef
