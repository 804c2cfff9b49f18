/*
 * Supplies the tag lists, numbers and flags that make the shared character code behave as the ice
 * character. PlayerCharacter reaches them through rules() and flags(), while InputManager writes
 * the same flags through the static references. The death and victory animations call back into
 * pDie and pVic, and InputManager revives a dead character through hoisinh.
 */
#include "gameplay/IceController.hpp"

#include <array>
#include <string_view>

#include "gameplay/InputManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"

namespace game {

PlayerCharacter::Flags IceController::flag;
// Bound to fields of flag, so a write here is seen at once by code that uses flags().
bool& IceController::canMove = IceController::flag.canMove;
bool& IceController::canJump = IceController::flag.canJump;
bool& IceController::Die = IceController::flag.Die;

namespace {

constexpr std::array<std::string_view, 2> kDeadly{"Fire", "black"};
// A box is skipped here and boxGroundsWhileTouching is false, so a box grounds this character only
// as the touch begins.
constexpr std::array<std::string_view, 3> kStayIgnores{"box", "Fire", "black"};
// Solid water is ground for the ice character, but it never rides it.
constexpr std::array<std::string_view, 3> kNeverParent{"snow", "watter", "Finish"};

constexpr PlayerCharacter::Rules kRules{
    .controlledWhenFire = false,
    .slowSpeed = 1,
    .deadly = kDeadly,
    .stayIgnores = kStayIgnores,
    .neverParent = kNeverParent,
    .boxGroundsAtBegin = true,
    .boxGroundsWhileTouching = false,
    .idleState = "IceIdle",
};

}  // namespace

const PlayerCharacter::Rules& IceController::rules() const { return kRules; }

void IceController::pDie() {
  // The clock keeps running: play goes on behind the level manager's popup.
  if (InputManager* im = InputManager::IM.get()) im->die();
}

void IceController::pVic() {
  if (anim) anim->setBool("isVic", false);
}

EF_REGISTER_COMPONENT(IceController) {
  using I = IceController;
  c.setting("audioJump", fieldOf<I>(&I::audioJump));
  c.setting("audioDie", fieldOf<I>(&I::audioDie));
  c.setting("animHead", fieldOf<I>(&I::animHead));
  c.setting("head", fieldOf<I>(&I::head));
  c.setting("sang", fieldOf<I>(&I::sang));
  c.setting("Go", fieldOf<I>(&I::Go));
  c.setting("btnA", fieldOf<I>(&I::btnA));
  c.setting("btnD", fieldOf<I>(&I::btnD));
  c.setting("btnW", fieldOf<I>(&I::btnW));
  c.operation("pDie", &I::pDie);
  c.operation("pVic", &I::pVic);
  c.operation("hoisinh", fieldOf<I>(&I::hoisinh));
}

}  // namespace game
