#pragma once
// Small helpers for the physics tests: objects with bodies and colliders made
// in code, a component that records the contact and trigger events it hears,
// and a walker that moves its object by writing its position every step.

#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef::test {

/// One event as a component heard it.
struct Heard {
  std::string kind;   // begin, stay, end, enter, inside, exit
  std::string other;  // the other object's name ("" when it is gone)
  std::uint64_t step;
  bool enabled = true;
  std::vector<ContactPoint> points;
};

/// Records every contact and trigger event of its object.
class EventLog : public Component {
 public:
  std::vector<Heard> heard;

  void onContactBegin(const Collision& c) override { note("begin", c); }
  void onContactStay(const Collision& c) override { note("stay", c); }
  void onContactEnd(const Collision& c) override { note("end", c); }
  void onTriggerEnter(const TriggerHit& h) override { noteHit("enter", h); }
  void onTriggerStay(const TriggerHit& h) override { noteHit("inside", h); }
  void onTriggerExit(const TriggerHit& h) override { noteHit("exit", h); }

  /// How many events of `kind` with `other` (any other when empty).
  int count(const std::string& kind, const std::string& other = {}) const {
    int n = 0;
    for (const Heard& h : heard) n += h.kind == kind && (other.empty() || h.other == other);
    return n;
  }
  /// The last event of `kind` with `other`, or null.
  const Heard* last(const std::string& kind, const std::string& other) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
      if (it->kind == kind && it->other == other) return &*it;
    return nullptr;
  }
  /// The kinds heard with `other`, in order, with repeated stays (and insides) folded into one.
  std::vector<std::string> story(const std::string& other) const {
    std::vector<std::string> out;
    for (const Heard& h : heard)
      if (h.other == other && (out.empty() || out.back() != h.kind || (h.kind != "stay" && h.kind != "inside")))
        out.push_back(h.kind);
    return out;
  }

 private:
  std::uint64_t step() const { return engine().system<PhysicsWorld>()->stepCount(); }
  void note(const char* kind, const Collision& c) {
    heard.push_back({kind, c.other ? c.other->name() : "", step(), c.enabled, c.points});
  }
  void noteHit(const char* kind, const TriggerHit& h) {
    heard.push_back({kind, h.other ? h.other->name() : "", step(), true, {}});
  }
};

/// Moves its object by `step` every fixed step, by writing its position.
class Walker : public Component {
 public:
  Vec2 step{};
  void fixedUpdate() override { transform().setPosition(transform().position() + Vec3(step)); }
};

/// A box-shaped object at `centre`; `type` null makes a collider without a Body.
inline SceneObject& makeBox(Engine& e, const std::string& name, Vec2 centre, Vec2 size,
                            const Body::Type* type = nullptr) {
  SceneObject& o = e.createObject(name);
  o.transform().setPosition(Vec3(centre));
  if (type) {
    Body& b = o.addComponent<Body>();
    b.setType(*type);
  }
  o.addComponent<Collider>().setBox(size);
  return o;
}

inline constexpr Body::Type kDynamic = Body::Type::Dynamic;
inline constexpr Body::Type kKinematic = Body::Type::Kinematic;
inline constexpr Body::Type kStatic = Body::Type::Static;

/// A character-sized dynamic box (0.8 x 1.8) with fixed rotation that never sleeps.
inline SceneObject& makeCharacter(Engine& e, const std::string& name, Vec2 centre) {
  SceneObject& o = makeBox(e, name, centre, {0.8f, 1.8f}, &kDynamic);
  Body& b = *o.getComponent<Body>();
  b.setFixedRotation(true);
  b.setCanSleep(false);
  return o;
}

/// Runs `n` frames of exactly one physics step each.
inline void steps(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(Time::fixedStep);
}

inline PhysicsWorld& world(Engine& e) { return *e.system<PhysicsWorld>(); }

}  // namespace ef::test
