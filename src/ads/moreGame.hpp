#pragma once
// The showcase's three-button panel without key handling (the twin of
// DemoScript): the first three games of the provider's list, each button
// showing its game's picture and opening its address. Without a list the
// buttons do nothing.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Image;
}

namespace game {

class moreGame : public ef::Component {
 public:
  /// Level settings: the three button pictures (each on an object with a button).
  ef::Ref<ef::Image> btn_mg1, btn_mg2, btn_mg3;

  /// Pairs the pictures with the provider's first three games.
  void start() override;
  /// Opens `url` (a button may bind it with the address set in the scene).
  void OnClickMoregame(const std::string& url);
};

}  // namespace game
