#pragma once
// The advertisements a level asks for: an interstitial and the banner at
// every level start, and the rewarded video for a revive. The ad manager
// (ads/AdManager.hpp) sits above the levels, so it lends the level manager
// this interface when the program starts. Until then a level asks for
// nothing and no reward comes.

#include <functional>

namespace game {

class LevelAds {
 public:
  virtual ~LevelAds() = default;
  /// Shows the interstitial, now or once it has loaded; returns at once.
  virtual void showInterstitial() const = 0;
  /// Shows the banner; returns at once.
  virtual void showBanner() const = 0;
  /// Shows the rewarded video; `onReward` runs once for each reward the player earns.
  virtual void showRewarded(std::function<void()> onReward) const = 0;

  /// The ads lent by the ad manager, or ones that show nothing.
  static const LevelAds& current();
  /// Lends the ads (kept, not owned, for the whole run); null puts the default back.
  static void install(const LevelAds* ads);
};

}  // namespace game
