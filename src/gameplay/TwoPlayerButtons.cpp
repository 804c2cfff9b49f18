/*
 * Reads the two-player flag once at level start, switches the button objects to match, then
 * overwrites the characters' button references.
 */
#include "gameplay/TwoPlayerButtons.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

namespace {

// An empty reference is skipped.
void show(const ef::Ref<touchButton>& b, bool shown) {
  if (touchButton* t = b.get()) t->object().setActive(shown);
}

}  // namespace

void TwoPlayerButtons::start() {
  const bool two = Controls::twoPlayers;
  show(soloJump, !two);
  for (const ef::Ref<touchButton>* b : {&fireJump, &iceLeft, &iceRight, &iceJump}) show(*b, two);
  // In the one-player game the characters keep the buttons they already have.
  if (!two) return;
  // Fire gets just a new jump button and keeps its btnA and btnD, whereas ice has all three
  // replaced.
  if (FireController* f = fire.get()) f->btnW = fireJump;
  if (IceController* i = ice.get()) {
    i->btnA = iceLeft;
    i->btnD = iceRight;
    i->btnW = iceJump;
  }
}

EF_REGISTER_COMPONENT(TwoPlayerButtons) {
  c.setting("fire", &TwoPlayerButtons::fire);
  c.setting("ice", &TwoPlayerButtons::ice);
  c.setting("soloJump", &TwoPlayerButtons::soloJump);
  c.setting("fireJump", &TwoPlayerButtons::fireJump);
  c.setting("iceLeft", &TwoPlayerButtons::iceLeft);
  c.setting("iceRight", &TwoPlayerButtons::iceRight);
  c.setting("iceJump", &TwoPlayerButtons::iceJump);
}

}  // namespace game
