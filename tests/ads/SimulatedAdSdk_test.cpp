// The simulated advertising SDK on a clock of the test's own: loads end after
// their delay, filled or not as the settings say and the same for a seed;
// the full-screen ads take the player's input, the banner only on itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/SimulatedAdSdk.hpp"

namespace game {
namespace {

// The SDK's clock and its event callbacks capture `this`, so a Sim has to stay where it was built:
// a copy would still read the first one's `now` and fill its `events`. Only the rewarded video's
// events are recorded, in the order they are delivered.
struct Sim {
  double now = 0;
  SimulatedAdSdk sdk;
  std::vector<AdEventKind> events;
  explicit Sim(AdSettings s, std::uint32_t seed = 1)
      : sdk(
            s, [this] { return now; }, seed) {
    for (AdEventKind k : {AdEventKind::Loaded, AdEventKind::FailedToLoad, AdEventKind::Opened, AdEventKind::Closed,
                          AdEventKind::RewardEarned})
      sdk.subscribe(AdSdk::rewardedVideo, k, [this](const AdEvent& e) { events.push_back(e.kind); });
  }
  void at(double t) {
    now = t;
    sdk.deliverEvents();
  }
};

// Which of `n` loads of the video fill.
std::vector<bool> fills(AdSettings s, int n, std::uint32_t seed = 1) {
  // One Sim serves all `n` loads, so the count of failures and the random sequence run on from
  // load to load. No video is shown in between, so each entry relies on a new load replacing the
  // last result.
  Sim sim(s, seed);
  std::vector<bool> out;
  for (int i = 0; i < n; ++i) {
    sim.sdk.loadRewarded({}, "video");
    sim.at(sim.now + s.loadDelay);
    out.push_back(sim.sdk.isRewardedLoaded());
  }
  return out;
}

TEST(SimulatedAdSdk, ALoadEndsAfterItsDelayAndOnlyOnDelivery) {
  AdSettings s;
  s.loadDelay = 2;
  Sim sim(s);
  sim.sdk.loadRewarded({}, "video");
  sim.at(1.9);
  EXPECT_FALSE(sim.sdk.isRewardedLoaded());
  // Sets the clock without at(), so time passes the 2 s delay while nothing is delivered.
  sim.now = 2.5;
  EXPECT_FALSE(sim.sdk.isRewardedLoaded()) << "nothing changes between deliveries";
  sim.at(2.5);
  EXPECT_TRUE(sim.sdk.isRewardedLoaded());
  EXPECT_EQ(sim.events, std::vector<AdEventKind>{AdEventKind::Loaded});
}

TEST(SimulatedAdSdk, FillRateAndFailuresFirst) {
  AdSettings s;
  s.failFirst = 2;
  EXPECT_EQ(fills(s, 4), (std::vector<bool>{false, false, true, true}));
  s.failFirst = 0;
  s.fillRate = 0;
  EXPECT_EQ(fills(s, 3), (std::vector<bool>{false, false, false}));
  s.fillRate = 0.5;
  const std::vector<bool> half = fills(s, 200);
  EXPECT_EQ(half, fills(s, 200)) << "the same seed fills the same loads";
  const long filled = std::count(half.begin(), half.end(), true);
  // 200 loads at one half give 100 on average with a standard deviation of about 7, so 70 and 130
  // lie some four deviations out.
  EXPECT_GT(filled, 70);
  EXPECT_LT(filled, 130);
}

TEST(SimulatedAdSdk, AFullScreenAdTakesEveryPressAndKeyTheBannerOnlyThoseOnIt) {
  AdSettings s;
  s.loadDelay = 0;
  Sim sim(s);
  const ef::Vec2 screen{1280, 720};
  const int banner = sim.sdk.createBanner("banner", AdSize::banner(), AdPosition::Bottom);
  sim.sdk.loadBanner(banner, {});
  sim.sdk.showBanner(banner);
  // Even with no delay a load ends only on a delivery, so the clock is set to 0 again just for
  // that.
  sim.at(0);
  const ef::Rect strip = sim.sdk.bannerRect(screen);
  EXPECT_FLOAT_EQ(strip.y + strip.h, screen.y) << "at the bottom";
  EXPECT_FLOAT_EQ(strip.x + strip.w / 2, screen.x / 2) << "in the middle";
  EXPECT_TRUE(sim.sdk.pointerDown(1, strip.center(), screen));
  EXPECT_TRUE(sim.sdk.pointerMove(1));
  EXPECT_TRUE(sim.sdk.pointerUp(1));
  // A release follows its press: pointer 1 went down on the strip and its release is the SDK's,
  // while pointer 2 went down at (10, 10), outside it, and both stay with the game.
  EXPECT_FALSE(sim.sdk.pointerDown(2, {10, 10}, screen));
  EXPECT_FALSE(sim.sdk.pointerUp(2));
  EXPECT_FALSE(sim.sdk.key(ef::Key::Right, true));

  sim.sdk.loadRewarded({}, "video");
  sim.at(0);
  sim.sdk.showRewarded();
  EXPECT_TRUE(sim.sdk.pointerDown(2, {10, 10}, screen));
  EXPECT_TRUE(sim.sdk.key(ef::Key::Right, true));
  EXPECT_TRUE(sim.sdk.key(ef::Key::Right, false)) << "the up of a key it took";
  // Left never went down under the ad. If the SDK swallowed its release, the game would keep the
  // key held.
  EXPECT_FALSE(sim.sdk.key(ef::Key::Left, false)) << "the up of a key the game holds";
  EXPECT_TRUE(sim.sdk.locate(SimulatedAdSdk::closeElement, screen));
  sim.at(s.videoLength);
  EXPECT_TRUE(sim.sdk.fullScreen().pays);
  EXPECT_TRUE(sim.sdk.pointerDown(3, *sim.sdk.locate(SimulatedAdSdk::closeElement, screen), screen));
  // The clock stands still here; the call only delivers what the press on the close button set
  // off.
  sim.at(s.videoLength);
  EXPECT_EQ(sim.sdk.fullScreen().kind, SimulatedAdSdk::Screen::None);
  EXPECT_FALSE(sim.sdk.locate(SimulatedAdSdk::closeElement, screen));
  // The banner's load adds nothing, as Sim listens to the video alone.
  EXPECT_EQ(sim.events, (std::vector<AdEventKind>{AdEventKind::Loaded, AdEventKind::Opened, AdEventKind::RewardEarned,
                                                  AdEventKind::Closed}));
  EXPECT_FALSE(sim.sdk.isRewardedLoaded()) << "a video shows once";
}

}  // namespace
}  // namespace game
