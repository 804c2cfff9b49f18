#pragma once
// Weak handles to scene objects and to their components. A handle carries the
// object's slot and generation: once the object is destroyed the handle tests
// as empty, however long it is kept.

#include <cstddef>
#include <cstdint>

namespace ef {

class SceneObject;
class Component;

/// A weak reference to a scene object; empty when the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  /// Refers to `object` (null gives an empty handle).
  ObjectRef(const SceneObject* object);
  ObjectRef(const ObjectRef& other);
  ObjectRef& operator=(const ObjectRef& other) = default;

  /// The object, or null when it has been destroyed or the handle is empty.
  SceneObject* get() const;
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

  /// A number that identifies the slot and generation (for maps and hashing).
  std::uint64_t key() const { return (std::uint64_t(slot_) << 32) | generation_; }

 private:
  friend class SceneObject;
  std::uint32_t slot_ = 0;  // 0 is never used by an object
  std::uint32_t generation_ = 0;
};

/// A weak reference to a component of type T on a scene object; empty when the
/// object is gone. Copies made while an object tree is copied point into the copy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);

  /// The component, or null when its object has been destroyed.
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// The object the component sits on (empty when gone).
  const ObjectRef& objectRef() const { return object_; }

 private:
  ObjectRef object_;
  std::uint32_t index_ = 0;  // position in the object's component list
};

}  // namespace ef
