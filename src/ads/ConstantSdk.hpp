#pragma once
// The showcase's list of other games, in display order. Empty (no list) until
// a provider (MoreGamesProvider) sets it; it lasts for the whole run, and the
// showcase only reads it, each layout once when it first becomes active.

#include <memory>
#include <vector>

#include "ads/MoreAppObject.hpp"

namespace game {

class ConstantSdk {
 public:
  /// The provider's list; null until one is set (an existing empty list is "no games").
  static std::shared_ptr<const std::vector<MoreAppObject>> listMoreApp;
};

}  // namespace game
