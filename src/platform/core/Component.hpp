#pragma once
// The base of every behaviour: a component sits on one scene object and the
// engine calls its hooks from the frame loop. Every hook is empty by default.
//
// Order within a frame (see Engine::frame): input; pending starts; fixed steps
// (fixedUpdate, physics step, contact and trigger events); update; routines and
// delayed calls; animation; lateUpdate; onGui; end of frame (destroys, scene load).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ObjectPool.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collision.hpp"

namespace ef {

class Engine;
class SceneObject;
class Transform;
class Component;
struct ComponentClass;

/// The per-frame and contact hooks a class overrides; the engine calls only those.
namespace Hooks {
inline constexpr unsigned FixedUpdate = 1, Update = 2, LateUpdate = 4, OnGui = 8;
inline constexpr unsigned ContactBegin = 16, ContactStay = 32, ContactEnd = 64;
inline constexpr unsigned TriggerEnter = 128, TriggerStay = 256, TriggerExit = 512;
inline constexpr unsigned All = 1023;
inline constexpr unsigned Contacts = ContactBegin | ContactStay | ContactEnd | TriggerEnter | TriggerStay | TriggerExit;
}  // namespace Hooks

/// How the frame loop calls one component class's per-frame hooks: each
/// function calls its hook on the components [first, last), all of that class,
/// that are live. The loop hands it a whole run of neighbours of one class (the
/// torches of a level, made one after another), so that the run costs one
/// indirect call and direct calls for each component in it.
struct FrameHooks {
  using Run = void (*)(Component* const* first, Component* const* last);
  Run fixedUpdate, update, lateUpdate, onGui;
};

template <class T>
struct FrameHooksOf;

/// Components live in the object pool (see ObjectPool.hpp).
class Component : public PoolAllocated {
 public:
  Component() = default;
  Component(const Component&);  // copies settings, not engine bookkeeping
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  SceneObject& object() const { return transform_->object(); }
  Transform& transform() const { return *transform_; }
  Engine& engine() const;

  /// The component's own switch; a switched-off component gets no frame hooks.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled, and its object is active in the scene.
  bool isActiveAndEnabled() const;

  // Hooks, in the order of a component's life.
  /// Creation step: once, when the scene loads (or the copy is made, or the object is first made active).
  virtual void onCreate() {}
  /// The component became enabled and active.
  virtual void onEnable() {}
  /// The component stopped being enabled and active (also before destruction).
  virtual void onDisable() {}
  /// Once, before the component's first frame.
  virtual void start() {}
  /// Every frame; time().deltaTime() is the scaled frame time.
  virtual void update() {}
  /// Every fixed physics step (0.02 s of scaled time).
  virtual void fixedUpdate() {}
  /// Every frame, after every component's update, routines and animation.
  virtual void lateUpdate() {}
  /// Every frame, the immediate-mode GUI pass.
  virtual void onGui() {}
  /// The app was paused (true) or resumed (false).
  virtual void onAppPause(bool /*paused*/) {}
  /// The component is about to go (its object is destroyed at the end of the frame).
  virtual void onDestroy() {}
  /// Physics: a touching contact began, goes on (every step) or ended.
  virtual void onContactBegin(const Collision&) {}
  virtual void onContactStay(const Collision&) {}
  virtual void onContactEnd(const Collision&) {}
  /// Physics: another collider entered, stays in or left one of this object's triggers (or the reverse).
  virtual void onTriggerEnter(const TriggerHit&) {}
  virtual void onTriggerStay(const TriggerHit&) {}
  virtual void onTriggerExit(const TriggerHit&) {}

  /// Starts a routine owned by this component; it ran up to its first wait already.
  /// It ends when it returns, when stopped, or when this component goes or its object is hidden.
  RoutineHandle startRoutine(Routine routine);
  /// Stops a routine of this component; a finished or unknown one is ignored.
  void stopRoutine(RoutineHandle handle);
  /// Stops every routine of this component.
  void stopAllRoutines();

  /// Calls this component's operation `name` after `seconds` of scaled time.
  /// The call goes with the component. An unknown name is logged when due.
  void callLater(std::string_view name, float seconds);
  /// Cancels pending delayed calls of `name` (every one when name is empty).
  void cancelCalls(std::string_view name = {});
  /// True while a delayed call of `name` is pending.
  bool isCallPending(std::string_view name) const;

  /// Calls an operation registered for this component's class by name.
  /// Returns false (and logs) when the class has no such operation.
  bool callOperation(std::string_view name);
  /// The registered class of this component, or null for an unregistered type.
  const ComponentClass* componentClass() const;
  /// False when the component's class is known not to override the hook (a Hooks bit):
  /// the engine does not call it then.
  bool hasHook(unsigned hook) const { return (hooks_ & hook) != 0; }

 private:
  friend class Engine;
  friend class SceneObject;
  template <class T>
  friend struct FrameHooksOf;
  // Kept small: the frame loop reads a line of every component it calls, so
  // that small components (two counters, a reader) share lines.
  Transform* transform_ = nullptr;    // the object's (null until attached), read inline by every hook
  std::uint16_t hooks_ = Hooks::All;  // the per-frame hooks its class overrides, when known
  bool enabled_ = true;
  bool created_ = false;
  bool enabledHookRan_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // started, enabled and on an active object: the frame loop calls its hooks
};

/// The hooks that T overrides (or inherits from a class that does).
template <class T>
constexpr unsigned overriddenHooks() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= Hooks::FixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= Hooks::Update;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= Hooks::LateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) m |= Hooks::OnGui;
  using OnCollision = void (Component::*)(const Collision&);
  using OnHit = void (Component::*)(const TriggerHit&);
  if constexpr (!std::is_same_v<decltype(&T::onContactBegin), OnCollision>) m |= Hooks::ContactBegin;
  if constexpr (!std::is_same_v<decltype(&T::onContactStay), OnCollision>) m |= Hooks::ContactStay;
  if constexpr (!std::is_same_v<decltype(&T::onContactEnd), OnCollision>) m |= Hooks::ContactEnd;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), OnHit>) m |= Hooks::TriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), OnHit>) m |= Hooks::TriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), OnHit>) m |= Hooks::TriggerExit;
  return m;
}

/// The frame hooks of class T, for components whose exact class is T: a
/// qualified call T::update() is direct. FrameHooksOf<Component> calls every
/// hook virtually (for components whose exact class is not known).
template <class T>
struct FrameHooksOf {
  enum Which { kFixedUpdate, kUpdate, kLateUpdate, kOnGui };

  template <Which which>
  static void run(Component* const* first, Component* const* last) {
    for (Component* const* at = first; at != last; ++at) {
      Component* c = *at;
      if (!c->live_) continue;
      if constexpr (std::is_same_v<T, Component>) {
        if constexpr (which == kFixedUpdate)
          c->fixedUpdate();
        else if constexpr (which == kUpdate)
          c->update();
        else if constexpr (which == kLateUpdate)
          c->lateUpdate();
        else
          c->onGui();
      } else {
        T& t = static_cast<T&>(*c);
        if constexpr (which == kFixedUpdate)
          t.T::fixedUpdate();
        else if constexpr (which == kUpdate)
          t.T::update();
        else if constexpr (which == kLateUpdate)
          t.T::lateUpdate();
        else
          t.T::onGui();
      }
    }
  }

  static constexpr FrameHooks table{&run<kFixedUpdate>, &run<kUpdate>, &run<kLateUpdate>, &run<kOnGui>};
};

}  // namespace ef
