// A character that walks into a box held against a wall and jumps while still
// pressing towards it goes up the box's side at the jump's full speed: pressing
// into something never holds a character back on its way up.

#include <algorithm>

#include "CharacterScene.hpp"

namespace game::test {
namespace {

using namespace Place;

template <class C>
struct JumpAgainstBox : CharacterScene {
  void SetUp() override { InputManager::fire = std::is_same_v<C, FireController>; }
};

using Characters = ::testing::Types<FireController, IceController>;
TYPED_TEST_SUITE(JumpAgainstBox, Characters);

TYPED_TEST(JumpAgainstBox, RisesAlongTheBoxSideAtFullSpeed) {
  // A ledge 3 high whose left face touches the box's right side.
  this->solid("ledge", "Untagged", {boxX + 0.5f + 1, 1.5f}, {2, 3});
  auto ch = this->template spawnResting<TypeParam>({boxX - 2, 0});
  this->hold(ef::Key::Right);
  this->step(80);  // walks up to the box and keeps pressing it against the ledge
  ASSERT_LT(ch.pos().x, boxX - 0.5f);
  const float feet = ch.pos().y - halfHeight;
  this->hold(ef::Key::Up);
  this->step(1);
  this->letGo(ef::Key::Up);
  float highest = feet;
  for (int i = 0; i < 40; ++i) {
    this->step();
    highest = std::max(highest, ch.pos().y - halfHeight);
  }
  // A free jump of 6.5 units per second rises about 2.15; the box is 1 high.
  EXPECT_GT(highest - feet, 1.8f);
}

}  // namespace
}  // namespace game::test
