// A character that stands in an updraft is lifted again every time it sinks
// back to the floor: the fall speed that gravity built up while the lift wrote
// its position does not stay on it once the floor has stopped it.

#include <algorithm>

#include "CharacterScene.hpp"
#include "mechanisms/phanLuc.hpp"

namespace game::test {
namespace {

using namespace Place;

template <class C>
struct UpdraftRest : CharacterScene {
  void SetUp() override { InputManager::fire = std::is_same_v<C, FireController>; }
};

using Characters = ::testing::Types<FireController, IceController>;
TYPED_TEST_SUITE(UpdraftRest, Characters);

TYPED_TEST(UpdraftRest, KeepsLiftingACharacterThatStandsInIt) {
  const float x = boxGround + 5;  // open floor, clear of the box
  ef::SceneObject& updraft = this->engine.createObject("updraft");
  updraft.transform().setPosition({x, 5, 0});
  auto& area = updraft.addComponent<ef::Collider>();
  area.setBox({3, 10});
  area.setTrigger(true);
  updraft.addComponent<phanLuc>();

  auto ch = this->template spawn<TypeParam>({x, 0});
  // Each rise and fall takes about two seconds; look at the third and fourth.
  this->step(200);
  float highest = 0;
  for (int i = 0; i < 200; ++i) {
    this->step();
    highest = std::max(highest, ch.pos().y - halfHeight);
  }
  EXPECT_GT(highest, 2.0f) << "it sank back and stayed down";
  EXPECT_FALSE(TypeParam::flag.Die);
}

}  // namespace
}  // namespace game::test
