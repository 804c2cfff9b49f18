#pragma once
// The advertisement manager: banner, interstitial and rewarded video. The
// level manager calls its class-wide operations; while no ad manager exists
// they do nothing.

#include <functional>
#include <string>

namespace game {

class AdManager {
 public:
  /// The advertising SDK's reward record.
  struct Reward {
    std::string type;
    double amount = 0;
  };
  /// Called once for each reward the player earns.
  using RewardedVideoOdul = std::function<void(const Reward& odul)>;

  /// The running ad manager, or null.
  static AdManager* instance;

  /// Shows an interstitial now or soon; returns at once.
  static void InsterstitialGoster();
  /// Shows the banner (loading it first if needed); returns at once.
  static void BannerGoster();
  /// Records the callback and shows a rewarded video; returns at once.
  static void RewardedReklamGoster(RewardedVideoOdul odulFonksiyonu);

  virtual ~AdManager() = default;

 protected:
  virtual void showInterstitial() {}
  virtual void showBanner() {}
  virtual void showRewarded(RewardedVideoOdul) {}
};

}  // namespace game
