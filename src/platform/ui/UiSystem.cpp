/*
 * Routes pointer events to controls and lets keys press buttons through the same handler calls. A
 * pointer event is mapped to the canvas, hit-tested against the elements from front to back, and
 * led up the tree to an object with handlers; the press recorded on the way down decides who gets
 * the later moves and the release. After the pointers, input() compares a compact reading of the
 * UI state with the previous one and runs navigate() only when that reading, a key, an event or
 * setFocused() calls for it. The cached object lists behind both paths are refreshed on demand by
 * refreshLists(), so code that reads them must call it first.
 */
#include "platform/ui/UiSystem.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <typeinfo>

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

EF_REGISTER_SYSTEM(UiSystem, 10);

namespace {

struct Letterbox {
  float scale = 1;
  Vec2 offset;
};

// The smaller ratio wins so that the whole canvas fits, and the rest is split evenly into bars. A
// 1280 x 800 screen gives min(0.667, 0.741) = 0.667, a canvas of 1280 x 720 on the screen and an
// offset of (0, 40).
Letterbox letterbox(Vec2 screen) {
  const float s = std::min(screen.x / canvasSize.x, screen.y / canvasSize.y);
  // Written as !(s > 0) so that NaN is caught too. The default scale of 1 keeps the division in
  // screenToCanvas() away from zero.
  if (!(s > 0) || !std::isfinite(s)) return {};  // no usable screen: map one to one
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

// A key that moves, shows or presses the focus went down in this frame.
bool focusKeyDown(const Input& in) {
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::Return, Key::Space, Key::Escape})
    if (in.keyDown(k)) return true;
  return false;
}

bool catchesPointers(const SceneObject& o) {
  for (UiPointerTarget* t : targetsOf(o))
    if (t->catchesPointers()) return true;
  return false;
}

// True when an enclosing scroll view's viewport hides the canvas point.
bool clippedAway(const SceneObject& o, Vec2 canvas) {
  // The climb starts at the parent, so a scroll view does not clip its own element. With nested
  // views the point must lie in each enabled one, or the element is hidden there.
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    const SceneObject& above = t->object();
    const ScrollView* view = above.getComponent<ScrollView>();
    const UiRect* rect = above.getComponent<UiRect>();
    if (view && rect && view->isActiveAndEnabled() && !rect->containsCanvasPoint(canvas)) return true;
  }
  return false;
}

// The hit object itself is tried first, then its ancestors, so an icon without handlers leads to
// the button around it. Null means that the element catches the pointer but nothing reacts to it.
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
  // Without this test a control with no handlers would pass the loop below and give its drag away.
  if (own.empty()) return nullptr;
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

// On a 1280 x 800 screen (scale 0.667, offset (0, 40)) the screen point (640, 40) becomes (960,
// 1080), the middle of the canvas' top edge. Points on the bars map to coordinates outside the
// canvas. canvasToScreen() is the exact inverse and has to change together with this.
Vec2 UiSystem::screenToCanvas(Vec2 screen) const {
  const Letterbox l = letterbox(engine_.input().screenSize());
  return {(screen.x - l.offset.x) / l.scale, canvasSize.y - (screen.y - l.offset.y) / l.scale};
}

Vec2 UiSystem::canvasToScreen(Vec2 canvas) const {
  const Letterbox l = letterbox(engine_.input().screenSize());
  return {l.offset.x + canvas.x * l.scale, l.offset.y + (canvasSize.y - canvas.y) * l.scale};
}

// ---- elements ------------------------------------------------------------

bool UiSystem::treesAsListed() const {
  // Walks the trees in the same order as the watch lambda of refreshLists() and compares object
  // addresses with the list, stopping at the first difference.
  std::size_t next = 0;
  auto same = [this, &next](auto& self, const SceneObject& o) -> bool {
    if (next >= watched_.size() || watched_[next].object != &o) return false;
    const std::size_t at = next++;
    for (const Transform* child : o.transform().children())
      if (!self(self, child->object())) return false;
    // The order alone does not prove the shape. If A holds B and B holds C, moving C to be B's
    // next sibling still gives A, B, C, but B's subtree now ends at 2 instead of the listed 3.
    return watched_[at].subtreeEnd == next;
  };
  // A listed root that has gained a parent is no longer a root, even when everything below it is
  // unchanged.
  for (const SceneObject* root : uiRoots_)
    if (root->transform().parent() || !same(same, *root)) return false;
  return next == watched_.size();
}

