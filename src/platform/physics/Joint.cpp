/*
 * Enrols the joint with the physics world on enable and withdraws it on disable or destruction.
 */
#include "platform/physics/Joint.hpp"

#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {

Joint::Joint(const Joint& other)
    : Component(other), connected(other.connected), anchor(other.anchor), collideConnected(other.collideConnected) {}

Joint::~Joint() {
  if (world_) world_->removeJoint(*this);
}

void Joint::onEnable() {
  world_ = engine().system<PhysicsWorld>();
  if (world_) world_->addJoint(*this);
}

void Joint::onDisable() {
  // world_ stays set, so the destructor calls removeJoint again for the same joint.
  if (world_) world_->removeJoint(*this);
}

}  // namespace ef
