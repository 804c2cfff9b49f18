/*
 * Turns solid contacts with "pos" objects into the one class-wide flag xich::len; no contacts are
 * counted, so the latest begin or end decides.
 */
#include "mechanisms/dauxich.hpp"

#include "mechanisms/xich.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

namespace {
bool isSupport(const ef::Collision& c) { return c.other && c.other->compareTag("pos"); }
}  // namespace

void dauxich::onContactBegin(const ef::Collision& c) {
  if (isSupport(c)) xich::len = false;
}

void dauxich::onContactEnd(const ef::Collision& c) {
  if (isSupport(c)) xich::len = true;
}

EF_REGISTER_COMPONENT(dauxich) {}

}  // namespace game
