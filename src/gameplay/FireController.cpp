/*
 * Supplies what sets the fire character apart from the shared PlayerCharacter code: its rules, a
 * second animator and object for the body, and the endings of its death and victory animations.
 * The overrides handle the body and pass the call on to the base class. Both endings stop the
 * clock by setting the time scale to 0, and neither starts it again.
 */
#include "gameplay/FireController.hpp"

#include <array>
#include <string_view>

#include "gameplay/InputManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

PlayerCharacter::Flags FireController::flag;
// These three are references into flag, not copies: assigning flag = {} in resetClassWide resets
// them as well.
bool& FireController::canMove = FireController::flag.canMove;
bool& FireController::canJump = FireController::flag.canJump;
bool& FireController::Die = FireController::flag.Die;

namespace {

constexpr std::array<std::string_view, 2> kDeadly{"watter", "black"};
constexpr std::array<std::string_view, 3> kStayIgnores{"box", "watter", "black"};
constexpr std::array<std::string_view, 2> kNeverParent{"snow", "Finish"};

constexpr PlayerCharacter::Rules kRules{
    .controlledWhenFire = true,
    .slowSpeed = 5,
    .deadly = kDeadly,
    .stayIgnores = kStayIgnores,
    .neverParent = kNeverParent,
    .boxGroundsAtBegin = false,
    .boxGroundsWhileTouching = true,
    .idleState = "FireIdle",
};

}  // namespace

const PlayerCharacter::Rules& FireController::rules() const { return kRules; }

// The body has its own "isRun", set here to keep it in step with the parts the base class drives.
void FireController::setRunning(bool running) {
  if (ef::Animator* a = animBody.get()) a->setBool("isRun", running);
  PlayerCharacter::setRunning(running);
}

void FireController::showParts(bool shown) {
  if (ef::Animator* a = animBody.get()) a->setEnabled(shown);
  PlayerCharacter::showParts(shown);
  if (ef::SceneObject* b = body.get()) b->setActive(shown);
}

// The clock stops even when no level manager is registered.
void FireController::pDie() {
  if (InputManager* im = InputManager::IM.get()) im->die();
  engine().time().setTimeScale(0);
}

void FireController::pVic() {
  if (anim) anim->setBool("isVic", false);
  if (ef::SceneObject* p = popVic.get()) p->setActive(true);
  engine().time().setTimeScale(0);
}

// A pointer to an inherited member has the base class's type, so those pass through fieldOf<F>;
// members declared in FireController itself, such as animBody and pDie, are given directly.
EF_REGISTER_COMPONENT(FireController) {
  using F = FireController;
  c.setting("audioJump", fieldOf<F>(&F::audioJump));
  c.setting("audioDie", fieldOf<F>(&F::audioDie));
  c.setting("animBody", &F::animBody);
  c.setting("animHead", fieldOf<F>(&F::animHead));
  c.setting("body", &F::body);
  c.setting("head", fieldOf<F>(&F::head));
  c.setting("sang", fieldOf<F>(&F::sang));
  c.setting("Go", fieldOf<F>(&F::Go));
  c.setting("btnA", fieldOf<F>(&F::btnA));
  c.setting("btnD", fieldOf<F>(&F::btnD));
  c.setting("btnW", fieldOf<F>(&F::btnW));
  c.setting("popVic", &F::popVic);
  c.operation("pDie", &F::pDie);
  c.operation("pVic", &F::pVic);
  c.operation("hoisinh", fieldOf<F>(&F::hoisinh));
}

}  // namespace game
