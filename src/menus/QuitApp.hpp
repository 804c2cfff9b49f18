#pragma once
// A button target that ends the app (the quit panel's "Quit").

#include "platform/Component.hpp"

namespace game {

class QuitApp : public ef::Component {
 public:
  /// Writes "1" to the message log, as the menu does before it quits, and asks the app to quit.
  void Quit();
};

}  // namespace game
