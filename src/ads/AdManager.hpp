#pragma once
// The advertisement manager: one long-lived component that loads the banner,
// the interstitial and the rewarded video through the advertising SDK, loads
// the interstitial and the video again after each showing, and serves the
// level manager's three class-wide calls. An advertisement that is not ready
// when asked for is waited for a fixed span of real time, then shown or
// dropped without notice. The first manager created lives across scene loads;
// any later one destroys its own object.

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdSdk.hpp"
#include "platform/core/Component.hpp"

namespace game {

class AdManager : public ef::Component {
 public:
  /// The advertising SDK's reward record.
  using Reward = AdReward;
  /// Called once for each reward the player earns.
  using RewardedVideoOdul = std::function<void(const Reward& odul)>;

  /// The live manager, or null until the first one is created (cleared when it goes).
  static AdManager* instance;

  /// Shows the interstitial now if it is loaded, else waits up to 2.5 s of real time for it; returns at once.
  static void InsterstitialGoster();
  /// Shows the banner (loading it first if it does not exist); returns at once.
  static void BannerGoster();
  /// Records the callback and shows the rewarded video now if it is loaded,
  /// else waits up to 10 s of real time for it; returns at once.
  static void RewardedReklamGoster(RewardedVideoOdul odulFonksiyonu);

  /// What a request for the rewarded video would come to now, for the revive offer.
  enum class VideoState {
    Ready,        ///< loaded: it shows at once
    Coming,       ///< loading, waited for, or a request would load it afresh
    Unavailable,  ///< no manager, no SDK, no video unit, or the last load found none
  };
  static VideoState rewardedVideoState();

  /// Rewards handed to a callback since the app started (the headless summary counts them).
  static int rewardsPaid;

  /// Level settings: the ad unit identifiers; an empty one switches its kind off.
  std::string bannerID, interstitialID, rewardedVideoID;
  /// Level setting: where the banner sits (0 top, 1 bottom, 2 top left, 3 top
  /// right, 4 bottom left, 5 bottom right, 6 centre).
  std::int32_t bannerPozisyonu = static_cast<std::int32_t>(AdPosition::Bottom);
  /// The value under "consent" when the manager became active.
  std::int32_t checkConsent = 0;

  ~AdManager() override;
  /// The first manager becomes `instance` and survives scene loads; a later one destroys its object.
  void onCreate() override;
  /// Reads and logs the consent; the live manager then loads all three kinds.
  void start() override;
  /// Hands the SDK's events over to their handlers, on the frame loop.
  void update() override;

 protected:
  // The work behind the class-wide calls (a test double may record them instead).
  virtual void showInterstitial();
  virtual void showBanner();
  virtual void showRewarded(RewardedVideoOdul odulFonksiyonu);
  virtual VideoState videoState() const;

 private:
  void BannerReklamYukle();
  void InterstitialReklamYukle();
  void RewardedReklamYukle();
  // The SDK's events: interstitial closed, rewarded video closed, reward earned.
  void InterstitialDelegate(const AdEvent& args);
  void RewardedVideoDelegate(const AdEvent& e);
  void RewardedVideoOdullendir(const AdEvent& odul);
  /// A video load ended, filled or not.
  void RewardedLoadEnded(const AdEvent& e);
  ef::Routine interstitialWait();
  ef::Routine rewardedWait();
  /// Seconds of real time since the app started.
  float now() const;
  /// Subscribes `handler` to `kind` of `object`, replacing the subscription in `slot`.
  void resubscribe(int& slot, int object, AdEventKind kind, void (AdManager::*handler)(const AdEvent&));

  int bannerReklam = 0;                      // the SDK's banner view; 0 until the first banner load
  int interstitialReklam = 0;                // the current interstitial; 0 until the first interstitial load
  float interstitialIstekTimeoutZamani = 0;  // from then a show request loads afresh
  float rewardedVideoIstekTimeoutZamani = 0;
  ef::RoutineHandle interstitialWaitHandle;
  ef::RoutineHandle rewardedWaitHandle;
  RewardedVideoOdul odulDelegate;
  // Subscriptions to the shared rewarded video, each made exactly once.
  int videoClosed_ = 0, videoRewarded_ = 0, videoLoaded_ = 0, videoFailed_ = 0;
  bool videoLoading_ = false;  // a video load is under way (for the revive offer's state)
  int paidFor_ = -1;           // the showing whose reward was paid (one reward per showing)
  int showings_ = 0;           // rewarded videos shown so far
};

}  // namespace game