// The class of a component never changes, so the four casts run once per class and later calls
// cost one map lookup. A new trait needs its bit in ClassTrait and its cast here.
unsigned UiSystem::traitsOf(const Component& c) const {
  const std::type_info* type = &typeid(c);
  if (auto it = classTraits_.find(type); it != classTraits_.end()) return it->second;
  const unsigned traits = (dynamic_cast<const UiRect*>(&c) ? RectClass : 0u) |
                          (dynamic_cast<const Button*>(&c) ? ButtonClass : 0u) |
                          (dynamic_cast<const UiPointerTarget*>(&c) ? TargetClass : 0u) |
                          (dynamic_cast<const KeySteered*>(&c) ? KeySteeredClass : 0u);
  classTraits_.emplace(type, traits);
  return traits;
}

void UiSystem::refreshLists() const {
  if (listsVersion_ == engine_.structureVersion()) return;
  // Stored before the trees are compared, so that a move outside the user interface costs one
  // comparison and not one in each later call.
  listsVersion_ = engine_.structureVersion();
  // Only re-parented: the lists hold while the trees of the user interface are
  // as listed (an object that moved into, out of or within one changes them).
  if (contentsVersion_ == engine_.contentsVersion() && treesAsListed()) return;
  contentsVersion_ = engine_.contentsVersion();
  ++listsDrawn_;
  uiRoots_.clear();
  keySteered_.clear();
  std::vector<const SceneObject*> marked;
  for (const auto& o : engine_.objects()) {
    bool element = false;
    for (const auto& c : o->components()) {
      const unsigned traits = traitsOf(*c);
      if (traits & KeySteeredClass) keySteered_.push_back(c.get());
      if (traits & RectClass) element = true;
    }
    if (!element) continue;
    const Transform* root = &o->transform();
    while (root->parent()) root = root->parent();
    // A root is pushed once for each element in its tree. The duplicates do no harm, since the
    // list is only searched.
    marked.push_back(&root->object());
  }
  std::sort(marked.begin(), marked.end());
  // The marked roots are sorted by address for the search, so a second pass over the objects is
  // needed to collect them in scene order, on which the drawing order rests.
  for (const auto& o : engine_.objects())
    if (!o->transform().parent() && std::binary_search(marked.begin(), marked.end(), o.get()))
      uiRoots_.push_back(o.get());
  watched_.clear();
  watchedTargets_.clear();
  auto watch = [this](auto& self, const SceneObject& o) -> void {
    // An index and not a reference, because the recursive calls append to watched_ and may move
    // its storage.
    const std::size_t at = watched_.size();
    const std::size_t targetsBegin = watchedTargets_.size();
    const UiRect* rect = nullptr;
    const Button* button = nullptr;
    for (const auto& c : o.components()) {
      // Cast only what the class is known to be: few components of a scene are these.
      const unsigned traits = traitsOf(*c);
      if (traits & TargetClass) watchedTargets_.push_back({c.get(), dynamic_cast<const UiPointerTarget*>(c.get())});
      if ((traits & RectClass) && !rect) rect = dynamic_cast<const UiRect*>(c.get());
      if ((traits & ButtonClass) && !button) button = dynamic_cast<const Button*>(c.get());
    }
    // Pushed after the object's own targets and before its children, so that its targets form one
    // unbroken range. subtreeEnd stays 0 until the children have been listed.
    watched_.push_back({&o, 0, rect, button, targetsBegin, watchedTargets_.size()});
    for (const Transform* child : o.transform().children()) self(self, child->object());
    watched_[at].subtreeEnd = watched_.size();
  };
  for (const SceneObject* root : uiRoots_) watch(watch, *root);
  // Has to cover every word that focusInputsChanged() writes: two for listsDrawn_, one per
  // KeySteered component and per target, and for each object one for its activity, five for a
  // UiRect and one for a Button. A single object with a UiRect, a Button and one target needs 2 +
  // 1 + 1 + 5 + 1 = 10.
  readingSize_ = 2 + keySteered_.size() + watchedTargets_.size();
  for (const Watched& w : watched_) readingSize_ += 1 + (w.rect ? 5 : 0) + (w.button ? 1 : 0);
}

