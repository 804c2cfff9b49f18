/*
 * Turns a running level into numbers a search can compare. One scan of the scene fills a
 * LevelGoals with object references and fixed goal positions, and each later sample reads the live
 * objects through those references into a LevelSample. Scoring and key building then work from
 * that plain record without touching the engine. Bit i of a sample's taken diamonds means entry i
 * of the goals' diamond list, so a sample must be scored against the same goals it was taken with.
 */
#include "LevelGoals.hpp"

#include <cmath>
#include <limits>

#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/KimCuong.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/UiRect.hpp"

namespace finder {
namespace {

// Cells of the state key, world units: small enough that a character on a
// ledge and one below it differ, large enough that a step to the side and back
// is the same state.
constexpr float kCell = 0.5f;
// Turns of movers (mirrors, levers) in the key, degrees.
constexpr float kTurn = 15.0f;

ef::Vec2 flat(ef::Vec3 p) { return {p.x, p.y}; }

// True when `o` or an object above it is a character, the camera or a piece of
// the user interface: none of those tells level states apart.
bool outsideLevelState(const ef::SceneObject& o, const ef::SceneObject* fire, const ef::SceneObject* ice) {
  // The walk starts at `o` itself and climbs to the root, so a part attached anywhere below a
  // character or a UI panel is left out too.
  for (const ef::Transform* t = &o.transform(); t; t = t->parent()) {
    const ef::SceneObject& up = t->object();
    if (&up == fire || &up == ice) return true;
    if (up.getComponent<ef::Camera>() || up.getComponent<ef::UiRect>()) return true;
  }
  return false;
}

std::uint64_t mix(std::uint64_t h, std::int64_t v) {
  // The result depends on the order of the calls, because the old hash is shifted into each new
  // one. Callers must mix the same values in the same order for two keys to match.
  h ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// Rounds down rather than toward zero, so cells are equally wide on both sides of the origin: with
// size 0.5, 0.2 falls in cell 0 and -0.2 in cell -1, where a plain cast would put both in cell 0.
std::int64_t cell(float v, float size) { return static_cast<std::int64_t>(std::floor(v / size)); }

}  // namespace

std::uint64_t keyMix(std::uint64_t h, std::int64_t v) { return mix(h, v); }

std::int64_t keyCell(float v) { return cell(v, kCell); }

bool readLevelGoals(ef::Engine& engine, LevelGoals& goals, std::string& error) {
  goals = {};
  const ef::SceneObject* fireDoor = nullptr;
  const ef::SceneObject* iceDoor = nullptr;
  for (const auto& o : engine.objects()) {
    if (!o->activeInScene()) continue;
    if (o->getComponent<game::FireController>()) goals.fire = o->ref();
    if (o->getComponent<game::IceController>()) goals.ice = o->ref();
    if (o->getComponent<game::OpenDoor>()) fireDoor = o.get();
    if (o->getComponent<game::openDoorIce>()) iceDoor = o.get();
  }
  const std::string scene = engine.scenes().activeName();
  if (!goals.fire || !goals.ice) {
    error = "scene \"" + scene + "\": no " + std::string(!goals.fire ? "FireController" : "IceController") +
            " object: not a level";
    return false;
  }
  if (!fireDoor || !iceDoor) {
    error = "scene \"" + scene + "\": no " + std::string(!fireDoor ? "OpenDoor" : "openDoorIce") +
            " object: the level has no door for that character";
    return false;
  }
  goals.fireDoor = flat(fireDoor->transform().position());
  goals.iceDoor = flat(iceDoor->transform().position());
  // This needs a second pass: the mover test compares against both characters, which are known
  // only once the first pass has finished.
  for (const auto& o : engine.objects()) {
    if (!o->activeInScene()) continue;
    if (const auto* d = o->getComponent<game::KimCuong>()) {
      if (d->index < Blue || d->index > White) continue;  // never counted, never taken
      // `taken` has one bit per diamond in 64 bits. The test comes before the push, so the 64th
      // diamond is accepted and the 65th fails.
      if (goals.diamonds.size() == 64) {
        error = "scene \"" + scene + "\": " + o->name() + ": more than 64 diamonds";
        return false;
      }
      goals.diamonds.push_back({o->ref(), flat(o->transform().position()), d->index});
      continue;
    }
    // Objects that never move land here as well. They mix the same values into each sample, so
    // they do not split states.
    if (!outsideLevelState(*o, goals.fire.get(), goals.ice.get())) goals.movers.push_back(o->ref());
  }
  return true;
}

LevelSample sampleLevel(ef::Engine&, const LevelGoals& goals, int frame) {
  LevelSample s;
  s.frame = frame;
  const game::InputManager* im = game::InputManager::IM.get();
  s.won = im && im->win;
  s.fireDead = game::FireController::Die;
  s.iceDead = game::IceController::Die;
  s.fireInControl = game::InputManager::fire;
  s.fireInDoor = game::OpenDoor::openFire;
  s.iceInDoor = game::openDoorIce::openIce;
  if (const ef::SceneObject* f = goals.fire.get()) {
    s.fire = flat(f->transform().position());
    if (const auto* c = f->getComponent<game::FireController>()) s.fireGrounded = c->ground;
  }
  if (const ef::SceneObject* i = goals.ice.get()) {
    s.ice = flat(i->transform().position());
    if (const auto* c = i->getComponent<game::IceController>()) s.iceGrounded = c->ground;
  }
  for (std::size_t i = 0; i < goals.diamonds.size(); ++i) {
    const ef::SceneObject* d = goals.diamonds[i].object.get();
    // A diamond counts as taken as soon as its destruction is pending, even while its reference
    // still resolves.
    if (!d || d->isBeingDestroyed() || !d->activeInScene()) s.taken |= std::uint64_t(1) << i;
  }
  std::uint64_t h = 0;
  for (const ef::ObjectRef& ref : goals.movers) {
    const ef::SceneObject* o = ref.get();
    // A vanished mover still mixes in a value, which keeps it distinct from one that is merely
    // inactive (0) or active (1).
    if (!o) {
      h = mix(h, -1);
      continue;
    }
    const ef::Vec3 p = o->transform().position();
    h = mix(h, o->activeInScene() ? 1 : 0);
    h = mix(h, cell(p.x, kCell));
    h = mix(h, cell(p.y, kCell));
    // The added turns make negative angles positive before the remainder: -90 becomes 3510, then
    // 270, cell 18, the same as for a rotation of 270.
    h = mix(h, cell(std::fmod(o->transform().rotation() + 3600.0f, 360.0f), kTurn));
  }
  s.movers = h;
  return s;
}

bool mayTake(bool fireCharacter, int colour) { return colour == White || colour == (fireCharacter ? Red : Blue); }

float goalDistance(ef::Vec2 from, ef::Vec2 to) {
  const float dx = std::fabs(to.x - from.x);
  const float dy = to.y - from.y;
  // With y pointing up, a goal 4 across and 2 above costs 4 + 3 = 7, while one 2 below costs 4 + 1
  // = 5.
  return dx + (dy > 0 ? 1.5f * dy : -0.5f * dy);
}

double characterProgress(const LevelGoals& goals, const LevelSample& s, bool fireCharacter) {
  if (fireCharacter ? s.fireInDoor : s.iceInDoor) return kGoalPoints;
  const ef::Vec2 at = fireCharacter ? s.fire : s.ice;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < goals.diamonds.size(); ++i) {
    const Diamond& d = goals.diamonds[i];
    if ((s.taken & (std::uint64_t(1) << i)) || !mayTake(fireCharacter, d.colour)) continue;
    best = std::min(best, goalDistance(at, d.at));
  }
  // The untouched maximum means no diamond is left that this character may take, so its door
  // becomes the goal.
  if (best == std::numeric_limits<float>::max())
    best = goalDistance(at, fireCharacter ? goals.fireDoor : goals.iceDoor);
  return -best;
}

// With two diamonds taken, one character in its door and the other 7 from its next goal, the score
// is 200 + 100 - 7 = 293.
double progressScore(const LevelGoals& goals, const LevelSample& s) {
  double score = 0;
  for (std::size_t i = 0; i < goals.diamonds.size(); ++i)
    if (s.taken & (std::uint64_t(1) << i)) score += kGoalPoints;
  for (const bool fireCharacter : {true, false}) score += characterProgress(goals, s, fireCharacter);
  return score;
}

std::uint64_t stateKey(const LevelSample& s) {
  // The frame number stays out of the key, so the same situation reached later gives the same key.
  // The win, death and grounded flags are left out too.
  std::uint64_t h = mix(0, s.fireInControl ? 1 : 2);
  h = mix(h, cell(s.fire.x, kCell));
  h = mix(h, cell(s.fire.y, kCell));
  h = mix(h, cell(s.ice.x, kCell));
  h = mix(h, cell(s.ice.y, kCell));
  h = mix(h, static_cast<std::int64_t>(s.taken));
  // Packs both doors into one value from 0 to 3, so each combination mixes differently.
  h = mix(h, (s.fireInDoor ? 1 : 0) + (s.iceInDoor ? 2 : 0));
  h = mix(h, static_cast<std::int64_t>(s.movers));
  return h;
}

}  // namespace finder
