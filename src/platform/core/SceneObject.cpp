/*
 * Implements scene objects and the weak handles to them through one process-wide slot table. The
 * constructor takes a slot; the destructor frees it and raises its generation, so that handles
 * made earlier no longer match. The rest attaches components, sends operations to them and passes
 * changes of the shown state down the tree, telling the engine about each object whose state
 * flips.
 */
#include "platform/core/SceneObject.hpp"

#include <unordered_map>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// The slot table behind weak handles: a slot holds the live object and the
// generation of its current tenant. Slot 0 is never used.
struct Slot {
  SceneObject* object = nullptr;
  std::uint32_t generation = 1;
};

struct SlotTable {
  // The placeholder fills slot 0, so the first object gets slot 1 and 0 can mean an empty handle.
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> free;
};

SlotTable& slotTable() {
  static SlotTable table;
  return table;
}

}  // namespace

// While an object tree is copied, handles copied into the new components are
// redirected from the original objects to their copies.
namespace detail {
constinit thread_local const std::unordered_map<std::uint64_t, ObjectRef>* copyRemap = nullptr;
}

ObjectRef::ObjectRef(const SceneObject* object) {
  if (!object) return;
  slot_ = object->slot_;
  generation_ = object->generation_;
}

// A handle whose key is not in the map keeps its target. Copy assignment is defaulted in the class
// and does not redirect.
ObjectRef::ObjectRef(const ObjectRef& other) : slot_(other.slot_), generation_(other.generation_) {
  if (detail::copyRemap && slot_ != 0) {
    auto it = detail::copyRemap->find(key());
    if (it != detail::copyRemap->end()) {
      slot_ = it->second.slot_;
      generation_ = it->second.generation_;
    }
  }
}

SceneObject* ObjectRef::get() const {
  const SlotTable& t = slotTable();
  if (slot_ == 0 || slot_ >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot_];
  // If slot 3 was freed at generation 1 and reused, it now has generation 2: the old handle (3, 1)
  // gives null although the slot holds a live object.
  return s.generation == generation_ ? s.object : nullptr;
}

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), transform_(*this), name_(std::move(name)) {
  SlotTable& t = slotTable();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

SceneObject::~SceneObject() {
  // Components go while the slot still points here, so a handle to this object still resolves in
  // their destructors.
  components_.clear();
  SlotTable& t = slotTable();
  t.slots[slot_].object = nullptr;
  ++t.slots[slot_].generation;
  t.free.push_back(slot_);
}

Component& SceneObject::attach(std::unique_ptr<Component> component, const FrameHooks* frameHooks) {
  Component& c = *component;
  // The reference stays valid when the owning pointer moves. The transform and the list entry are
  // set before the engine is told of the component.
  c.transform_ = &transform_;
  components_.push_back(std::move(component));
  engine_->registerComponent(c, frameHooks);
  return c;
}

std::size_t SceneObject::indexOf(const Component& c) const {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i].get() == &c) return i;
  // Not found: one past the last index, so callers must compare with the size.
  return components_.size();
}

bool SceneObject::sendOperation(std::string_view name) {
  // Snapshot: an operation may add components.
  std::vector<Component*> list;
  for (const auto& c : components_) list.push_back(c.get());
  bool any = false;
  for (Component* c : list) {
    const ComponentClass* cls = c->componentClass();
    if (const auto* op = cls ? cls->findOperation(name) : nullptr) {
      (*op)(*c);
      any = true;
    }
  }
  return any;
}

void SceneObject::setActive(bool shown) {
  if (activeSelf_ == shown) return;
  activeSelf_ = shown;
  updateActiveInScene();
}

void SceneObject::parentChanged() {
  ++engine_->structure_;
  updateActiveInScene();
}

void SceneObject::updateActiveInScene() {
  const Transform* p = transform_.parent();
  const bool now = inScene_ && activeSelf_ && (!p || p->object().activeInScene_);
  if (now != activeInScene_) {
    // Stored before the call, so code run from there reads the new state.
    activeInScene_ = now;
    engine_->activeChanged(*this);
  }
  // Runs even when this object did not change. Children read activeInScene_ of their parent, so it
  // must be up to date first: under a hidden parent, a child with its own flag set still becomes
  // inactive.
  for (Transform* child : transform_.children()) child->object().updateActiveInScene();
}

}  // namespace ef
