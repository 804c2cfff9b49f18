#pragma once
// The three-button panel of the showcase (DemoScript and its twin moreGame):
// the first three games of the provider's list, one per button picture.

#include "platform/core/ObjectRef.hpp"

namespace ef {
class Image;
}

namespace game {

class ThreeGamePanel {
 public:
  /// Pairs picture k with game k of ConstantSdk::listMoreApp (k = 0, 1, 2):
  /// fetches the game's icon into the picture (writing "Lay dc data anh" to
  /// the message log when it has come) and gives the button on the picture's
  /// object a click that opens the game's url through the checked opener. A
  /// picture without a game, or every picture without a list, is left alone.
  static void setUp(const ef::Ref<ef::Image> (&pictures)[3]);
};

}  // namespace game
