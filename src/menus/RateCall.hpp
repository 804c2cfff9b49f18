#pragma once
// A scene-bound call of the rating prompt maker with its index. Scene-bound
// calls carry no argument, and the prompt maker lives in an object kept from
// an earlier scene; this component sits on the calling object, holds the
// index and forwards to RateGameCallColtrol::Instance. Without a prompt maker
// it does nothing (a warning is logged).

#include "platform/core/Component.hpp"

namespace game {

class RateCall : public ef::Component {
 public:
  /// Level setting: 1 makes the prompt from the `hc` template, anything else from `vc`.
  int index = 0;

  /// RateGameCallColtrol::CallRate(index).
  void CallRate();
};

}  // namespace game
