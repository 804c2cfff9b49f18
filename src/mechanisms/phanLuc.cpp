#include "mechanisms/phanLuc.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/ReferenceFrame.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

void phanLuc::onTriggerEnter(const ef::TriggerHit& t) { lift(t); }

void phanLuc::onTriggerStay(const ef::TriggerHit& t) { lift(t); }

void phanLuc::lift(const ef::TriggerHit& t) {
  // Only overlaps with this object's own trigger area count: a solid collider
  // of the updraft's object that happens to lie in some other trigger lifts nothing.
  if (!t.other || (t.collider && !t.collider->trigger)) return;
  ef::Transform& moved = t.other->transform();
  ef::Vec3 p = moved.position();
  p.y += liftRate * ef::stepFrameTime(ef::Time::fixedStep);  // one physics step's lift
  moved.setPosition(p);
}

EF_REGISTER_COMPONENT(phanLuc) {}

}  // namespace game
