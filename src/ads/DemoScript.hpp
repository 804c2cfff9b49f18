#pragma once
// The showcase's three-button panel: the first three games of the
// provider's list, each button showing its game's picture and opening its
// address. Without a list the buttons do nothing. The back key quits the app
// (its twin moreGame has no key handling).

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Image;
}

namespace game {

class DemoScript : public ef::Component {
 public:
  /// Level settings: the three button pictures (each on an object with a button).
  ef::Ref<ef::Image> btn_mg1, btn_mg2, btn_mg3;

  /// Pairs the pictures with the provider's first three games.
  void start() override;
  /// The back key (Escape) quits the app.
  void update() override;
  /// Opens `url` (a button may bind it with the address set in the scene).
  void OnClickMoregame(const std::string& url);
};

}  // namespace game
