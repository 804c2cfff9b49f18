#pragma once
// An advertising SDK that needs no network: it plays the part of a real one on
// the game's clock. A load ends after the settings' delay, filled or not (the
// fill rate, drawn from a seeded generator, and the failures first); a shown
// interstitial stays on screen until its close button is pressed, which is
// possible once its countdown has run out; a shown rewarded video plays for
// the video's length, and its close button then pays the reward and closes it
// (closed earlier, it pays nothing). The front end draws what it shows
// (banner, full-screen ad) from view(), with the layout below, and offers it
// the player's presses and keys through the SDK's interface. Loads end only
// in deliverEvents(), and presses come with the frame's input, so a run on a
// fixed clock is the same every time.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdSdk.hpp"
#include "ads/AdSettings.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

class SimulatedAdSdk : public AdSdk {
 public:
  /// The name by which input scripts press the full-screen ad's close button.
  static constexpr std::string_view closeElement = "AdClose";
  /// The reward a watched video pays.
  static AdReward reward() { return {"revive", 1}; }

  /// `clock` gives the real time in seconds (the game's clock in headless runs);
  /// `seed` seeds the fill draws.
  SimulatedAdSdk(AdSettings settings, std::function<double()> clock, std::uint32_t seed = 1);

  void setConsent(AdConsent consent) override { consent_ = consent; }
  int createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  void loadBanner(int banner, const AdRequest& request) override;
  void showBanner(int banner) override;
  void hideBanner(int banner) override;
  int createInterstitial(const std::string& unitId) override;
  void loadInterstitial(int interstitial, const AdRequest& request) override;
  bool isInterstitialLoaded(int interstitial) const override;
  void showInterstitial(int interstitial) override;
  void destroyInterstitial(int interstitial) override;
  void loadRewarded(const AdRequest& request, const std::string& unitId) override;
  bool isRewardedLoaded() const override;
  void showRewarded() override;

  // What is on screen.
  using Screen = AdScreen;
  struct FullScreen {
    Screen kind = Screen::None;
    double secondsLeft = 0;  ///< of the countdown (interstitial) or the video (rewarded)
    bool canClose = false;   ///< the close button works now
    bool pays = false;       ///< closing now pays the reward (rewarded video watched)
  };
  /// The full-screen ad on screen (kind None when there is none).
  FullScreen fullScreen() const;
  /// True while a loaded banner is shown.
  bool bannerShown() const;
  /// Where the shown banner sits, in the SDK's own position numbering.
  AdPosition bannerPosition() const;
  /// The full-screen ad (over the banner, if both are up) and the banner, laid out on `screen`.
  AdView view(ef::Vec2 screen) const override;

  // Layout on a screen of `screen` pixels (y down), shared by drawing and presses.
  /// The banner strip: the standard size scaled to the screen, at its position.
  ef::Rect bannerRect(ef::Vec2 screen) const;
  /// The full-screen ad's close button, top right.
  static ef::Rect closeButtonRect(ef::Vec2 screen);

  // The player. Each call says whether the ad took the input (the game must not see it).
  /// Pointer `id` went down at `at` (screen pixels, y down): a full-screen ad
  /// takes every press, the banner those on it; a press on the close button
  /// closes the ad when it can close. The pointer's moves and its up go where
  /// its press went; a full-screen ad also takes the moves of every pointer.
  bool pointerDown(int id, ef::Vec2 at, ef::Vec2 screen) override;
  bool pointerMove(int id) const override;
  bool pointerUp(int id) override;
  /// A key went down or up. While a full-screen ad is up it takes every key
  /// that goes down (and that key's up); the back key (Escape) closes the ad
  /// when it can close, a rewarded video early.
  bool key(ef::Key k, bool down) override;
  /// The centre of the element `name` on screen (the close button while a
  /// full-screen ad is up), for input scripts; nothing otherwise.
  std::optional<ef::Vec2> locate(std::string_view name, ef::Vec2 screen) const override;

  // For tests.
  struct LoadRecord {
    int object;
    std::string unitId;
    AdRequest request;
    double at;
  };
  /// Every load asked for, in order.
  const std::vector<LoadRecord>& loads() const { return loads_; }
  AdConsent consent() const { return consent_; }
  const AdSettings& settings() const { return settings_; }

 protected:
  void beforeDelivery() override;

 private:
  enum class State { Idle, Loading, Loaded, Failed, Shown };
  struct Ad {
    std::string unitId;
    State state = State::Idle;
    double readyAt = 0;
    bool fills = false;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    bool visible = false;  // banners
  };

  double now() const { return clock_(); }
  void startLoad(int object, Ad& ad, const AdRequest& request);
  Ad* find(int object);
  const Ad* find(int object) const;
  void close();

  AdSettings settings_;
  std::function<double()> clock_;
  std::mt19937 fillDraws_;
  AdConsent consent_ = AdConsent::Unknown;
  std::map<int, Ad> ads_;  // banners and interstitials by number; the rewarded video under rewardedVideo
  int nextObject_ = 1;
  int banner_ = 0;  // the banner view last shown
  int loadsStarted_ = 0;
  struct Open {
    int object = 0;
    Screen kind = Screen::None;
    double openedAt = 0;
  } open_;
  std::vector<LoadRecord> loads_;
  std::set<int> pointers_;  // pointers whose press the ad took
  std::set<ef::Key> keys_;  // keys that went down on a full-screen ad
};

}  // namespace game
