#pragma once
// The advertising SDK as the game sees it: a banner at a position on the
// screen, interstitials and the one shared rewarded video. Loads and shows
// return at once; what happens later arrives as events (loaded, failed to
// load, opened, closed, reward earned). An SDK may produce its events at any
// time and on any thread; it hands them over only in deliverEvents(), which
// the game calls on its frame loop, so handlers always run there.
//
// Objects are numbered: createBanner and createInterstitial give a number
// above 0 (0 when the unit identifier is empty); the shared rewarded video is
// the object rewardedVideo. A number that is unknown or destroyed is ignored.
//
// An SDK's views lie over the game: the front end asks it what to draw
// (view()) and offers it the player's input before the game sees any (the
// pointer, key and locate calls). An SDK without views of its own shows
// nothing and takes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Input.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

/// Where a banner sits on the screen (the numbering of the level setting).
enum class AdPosition : std::int32_t {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 320, height = 50;
  /// The SDK's standard banner.
  static AdSize banner() { return {320, 50}; }
};

/// What a load request carries.
struct AdRequest {
  bool childDirected = false;                               ///< tagged for child-directed treatment
  std::vector<std::pair<std::string, std::string>> extras;  ///< extra key and value pairs
};

/// The reward record of a rewarded video.
struct AdReward {
  std::string type;
  double amount = 0;
};

/// The consent the player gave for personalised advertising.
enum class AdConsent : std::int32_t { Unknown = 0, Personalized = 1, NonPersonalized = 2 };

enum class AdEventKind { Loaded, FailedToLoad, Opened, Closed, RewardEarned };

struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  int object = 0;       ///< the banner, interstitial or rewardedVideo it concerns
  AdReward reward;      ///< RewardEarned only
  std::string message;  ///< FailedToLoad: why
};

using AdHandler = std::function<void(const AdEvent&)>;

/// Which full-screen advertisement is on screen.
enum class AdScreen { None, Interstitial, Rewarded };

/// What an SDK shows over the game on a screen, for the front end to draw
/// (screen pixels, y down).
struct AdView {
  AdScreen fullScreen = AdScreen::None;  ///< the full-screen ad on screen, if any
  double secondsLeft = 0;                ///< of its countdown (interstitial) or its video (rewarded)
  double videoLength = 0;                ///< seconds, of the rewarded video
  bool canClose = false;                 ///< its close button works now
  bool pays = false;                     ///< closing it now pays the reward (the video was watched)
  ef::Rect closeButton;                  ///< where its close button is
  bool banner = false;                   ///< a loaded banner is shown
  ef::Rect bannerRect;                   ///< where the banner is
};

class AdSdk {
 public:
  /// The object number of the shared rewarded video.
  static constexpr int rewardedVideo = -1;

  virtual ~AdSdk();

  /// The SDK the game talks to, or null when the run has none (no advertisements).
  static AdSdk* current();
  /// Makes `sdk` the current SDK (null: none); returns the previous one. The caller owns it.
  static AdSdk* install(AdSdk* sdk);

  /// The consent setting passed on with every later request.
  virtual void setConsent(AdConsent consent) = 0;

  // Banner.
  /// A banner view of unit `unitId`; 0 when the identifier is empty.
  virtual int createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual void loadBanner(int banner, const AdRequest& request) = 0;
  virtual void showBanner(int banner) = 0;
  virtual void hideBanner(int banner) = 0;

  // Interstitials.
  /// An interstitial of unit `unitId`; 0 when the identifier is empty.
  virtual int createInterstitial(const std::string& unitId) = 0;
  virtual void loadInterstitial(int interstitial, const AdRequest& request) = 0;
  virtual bool isInterstitialLoaded(int interstitial) const = 0;
  /// Shows a loaded interstitial full-screen; nothing when it is not loaded.
  virtual void showInterstitial(int interstitial) = 0;
  /// Destroys an interstitial; its events stop, its subscriptions go.
  virtual void destroyInterstitial(int interstitial) = 0;

  // The shared rewarded video.
  virtual void loadRewarded(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isRewardedLoaded() const = 0;
  /// Shows the loaded rewarded video full-screen; nothing when it is not loaded.
  virtual void showRewarded() = 0;

  // Its views and the player.
  /// What it shows over the game on a screen of `screen` pixels.
  virtual AdView view(ef::Vec2 screen) const;
  /// Offers the player's input to the SDK before the game; each says whether
  /// the SDK took it (the game must not see it). Pointer `id` went down at
  /// `at` on a screen of `screen` pixels (y down); its moves and its up go
  /// where its press went.
  virtual bool pointerDown(int id, ef::Vec2 at, ef::Vec2 screen);
  virtual bool pointerMove(int id) const;
  virtual bool pointerUp(int id);
  /// A key went down or up.
  virtual bool key(ef::Key k, bool down);
  /// The centre of its element `name` on screen, for input scripts; nothing
  /// when it shows no such element.
  virtual std::optional<ef::Vec2> locate(std::string_view name, ef::Vec2 screen) const;

  // Events.
  /// Calls `handler` for every event of `kind` on `object`; returns a subscription number above 0.
  int subscribe(int object, AdEventKind kind, AdHandler handler);
  /// Ends a subscription; an unknown number is ignored.
  void unsubscribe(int subscription);
  /// Hands the events that arrived since the last call to their subscribers, in
  /// the order they arrived. Call it on the frame loop only.
  void deliverEvents();

 protected:
  /// Queues an event for the next deliverEvents() (may be called from anywhere).
  void post(AdEvent event);
  /// Drops the subscriptions of an object that is gone.
  void dropSubscriptions(int object);
  /// Runs before the queued events are handed over: the SDK's chance to
  /// advance its own state and post what happened.
  virtual void beforeDelivery() {}

 private:
  struct Subscription {
    int object;
    AdEventKind kind;
    AdHandler handler;
  };
  std::map<int, Subscription> subscriptions_;
  int nextSubscription_ = 1;
  std::mutex queueLock_;
  std::vector<AdEvent> queue_;
};

/// Installs an SDK for as long as this object lives, then puts back the one before.
class ScopedAdSdk {
 public:
  explicit ScopedAdSdk(AdSdk* sdk) : previous_(AdSdk::install(sdk)) {}
  ~ScopedAdSdk() { AdSdk::install(previous_); }
  ScopedAdSdk(const ScopedAdSdk&) = delete;
  ScopedAdSdk& operator=(const ScopedAdSdk&) = delete;

 private:
  AdSdk* previous_;
};

}  // namespace game
