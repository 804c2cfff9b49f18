// The physics world's joints: made once both bodies are simulated, remade
// when a body comes back after being switched off.

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
namespace {

std::string nameOf(const Joint& j) {
  const ComponentClass* cls = j.componentClass();
  return (cls ? cls->name : std::string("Joint")) + " on '" + j.object().name() + "'";
}

}  // namespace

// Either flag means the joint is already queued or made, so a repeated call cannot put it in the
// list twice.
void PhysicsWorld::addJoint(Joint& j) {
  if (j.pending_ || j.joint_) return;
  j.pending_ = true;
  pendingJoints_.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
  if (j.joint_) world_->DestroyJoint(j.joint_);
  j.joint_ = nullptr;
  // The list holds raw pointers, so a joint that is still waiting must be taken out here.
  if (j.pending_) std::erase(pendingJoints_, &j);
  j.pending_ = false;
}

// Only forgets the pointer and does not destroy the Box2D joint, unlike removeJoint; a joint still
// active is queued to be made again.
void PhysicsWorld::jointGone(Joint& j) {
  j.joint_ = nullptr;
  if (!j.pending_ && j.isActiveAndEnabled()) {
    j.pending_ = true;
    pendingJoints_.push_back(&j);
  }
}

// The index moves on only past joints that stay pending. After an erase the next one slides into
// the same place: with A, B, C and A made, B is then at 0.
void PhysicsWorld::makePendingJoints() {
  for (std::size_t i = 0; i < pendingJoints_.size();) {
    Joint& j = *pendingJoints_[i];
    auto fail = [&](const std::string& why) {
      // A failing joint is tried again on each call, so reported_ keeps it from logging every
      // time.
      if (!j.reported_) Log::error(nameOf(j) + ": " + why);
      j.reported_ = true;
      ++i;  // stays pending: the level may still fix it
    };
    if (!j.isActiveAndEnabled()) {
      j.pending_ = false;
      pendingJoints_.erase(pendingJoints_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Body* own = j.object().getComponent<Body>();
    if (!own) {
      fail("its object has no Body");
      continue;
    }
    b2Body* other = fixed_;
    // Key 0 means nothing is connected and the joint holds to fixed_; a set key whose object is
    // gone is an error instead.
    if (j.connected.key() != 0) {
      SceneObject* o = j.connected.get();
      if (!o) {
        fail("the connected object is gone");
        continue;
      }
      Body* ob = o->getComponent<Body>();
      if (!ob) {
        fail("the connected object '" + o->name() + "' has no Body");
        continue;
      }
      if (ob == own) {
        fail("it is connected to its own object");
        continue;
      }
      if (!ob->body_) {
        ++i;  // waits until that body is simulated
        continue;
      }
      other = ob->body_;
    }
    // Waiting for a body is no failure, so nothing is logged.
    if (!own->body_) {
      ++i;
      continue;
    }
    const Vec3 a = j.transform().transformPoint(Vec3(j.anchor));
    j.joint_ = j.create(*world_, *other, *own->body_, b2Vec2(a.x, a.y));
    if (j.joint_) j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.pending_ = false;
    pendingJoints_.erase(pendingJoints_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace ef
