#include "app/MechanismLinks.hpp"

#include <algorithm>
#include <array>

#include "app/MechanismLooks.hpp"
#include "mechanisms/TiaController.hpp"
#include "mechanisms/controllerRope.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "mechanisms/dauxich.hpp"
#include "mechanisms/gatCan.hpp"
#include "mechanisms/tia.hpp"
#include "mechanisms/tia2.hpp"
#include "mechanisms/xich.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"

namespace ef {
namespace {

// An object that takes part: there, and in the scene now.
const SceneObject* present(const ObjectRef& ref) {
  const SceneObject* o = ref.get();
  return o && o->activeInScene() ? o : nullptr;
}

void addOnce(std::vector<const SceneObject*>& list, const SceneObject* o) {
  if (o && std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}

// A target of the beams: what a beam must end on to open a lamp's gate.
bool isTarget(const SceneObject& o) {
  if (!o.compareTag("pos")) return false;
  const Sprite* s = o.getComponent<Sprite>();
  return s && lookOf(s->sprite).kind == LookKind::Target;
}

// The links that gather many causes and effects (the plain buttons, which all
// lift all plain gates; the chain heads, which all run all chains; the lamps'
// targets, which all open the lamps' gates), filled while the objects are read.
struct Shared {
  MechanismLink buttons{LinkKind::Button, {}, {}, 0};
  MechanismLink weights{LinkKind::Weight, {}, {}, 0};
  MechanismLink beams{LinkKind::Beam, {}, {}, 0};
  std::size_t buttonsAt = 0, weightsAt = 0, beamsAt = 0;  // where each goes in scene order
};

}  // namespace

std::vector<MechanismLink> mechanismLinks(const Engine& engine) {
  std::vector<MechanismLink> own;  // links of one cause each, in scene order
  std::vector<std::size_t> ownAt;  // the scene position of each
  Shared shared;
  std::vector<const SceneObject*> targets;
  const auto& objects = engine.objects();
  const std::size_t none = objects.size();
  shared.buttonsAt = shared.weightsAt = shared.beamsAt = none;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = *objects[i];
    if (!o.activeInScene()) continue;
    if (isTarget(o)) targets.push_back(&o);
    if (const auto* b = o.getComponent<game::controllerRope>()) {
      addOnce(shared.buttons.causes, present(b->nutbam) ? present(b->nutbam) : &o);
      addOnce(shared.buttons.effects, present(b->Rope));
      shared.buttonsAt = std::min(shared.buttonsAt, i);
    }
    if (const auto* b = o.getComponent<game::controllerRope2>()) {
      MechanismLink l{LinkKind::Button, {}, {}, 0};
      addOnce(l.causes, present(b->nutbam) ? present(b->nutbam) : &o);
      addOnce(l.effects, present(b->Rope));
      own.push_back(std::move(l));
      ownAt.push_back(i);
    }
    if (const auto* lever = o.getComponent<game::gatCan>()) {
      MechanismLink l{LinkKind::Lever, {&o}, {}, 0};
      if (lever->Rope.get()) {
        addOnce(l.effects, present(lever->Rope));
      } else {
        addOnce(l.effects, present(lever->guong));
        addOnce(l.effects, present(lever->guong2));
      }
      own.push_back(std::move(l));
      ownAt.push_back(i);
    }
    if (const auto* handle = o.getComponent<game::TiaController>()) {
      MechanismLink l{LinkKind::Handle, {&o}, {}, 0};
      addOnce(l.effects, present(handle->guong));
      addOnce(l.effects, present(handle->guong2));
      own.push_back(std::move(l));
      ownAt.push_back(i);
    }
    if (o.getComponent<game::dauxich>()) {
      addOnce(shared.weights.causes, &o);
      shared.weightsAt = std::min(shared.weightsAt, i);
    }
    if (o.getComponent<game::xich>()) addOnce(shared.weights.effects, &o);
    if (const auto* lamp = o.getComponent<game::tia>()) {
      addOnce(shared.beams.effects, present(lamp->Rope));
      if (present(lamp->Rope)) shared.beamsAt = std::min(shared.beamsAt, i);
    }
    if (const auto* lamp = o.getComponent<game::tia2>()) {
      const std::size_t before = shared.beams.effects.size();
      for (const ObjectRef* gate : {&lamp->Rope, &lamp->Rope2, &lamp->Rope3})
        addOnce(shared.beams.effects, present(*gate));
      if (shared.beams.effects.size() > before) shared.beamsAt = std::min(shared.beamsAt, i);
    }
  }
  shared.beams.causes = targets;

  // Everything in scene order of where each link was first met.
  std::vector<std::pair<std::size_t, MechanismLink>> all;
  for (std::size_t k = 0; k < own.size(); ++k) all.emplace_back(ownAt[k], std::move(own[k]));
  all.emplace_back(shared.buttonsAt, std::move(shared.buttons));
  all.emplace_back(shared.weightsAt, std::move(shared.weights));
  all.emplace_back(shared.beamsAt, std::move(shared.beams));
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MechanismLink> links;
  for (auto& [at, link] : all) {
    if (at == none || link.causes.empty() || link.effects.empty()) continue;
    link.style = int(links.size());
    links.push_back(std::move(link));
  }
  return links;
}

namespace {

// Okabe and Ito's palette for every kind of colour vision, the colours that
// stand out most on the dark rooms first (their blue, dim on dark stone, last).
constexpr std::array<SDL_Color, 7> kColours{{
    {230, 159, 0, 255},    // orange
    {86, 180, 233, 255},   // sky blue
    {240, 228, 66, 255},   // yellow
    {204, 121, 167, 255},  // reddish purple
    {0, 158, 115, 255},    // bluish green
    {213, 94, 0, 255},     // vermillion
    {0, 114, 178, 255},    // blue
}};

constexpr std::array<LinkMark, 6> kMarks{LinkMark::Circle,  LinkMark::Triangle, LinkMark::Square,
                                         LinkMark::Diamond, LinkMark::Plus,     LinkMark::Hexagon};

}  // namespace

SDL_Color linkColour(int style) { return kColours[std::size_t(std::max(style, 0)) % kColours.size()]; }

LinkMark linkMark(int style) { return kMarks[std::size_t(std::max(style, 0)) % kMarks.size()]; }

int linkColourCount() { return int(kColours.size()); }

}  // namespace ef