bool UiSystem::focusInputsChanged() {
  refreshLists();
  // Written in place: a buffer as long as a reading of these lists can be.
  std::vector<std::uint32_t>& now = focusInputsNext_;
  if (now.size() < readingSize_) now.resize(readingSize_);
  // The writes below go through this pointer without a bounds check, so a new value in the reading
  // must also be added to readingSize_.
  std::uint32_t* out = now.data();
  // Lists drawn again may hold other objects in the same shape.
  *out++ = std::uint32_t(listsDrawn_);
  *out++ = std::uint32_t(listsDrawn_ >> 32);
  for (const Component* c : keySteered_) *out++ = c->isActiveAndEnabled();
  for (std::size_t i = 0; i < watched_.size();) {
    const Watched& w = watched_[i];
    // Nothing below an object that is not in the scene counts, whatever it holds.
    if (!w.object->activeInScene()) {
      *out++ = 0;
      i = w.subtreeEnd;
      continue;
    }
    *out++ = 1;
    if (const UiRect* r = w.rect) {
      // The change count follows every move, turn and scaling of the element or of an object above it.
      *out++ = r->enabled();
      *out++ = std::uint32_t(r->sortOrder);
      *out++ = std::bit_cast<std::uint32_t>(r->size.x);
      *out++ = std::bit_cast<std::uint32_t>(r->size.y);
      *out++ = r->transform().changeCount();
    }
    // The first Button's interactable flag gets a word of its own, since the target bits below do
    // not carry it.
    if (w.button) *out++ = w.button->interactable;
    for (std::size_t t = w.targetsBegin; t < w.targetsEnd; ++t) {
      const WatchedTarget& wt = watchedTargets_[t];
      *out++ = std::uint32_t(wt.component->enabled()) | std::uint32_t(wt.target->catchesPointers()) << 1 |
               std::uint32_t(wt.target->handlesPointers()) << 2;
    }
    ++i;
  }
  const auto length = std::size_t(out - now.data());
  // The lengths are compared first because a hidden subtree shortens the reading to a single 0 for
  // its top object.
  if (length == focusInputs_.size() && std::equal(focusInputs_.begin(), focusInputs_.end(), now.begin())) return false;
  // Cut to the words written, so that the stored length is that of the reading. The swap then
  // keeps the older buffer for the next reading instead of allocating a new one.
  now.resize(length);
  std::swap(now, focusInputs_);
  return true;
}

std::vector<UiRect*> UiSystem::elementsInDrawOrder() const {
  struct Entry {
    UiRect* rect;
    int order;
  };
  std::vector<Entry> entries;
  auto visit = [&entries](auto& self, const SceneObject& o, int inherited) -> void {
    if (!o.activeInScene()) return;
    UiRect* rect = o.getComponent<UiRect>();
    // A disabled UiRect is not listed but still passes its sortOrder down. With A at 5, its child
    // B at -2 and A's sibling C at 4 under a root at 0, the orders are 5, 3 and 4, so B is drawn
    // first, then C, then A.
    const int order = inherited + (rect ? rect->sortOrder : 0);
    if (rect && rect->enabled()) entries.push_back({rect, order});
    for (const Transform* child : o.transform().children()) self(self, child->object(), order);
  };
  refreshLists();
  if (uiRoots_.empty()) return {};  // a scene without user interface, asked every frame
  for (const SceneObject* root : uiRoots_) visit(visit, *root, 0);
  // The sort must be stable: entries arrive in tree order, and that order decides between equal
  // sums.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<UiRect*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.rect);
  return out;
}

