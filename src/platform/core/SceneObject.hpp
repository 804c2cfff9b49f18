#pragma once
// A scene object: a name, a tag, a layer, shown or hidden, a transform and the
// components that give it behaviour. Objects belong to an Engine, which creates,
// copies and destroys them; see Engine.hpp.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Transform.hpp"

namespace ef {

class Component;
class Engine;

/// Layer numbers with a meaning to the engine.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;  ///< ray casts pass through objects on this layer
inline constexpr int UI = 5;             ///< user-interface elements
}  // namespace Layers

/// Objects live in the object pool (see ObjectPool.hpp).
class alignas(64) SceneObject : public PoolAllocated {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// The tag that game code recognises the object by; "Untagged" by default.
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  /// Layer number 0 to 31 (see Layers).
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  /// The object's own shown flag.
  bool activeSelf() const { return activeSelf_; }
  /// True when this object and every object that contains it are shown.
  bool activeInScene() const { return activeInScene_; }
  /// Shows or hides the object. Components of objects that become active run
  /// their creation step (first time) and enable hook at once, and start before
  /// their first frame; those that become inactive get their disable hook.
  void setActive(bool shown);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }
  /// A weak handle to this object.
  ObjectRef ref() const { return ObjectRef(this); }

  /// Adds a component constructed from `args`. During play its creation step
  /// runs at once when the object is active; while a scene is being built it
  /// runs when the scene has been built.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    c.hooks_ = overriddenHooks<T>();  // the frame loop leaves out the hooks T does not have
    attach(std::move(owned), &FrameHooksOf<T>::table);
    return c;
  }
  /// Adds an already constructed component (used by the scene loader and copies).
  Component& attach(std::unique_ptr<Component> component) { return attach(std::move(component), nullptr); }

  /// The first component of type T (or derived from it), or null.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// The first component of type T on this object or below it (active or not), or null.
  template <class T>
  T* getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->object().getComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Calls the operation `name` on every component of this object whose class
  /// registers it (animation events, scene-bound calls). Returns false when none has it.
  bool sendOperation(std::string_view name);
  /// False when no component of the object has the hook (a Hooks bit; see Component::hasHook).
  bool hasHook(unsigned hook) const { return (hooks_ & hook) != 0; }
  /// The components that have a contact or trigger hook, in the order they were added
  /// (what the physics world walks for every contact event).
  const std::vector<Component*>& contactListeners() const { return contactListeners_; }
  /// Index of a component of this object in components().
  std::size_t indexOf(const Component& c) const;

  /// The object is marked for destruction at the end of the frame.
  bool isBeingDestroyed() const { return dying_; }
  /// The object is kept when another scene is loaded (it or its root was marked).
  bool keptAcrossLoads() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->object().kept_;
  }

  /// Called by Transform when the parent changed; recomputes the active state.
  void parentChanged();

 private:
  friend class Engine;
  friend class ObjectRef;
  void updateActiveInScene();
  // frameHooks: those of the component's exact class, when the caller knows it.
  Component& attach(std::unique_ptr<Component> component, const FrameHooks* frameHooks);

  // What the frame loop and the physics steps read of every object (its state
  // and its transform's place) comes first, so that it shares one cache line.
  Engine* engine_;
  int layer_ = Layers::Default;
  bool activeSelf_ = true;
  bool activeInScene_ = false;  // set by the engine once the object is in the scene
  bool inScene_ = false;
  bool dying_ = false;
  bool kept_ = false;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  unsigned hooks_ = 0;  // the hooks of its components together
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> contactListeners_;
  std::string name_;
  std::string tag_ = "Untagged";
};

template <class T>
Ref<T>::Ref(T* component) {
  if (!component) return;
  object_ = ObjectRef(&component->object());
  index_ = static_cast<std::uint32_t>(component->object().indexOf(*component));
}

template <class T>
T* Ref<T>::get() const {
  SceneObject* o = object_.get();
  if (!o || index_ >= o->components().size()) return nullptr;
  Component* c = o->components()[index_].get();
  // Mostly the component is of class T itself: that needs no search through its bases.
  if constexpr (std::is_base_of_v<Component, T>)
    if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
  return dynamic_cast<T*>(c);
}

}  // namespace ef
