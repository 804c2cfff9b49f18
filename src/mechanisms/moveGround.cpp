#include "mechanisms/moveGround.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"

namespace game {

namespace {

// The world position of a marked place, or nothing while its object is gone.
bool placeOf(const ef::ObjectRef& ref, ef::Vec2& out) {
  const ef::SceneObject* o = ref.get();
  if (!o) return false;
  out = o->transform().position().xy();
  return true;
}

}  // namespace

bool moveGround::samePosition(ef::Vec2 a, ef::Vec2 b) {
  const ef::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < samePlace;
}

void moveGround::start() {
  // The places are often drawn as children of the platform in the level; they
  // must not travel with it.
  if (ef::SceneObject* p = pos1.get()) p->transform().setParent(nullptr, true);
  if (ef::SceneObject* p = pos2.get()) p->transform().setParent(nullptr, true);
  pos = pos1;
}

void moveGround::update() {
  ef::Vec2 target;
  if (!placeOf(pos, target)) return;
  const float step = speed * engine().time().deltaTime();
  transform().setPosition(ef::Vec3(ef::moveTowards(transform().position().xy(), target, step)));
  const ef::Vec2 here = transform().position().xy();

  // Both tests run in the same frame, in this order: with the two places on
  // one spot the platform ends up heading for pos1 again and stays there.
  ef::Vec2 place;
  if (placeOf(pos1, place) && samePosition(here, place)) pos = pos2;
  if (placeOf(pos2, place) && samePosition(here, place)) pos = pos1;
}

EF_REGISTER_COMPONENT(moveGround) {
  c.setting("pos1", &moveGround::pos1);
  c.setting("pos2", &moveGround::pos2);
}

}  // namespace game