SceneObject* UiSystem::elementAt(Vec2 canvas) const {
  const std::vector<UiRect*> elements = elementsInDrawOrder();
  // Walks from front to back, so the first element that passes is the topmost. Elements that do
  // not catch pointers are stepped over and let the pointer through to what lies below.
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

// Goes by name and drawing order only, without a hit test, so a covered or clipped element is
// found as well.
std::optional<Vec2> UiSystem::locate(std::string_view name) const {
  const std::vector<UiRect*> elements = elementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if ((*it)->object().name() == name) return canvasToScreen((*it)->canvasCenter());
  return std::nullopt;
}

// ---- presses and selection -----------------------------------------------

UiSystem::Press* UiSystem::findPress(int id) {
  // The result points into presses_ and becomes invalid when a press is added or erased. Callers
  // copy the press before they erase it.
  auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

const UiSystem::Press* UiSystem::findPress(int id) const {
  auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
  return it == presses_.end() ? nullptr : &*it;
}

// Null also for a press that landed on an element without a control; isPressOnUi() tells that case
// from no press.
SceneObject* UiSystem::pressedBy(int id) const {
  const Press* p = findPress(id);
  return p ? p->control.get() : nullptr;
}

bool UiSystem::isPressOnUi(int id) const { return findPress(id) != nullptr; }

// A hidden object is only masked here. selected_ keeps it, so it counts as selected again when it
// is shown, unless a press or setSelected() has replaced it.
SceneObject* UiSystem::selected() const {
  SceneObject* o = selected_.get();
  return o && o->activeInScene() ? o : nullptr;
}

void UiSystem::setSelected(SceneObject* element) { selected_ = ObjectRef(element); }

void UiSystem::input(Engine& engine) {
  // A copy: handlers may feed the input state while the events are handled.
  const std::vector<PointerEvent> events = engine.input().pointerEvents();
  for (const PointerEvent& e : events) {
    if (e.id == 0) mouse_ = e.position;
    // Done before the handlers run, so that a handler which calls setFocused() can show the focus
    // again.
    if (e.kind == PointerEvent::Kind::Down) focusShown_ = false;
    switch (e.kind) {
      case PointerEvent::Kind::Down: pointerDown(e.id, e.position); break;
      case PointerEvent::Kind::Move: pointerMove(e.id, e.position); break;
      case PointerEvent::Kind::Up: pointerUp(e.id, e.position); break;
    }
  }
  // The inputs are read every frame, so that the next reading compares with this frame's.
  const bool changed = focusInputsChanged();
  const Input& in = engine.input();
  // The releases of Return and Space count as well, because the click comes when the key goes up.
  const bool focusKey = focusKeyDown(in) || in.keyUp(Key::Return) || in.keyUp(Key::Space);
  if (!changed && !focusKey && events.empty() && !focusStale_) return;
  // Cleared before navigate(), so that a setFocused() call from a handler run in there is still
  // seen in the next frame.
  focusStale_ = false;
  navigate(engine);
}

// ---- focus and hover -----------------------------------------------------

namespace {

Button* focusableButton(const SceneObject& o) {
  Button* b = o.getComponent<Button>();
  return b && b->isActiveAndEnabled() && b->interactable ? b : nullptr;
}

// Touching the edges is enough: a 1920 x 1080 element centred at (960, 540) covers the canvas,
// while the same one at (961, 540) leaves a strip at the left and does not.
bool fullCanvas(const UiRect& r) {
  const Rect box = r.canvasRect();
  return box.x <= 0 && box.y <= 0 && box.x + box.w >= canvasSize.x && box.y + box.h >= canvasSize.y;
}

}  // namespace

std::vector<SceneObject*> UiSystem::focusableButtons() const {
  std::vector<SceneObject*> out;
  for (UiRect* r : elementsInDrawOrder()) {
    SceneObject& o = r->object();
    // The hit test at the centre drops buttons that lie under a popup or are scrolled out of view.
    // A label that catches the pointer on top of its own button does no harm, since controlAt()
    // climbs from it to the button.
    if (focusableButton(o) && controlAt(r->canvasCenter()) == &o) out.push_back(&o);
  }
  return out;
}

// Looks from back to front for a full-canvas element with another catching element beneath it. A
// full-canvas backdrop at the very back is therefore no popup, but a second one above it is.
bool UiSystem::popupShown() const {
  bool below = false;  // some element that takes the pointer lies under the one looked at
  for (UiRect* r : elementsInDrawOrder()) {
    if (!catchesPointers(r->object())) continue;
    if (below && fullCanvas(*r)) return true;
    below = true;
  }
  return false;
}

bool UiSystem::keysNavigate() const {
  if (popupShown()) return true;
  refreshLists();
  for (const Component* c : keySteered_)
    if (c->isActiveAndEnabled()) return false;
  return true;
}

// Checks the focus against the present state on every call, so a button that was covered or
// disabled since the last navigate() is not reported.
SceneObject* UiSystem::focused() const {
  SceneObject* o = focus_.get();
  if (!o || !focusShown_ || !keysNavigate()) return nullptr;
  const std::vector<SceneObject*> buttons = focusableButtons();
  return std::find(buttons.begin(), buttons.end(), o) != buttons.end() ? o : nullptr;
}

// Null empties focus_ too; the next navigate() that finds buttons puts it on the first one, which
// stays hidden until a focus key goes down.
void UiSystem::setFocused(SceneObject* element) {
  focus_ = ObjectRef(element);
  focusShown_ = element != nullptr;
  focusStale_ = true;  // the next frame checks that it can hold the focus
}

SceneObject* UiSystem::hovered() const {
  // mouse_ is empty until pointer 0 has sent an event, so there is no hover before that.
  if (!mouse_ || findPress(0)) return nullptr;
  SceneObject* control = controlAt(screenToCanvas(*mouse_));
  return control && focusableButton(*control) ? control : nullptr;
}

void UiSystem::navigate(Engine& engine) {
  const Input& in = engine.input();
  if (focusKeyDown(in)) focusShown_ = true;
  if (!keysNavigate()) {
    // Play has taken the keys back, so a button still held by a key is let go of; keysNavigate()
    // is false here, which makes that a cancel and not a click.
    pressFocused(false);
    return;
  }
  const std::vector<SceneObject*> buttons = focusableButtons();
  if (buttons.empty()) return;
  // The focus lands on the first button (a popup's main action) when it has none to stay on.
  if (std::find(buttons.begin(), buttons.end(), focus_.get()) == buttons.end()) focus_ = buttons.front()->ref();
  // Canvas y points up, so Up is {0, 1}. The second argument is the step in drawing order to fall
  // back on; Left and Right pass 0 and stay put when nothing lies that way.
  if (in.keyDown(Key::Left)) moveFocus({-1, 0}, 0);
  if (in.keyDown(Key::Right)) moveFocus({1, 0}, 0);
  if (in.keyDown(Key::Up)) moveFocus({0, 1}, -1);
  if (in.keyDown(Key::Down)) moveFocus({0, -1}, 1);
  if (in.keyDown(Key::Tab)) {
    // Looked up again because an arrow key in the same frame may have moved the focus. The
    // remainder wraps around: from the last of three buttons, (2 + 1) % 3 = 0.
    const auto it = std::find(buttons.begin(), buttons.end(), focus_.get());
    focus_ = buttons[(std::size_t(it - buttons.begin()) + 1) % buttons.size()]->ref();
  }
  // Down is handled before up, so a key that does both within one frame still clicks.
  if (in.keyDown(Key::Return) || in.keyDown(Key::Space)) pressFocused(true);
  if (in.keyUp(Key::Return) || in.keyUp(Key::Space)) pressFocused(false);
}

void UiSystem::moveFocus(Vec2 direction, int fallbackStep) {
  const std::vector<SceneObject*> buttons = focusableButtons();
  const auto at = std::find(buttons.begin(), buttons.end(), focus_.get());
  if (at == buttons.end()) return;
  // No null check is needed: focusableButtons() takes its objects from the listed UiRects.
  const Vec2 from = (*at)->getComponent<UiRect>()->canvasCenter();
  SceneObject* best = nullptr;
  float bestScore = 0;
  for (SceneObject* b : buttons) {
    const Vec2 d = b->getComponent<UiRect>()->canvasCenter() - from;
    // The distance along the wanted direction; the score adds twice the sideways distance. Going
    // right, a button 300 ahead scores 300, while one 100 ahead and 150 to the side scores 100 + 2
    // * 150 = 400 and loses. The limit of 1 below also rules out the focused button itself, whose
    // distance is 0.
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;  // not that way
    // Straight ahead beats a nearer button off to the side.
    const float score = along + 2 * std::abs(d.x * direction.y - d.y * direction.x);
    if (!best || score < bestScore) best = b, bestScore = score;
  }
  if (!best && fallbackStep != 0) {
    const auto i = (at - buttons.begin()) + fallbackStep;
    // The fallback does not wrap, so Up on the first button and Down on the last leave the focus
    // where it is.
    if (i >= 0 && i < std::ptrdiff_t(buttons.size())) best = buttons[std::size_t(i)];
  }
  if (best && best != focus_.get()) {
    focus_ = best->ref();
    pressFocused(false);  // the button the focus left is let go of, without a click
  }
}

void UiSystem::pressFocused(bool down) {
  SceneObject* held = keyHeld_.get();
  if (down) {
    SceneObject* target = focus_.get();
    // While one key holds a button, the other key does not press again.
    if (held || !target) return;
    keyHeld_ = target->ref();
    const Vec2 canvas = target->getComponent<UiRect>()->canvasCenter();
    const UiPointer p{keyPointer, canvasToScreen(canvas), canvas, canvas, {}};
    for (UiPointerTarget* h : handlersOf(*target)) h->pointerDown(p);
    return;
  }
  keyHeld_ = ObjectRef();
  if (!held || !held->activeInScene()) return;
  const Vec2 canvas = held->getComponent<UiRect>()->canvasCenter();
  const UiPointer p{keyPointer, canvasToScreen(canvas), canvas, canvas, {}};
  // The click lands only on a button that still has the focus and can take it.
  const std::vector<SceneObject*> buttons = focusableButtons();
  // The focus may have moved by Tab while the key was down, and then the release has to cancel.
  // keysNavigate() is asked again because navigate() also calls this after play has taken over the
  // keys.
  const bool over =
      held == focus_.get() && keysNavigate() && std::find(buttons.begin(), buttons.end(), held) != buttons.end();
  for (UiPointerTarget* h : handlersOf(*held)) {
    if (over)
      h->pointerUp(p, true);
    else
      h->pointerCancel(p);
  }
}

void UiSystem::pointerDown(int id, Vec2 screen) {
  const Vec2 canvas = screenToCanvas(screen);
  if (Press* stale = findPress(id)) {
    // A second press of a pointer that never came up: the first one is abandoned.
    const Press old = *stale;
    // The old press is removed before its control is told, so handlers no longer find it through
    // pressedBy().
    std::erase_if(presses_, [id](const Press& p) { return p.id == id; });
    if (SceneObject* c = old.control.get())
      for (UiPointerTarget* h : handlersOf(*c)) h->pointerCancel({id, screen, canvas, old.pressCanvas, {}});
  }
  SceneObject* hit = elementAt(canvas);
  SceneObject* control = hit ? controlFor(*hit) : nullptr;
  // Set before the handlers get the press, so a handler may still choose another element with
  // setSelected().
  selected_ = control && isSelectable(*control) ? control->ref() : ObjectRef();
  if (!hit) return;  // the press belongs to the game
  // Recorded even without a control, so that isPressOnUi() keeps the press from the game, and
  // before the handlers run, so that pressedBy() already answers in pointerDown().
  presses_.push_back({id, hit->ref(), control ? control->ref() : ObjectRef(), canvas, canvas, false});
  if (!control) return;
  const UiPointer p{id, screen, canvas, canvas, {}};
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerDown(p);
}

void UiSystem::pointerMove(int id, Vec2 screen) {
  Press* press = findPress(id);
  if (!press) return;
  const Vec2 canvas = screenToCanvas(screen);
  const UiPointer p{id, screen, canvas, press->pressCanvas, canvas - press->lastCanvas};
  press->lastCanvas = canvas;
  SceneObject* control = press->control.get();
  if (!control) return;
  // Measured straight from the press point, in canvas pixels: at a scale of 0.5 the threshold of
  // 10 is 5 screen pixels. dragging stays set, so the question of who takes the drag is asked once
  // per press.
  if (!press->dragging && distance(canvas, press->pressCanvas) >= dragThreshold) {
    press->dragging = true;
    if (SceneObject* taker = dragTakerFor(*control)) {
      // The press changes hands before any handler runs, and press is not used after that, since
      // it points into presses_.
      press->control = taker->ref();
      for (UiPointerTarget* h : handlersOf(*control)) h->pointerCancel(p);
      control = taker;
      // The taker gets a down with the original press point and then the drag below with the same
      // movement. A press at (100, 100) whose first move goes to (100, 112) reaches a scroll view
      // as a down followed by a drag of (0, 12).
      for (UiPointerTarget* h : handlersOf(*control)) h->pointerDown(p);
    }
  }
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerDrag(p);
}

void UiSystem::pointerUp(int id, Vec2 screen) {
  const Press* found = findPress(id);
  if (!found) return;
  const Press press = *found;
  // Removed before the handlers run, so that they see the pointer as released and a second up for
  // the same id finds nothing.
  std::erase_if(presses_, [id](const Press& p) { return p.id == id; });
  SceneObject* control = press.control.get();
  if (!control) return;
  const Vec2 canvas = screenToCanvas(screen);
  const UiPointer p{id, screen, canvas, press.pressCanvas, canvas - press.lastCanvas};
  SceneObject* hit = elementAt(canvas);
  // Compares controls and not hit elements, so a release on a button's own label is still over the
  // button. After a scroll view took the drag, a release on a button inside it is not over the
  // view, because the button is the control there.
  const bool over = hit && controlFor(*hit) == control;
  for (UiPointerTarget* h : handlersOf(*control)) h->pointerUp(p, over);
}

}  // namespace ef
