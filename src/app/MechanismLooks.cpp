/*
 * Chooses how a sprite name is drawn and reads the current state of plates, lamps, moving grounds
 * and gates from their components. A name is first passed through pictureFor, and its result is
 * the key for lookOf. The plate and gate queries work backwards: they scan the engine's objects
 * for a component whose reference is the given object, so each call costs a pass over the level.
 * Nothing is cached or changed, so an answer holds for the moment of the call.
 */
#include "app/MechanismLooks.hpp"

#include "mechanisms/KimCuong.hpp"
#include "mechanisms/controllerRope.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "mechanisms/dauxich.hpp"
#include "mechanisms/gatCan.hpp"
#include "mechanisms/moveGround.hpp"
#include "mechanisms/tia.hpp"
#include "mechanisms/tia2.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

namespace {

// Every picture that is drawn otherwise than by copying it; the rest are plain pictures.
constexpr Look kLooks[] = {
    {.sprite = "", .kind = LookKind::Blank},
    {.sprite = "none", .kind = LookKind::Hidden},
    {.sprite = "pool.water", .kind = LookKind::Pool, .pool = PoolKind::Water},
    {.sprite = "pool.fire", .kind = LookKind::Pool, .pool = PoolKind::Fire},
    {.sprite = "pool.black", .kind = LookKind::Pool, .pool = PoolKind::Black},
    {.sprite = "stone", .kind = LookKind::Ground, .groundTile = "ground", .litTop = true},
    {.sprite = "stone.deep", .kind = LookKind::Ground, .groundTile = "ground.deep"},
    {.sprite = "chain", .kind = LookKind::Chain},
    {.sprite = "gate", .kind = LookKind::Gate},
    {.sprite = "plate", .kind = LookKind::Plate},
    {.sprite = "plate.timed", .kind = LookKind::Plate},
    {.sprite = "lamp.blue", .kind = LookKind::Lamp},
    {.sprite = "lamp.red", .kind = LookKind::Lamp},
    {.sprite = "updraft", .kind = LookKind::Updraft},
    {.sprite = "platform.moving", .kind = LookKind::MovingGround},
    {.sprite = "lever", .kind = LookKind::Lever, .knob = "lever.knob"},
    {.sprite = "target", .kind = LookKind::Target},
};

// Look's default members already describe a plain picture. It has static storage, so lookOf can
// return a reference to it.
constexpr Look kPicture{};

}  // namespace

const Look& lookOf(std::string_view sprite) {
  // Names must match whole: "stone.deep" skips the "stone" row and reaches its own.
  for (const Look& look : kLooks)
    if (look.sprite == sprite) return look;
  return kPicture;
}

std::optional<bool> platePressed(const SceneObject& plate) {
  for (const auto& o : plate.engine().objects()) {
    // `down` is a static member, one value shared by all controllerRope components, whereas
    // controllerRope2 below answers for its own button.
    if (const auto* plain = o->getComponent<game::controllerRope>(); plain && plain->nutbam.get() == &plate)
      return game::controllerRope::down;
    if (const auto* own = o->getComponent<game::controllerRope2>(); own && own->nutbam.get() == &plate)
      return own->isDown();
  }
  return std::nullopt;
}

bool lampLit(const SceneObject& lamp) {
  const Line* line = lamp.getComponent<Line>();
  if (!line || !line->enabled() || line->pointCount() < 2) return false;
  // Measured from point 0, so a line with its points collapsed on one spot counts as unlit. Points
  // (0,0), (0,0), (3,0) are lit, found at i = 2.
  for (std::size_t i = 1; i < line->pointCount(); ++i)
    if ((line->worldPoint(i) - line->worldPoint(0)).length() > 1e-3f) return true;
  return false;
}

std::optional<std::pair<Vec2, Vec2>> groundTrack(const SceneObject& ground) {
  const auto* m = ground.getComponent<game::moveGround>();
  if (!m) return std::nullopt;
  const SceneObject* a = m->pos1.get();
  const SceneObject* b = m->pos2.get();
  if (!a || !b) return std::nullopt;
  return std::pair{a->transform().position().xy(), b->transform().position().xy()};
}

namespace {

// A lever's gate shuts at the lower of its two places (gates open upwards).
const SceneObject* lowerOf(const ObjectRef& a, const ObjectRef& b) {
  // With one place missing the other is used; with both missing the result is null.
  if (!a.get() || !b.get()) return a.get() ? a.get() : b.get();
  // The strict comparison gives `a` on a tie; heights 2 and -1 give `b`.
  return b->transform().position().y < a->transform().position().y ? b.get() : a.get();
}

}  // namespace

const SceneObject* gateShutPlace(const SceneObject& gate) {
  // The first driver found decides. If its place reference is empty the search still ends there
  // with null, which callers can't tell from having no driver.
  for (const auto& o : gate.engine().objects()) {
    if (const auto* plain = o->getComponent<game::controllerRope>(); plain && plain->Rope.get() == &gate)
      return plain->pos1.get();
    if (const auto* own = o->getComponent<game::controllerRope2>(); own && own->Rope.get() == &gate)
      return own->pos1.get();
    if (const auto* lever = o->getComponent<game::gatCan>(); lever && lever->Rope.get() == &gate)
      return lowerOf(lever->pos1, lever->pos2);
    if (const auto* lamp = o->getComponent<game::tia>(); lamp && lamp->Rope.get() == &gate) return lamp->pos1.get();
    // One tia2 can move three gates, each paired with its own place, so the rope that matched
    // selects the place. Without a match the scan goes on.
    if (const auto* lamp = o->getComponent<game::tia2>()) {
      if (lamp->Rope.get() == &gate) return lamp->posR1.get();
      if (lamp->Rope2.get() == &gate) return lamp->posR4.get();
      if (lamp->Rope3.get() == &gate) return lamp->posR5.get();
    }
  }
  return nullptr;
}

bool awayFromShut(const SceneObject& gate, const SceneObject& shut) {
  // Slack for a gate resting almost in place: an offset of (0.03, 0.04) is 0.05 long and still
  // counts as shut.
  constexpr float away = 0.1f;  // world units
  return (gate.transform().position().xy() - shut.transform().position().xy()).length() > away;
}

std::optional<bool> gateOpen(const SceneObject& gate) {
  // An empty result means no shut place was found, which differs from false, a gate standing shut.
  const SceneObject* shut = gateShutPlace(gate);
  if (!shut) return std::nullopt;
  return awayFromShut(gate, *shut);
}

std::string pictureFor(const SceneObject& object, const std::string& sprite) {
  // The component test keeps an ordinary box, one without dauxich, under its own picture.
  if (sprite == "box" && object.getComponent<game::dauxich>()) return "weight";
  if (sprite.starts_with("diamond.") && !object.getComponent<game::KimCuong>()) return "prism";
  return sprite;
}

}  // namespace ef
