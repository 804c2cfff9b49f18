// The ad manager on the simulated SDK, on the engine's clock: one manager per
// run, what it loads and with which requests, the level-start interstitial and
// banner, the revive's rewarded video with its waits and load deadlines, and
// that nothing an SDK reports pays a reward twice.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdManager.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
using Screen = SimulatedAdSdk::Screen;

// A simulated SDK that can also report what a faulty SDK might.
struct TestSdk : SimulatedAdSdk {
  using SimulatedAdSdk::SimulatedAdSdk;
  void report(AdEvent e) { post(std::move(e)); }
};

struct AdManagerTest : ::testing::Test {
  ef::Engine engine;
  std::unique_ptr<TestSdk> sdk;
  std::optional<ScopedAdSdk> installed;
  std::vector<std::string> log;
  int logId = 0;
  std::vector<AdManager::Reward> rewards;

  void SetUp() override {
    AdManager::instance = nullptr;
    AdManager::rewardsPaid = 0;
    logId =
        ef::Log::subscribe([this](const std::string& text, const std::string&, ef::LogType) { log.push_back(text); });
    addScene("level", "banner", "inter", "video");
  }
  void TearDown() override {
    ef::Log::unsubscribe(logId);
    installed.reset();
  }

  void addScene(const std::string& scene, std::string banner, std::string inter, std::string video) {
    engine.scenes().addScene(scene, [=](ef::Engine& e) {
      AdManager& m = e.createObject("Ads." + scene).addComponent<AdManager>();
      m.bannerID = banner, m.interstitialID = inter, m.rewardedVideoID = video;
      e.createObject("thing." + scene);
      return true;
    });
  }

  // Starts the SDK and the scene; the manager's first frame runs the loads.
  void begin(AdSettings settings, const std::string& scene = "level") {
    sdk = std::make_unique<TestSdk>(settings, [this] { return engine.time().realTime(); });
    installed.emplace(sdk.get());
    ASSERT_TRUE(engine.start(scene));
    engine.frame(kFrame);
  }
  static AdSettings delay(double seconds, double fill = 1) {
    AdSettings s;
    s.loadDelay = seconds;
    s.fillRate = fill;
    return s;
  }
  void run(double seconds) {
    for (int f = 0, n = int(seconds * 60 + 0.5); f < n; ++f) engine.frame(kFrame);
  }
  // The SDK's number of the interstitial loaded last.
  int lastInterstitial() const {
    int object = 0;
    for (const auto& l : sdk->loads())
      if (l.unitId == "inter") object = l.object;
    return object;
  }
  int loadsOf(const std::string& unit) const {
    int n = 0;
    for (const auto& l : sdk->loads()) n += l.unitId == unit;
    return n;
  }
  void levelStart() {
    AdManager::InsterstitialGoster();
    AdManager::BannerGoster();
  }
  void revive() {
    AdManager::RewardedReklamGoster([this](const AdManager::Reward& r) { rewards.push_back(r); });
  }
  // Presses the full-screen ad's close button, as the player does.
  void pressClose() {
    const ef::Vec2 screen{1920, 1080};
    sdk->pointerDown(1, SimulatedAdSdk::closeButtonRect(screen).center(), screen);
    sdk->pointerUp(1);
  }
};

TEST_F(AdManagerTest, OneManagerLivesAcrossScenesAndALaterOneGoesWithoutEffect) {
  addScene("other", "banner2", "inter2", "video2");
  begin(delay(1));
  ef::SceneObject* first = engine.find("Ads.level");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AdManager::instance, first->getComponent<AdManager>());
  const std::size_t loads = sdk->loads().size();

  engine.scenes().load("other");
  run(0.1);
  EXPECT_EQ(engine.find("thing.level"), nullptr);
  EXPECT_EQ(engine.find("Ads.level"), first) << "the first manager survives the load";
  EXPECT_EQ(engine.find("Ads.other"), nullptr) << "the second destroys its own object";
  EXPECT_EQ(AdManager::instance, first->getComponent<AdManager>());
  EXPECT_EQ(sdk->loads().size(), loads) << "the second manager loads nothing";
  EXPECT_EQ(loadsOf("inter2") + loadsOf("banner2") + loadsOf("video2"), 0);
  // The consent is read and logged by both.
  EXPECT_EQ(std::count(log.begin(), log.end(), "0"), 2);
}

TEST_F(AdManagerTest, TheFirstActivationLoadsAllThreeAndOnlyTheInterstitialIsForFamilies) {
  engine.store().setInt("consent", 2);
  begin(delay(1));
  ASSERT_EQ(sdk->loads().size(), 3u);
  EXPECT_EQ(sdk->consent(), AdConsent::NonPersonalized);
  EXPECT_NE(std::find(log.begin(), log.end(), "2"), log.end());
  for (const auto& l : sdk->loads()) {
    SCOPED_TRACE(l.unitId);
    const bool inter = l.unitId == "inter";
    EXPECT_EQ(l.request.childDirected, inter);
    if (inter) {
      ASSERT_EQ(l.request.extras.size(), 1u);
      EXPECT_EQ(l.request.extras[0].first, "is_designed_for_families");
      EXPECT_EQ(l.request.extras[0].second, "true");
    } else {
      EXPECT_TRUE(l.request.extras.empty());
    }
  }
  // The banner is loaded but out of sight until a level asks for it; then it stays.
  run(2);
  EXPECT_FALSE(sdk->bannerShown());
  levelStart();
  EXPECT_TRUE(sdk->bannerShown());
  EXPECT_EQ(loadsOf("banner"), 1) << "a banner that exists is not loaded again";
}

TEST_F(AdManagerTest, ALevelStartWithALoadedInterstitialShowsItAtOnceAndItsCloseLoadsAFreshOne) {
  begin(delay(1));
  run(1.5);
  levelStart();
  EXPECT_EQ(sdk->fullScreen().kind, Screen::Interstitial);
  // The close button works only after the countdown.
  pressClose();
  EXPECT_EQ(sdk->fullScreen().kind, Screen::Interstitial);
  run(sdk->settings().interstitialCountdown + 0.1);
  pressClose();
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
  EXPECT_EQ(loadsOf("inter"), 1);
  run(0.05);
  EXPECT_EQ(loadsOf("inter"), 2) << "closing the interstitial loads the next one";
  EXPECT_GT(sdk->loads().back().request.extras.size(), 0u);
}

TEST_F(AdManagerTest, AnInterstitialThatComesAfterItsWaitIsShownOnlyAtTheNextLevelStart) {
  begin(delay(3));
  levelStart();  // 2.5 s of waiting; the interstitial arrives at 3 s
  EXPECT_EQ(loadsOf("inter"), 1) << "a load under way is waited for, not replaced";
  run(2.4);
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
  run(1.0);
  EXPECT_TRUE(sdk->isInterstitialLoaded(lastInterstitial()));
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None) << "it came after the wait ended";
  levelStart();
  EXPECT_EQ(sdk->fullScreen().kind, Screen::Interstitial);
}

TEST_F(AdManagerTest, TwoLevelStartsWhileNothingIsLoadedShowOneInterstitialAtMost) {
  begin(delay(2.8));
  levelStart();
  run(1.0);
  levelStart();  // stops the first wait; the second runs to 3.5 s and sees it at 2.8 s
  run(2.0);
  EXPECT_EQ(sdk->fullScreen().kind, Screen::Interstitial);
  EXPECT_EQ(loadsOf("inter"), 1);
}

TEST_F(AdManagerTest, AShowRequestAfterTheLoadDeadlineLoadsAfreshThenWaits) {
  begin(delay(100));  // loads that do not come in time
  run(11);
  levelStart();
  EXPECT_EQ(loadsOf("inter"), 2) << "10 s after its load the interstitial is loaded afresh";

  run(29);  // 40 s after the video's load
  revive();
  EXPECT_EQ(loadsOf("video"), 2) << "30 s after its load the video is loaded afresh";
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Coming);
  run(10.5);
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
  EXPECT_TRUE(rewards.empty());
}

TEST_F(AdManagerTest, TheWaitsRunOnRealTimeWhileTheGameIsStopped) {
  begin(delay(9));
  engine.time().setTimeScale(0);
  revive();
  run(9.5);  // the video arrives 9 s after its load, within the 10 s wait
  EXPECT_EQ(sdk->fullScreen().kind, Screen::Rewarded);
  EXPECT_EQ(engine.time().timeScale(), 0) << "the manager leaves the time scale alone";
}

TEST_F(AdManagerTest, AWaitEndsTenSecondsOfRealTimeAfterItStartsWhileTheGameIsStopped) {
  begin(delay(12));
  engine.time().setTimeScale(0);
  revive();
  run(13);  // the video arrives at 12 s, after the wait gave up
  EXPECT_TRUE(sdk->isRewardedLoaded());
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
}

TEST_F(AdManagerTest, AWatchedVideoPaysTheLastCallbackOnceAndLoadsTheNextVideo) {
  begin(delay(2));
  std::vector<std::string> paid;
  AdManager::RewardedReklamGoster([&](const AdManager::Reward&) { paid.push_back("first"); });
  AdManager::RewardedReklamGoster([&](const AdManager::Reward&) { paid.push_back("second"); });
  run(2.1);
  ASSERT_EQ(sdk->fullScreen().kind, Screen::Rewarded);
  run(sdk->settings().videoLength + 0.1);
  pressClose();
  run(0.05);
  EXPECT_EQ(paid, std::vector<std::string>{"second"});
  EXPECT_EQ(AdManager::rewardsPaid, 1);
  EXPECT_EQ(loadsOf("video"), 2) << "the closed video starts the next load";
  // A faulty SDK reporting the reward again pays nothing more.
  sdk->report({AdEventKind::RewardEarned, AdSdk::rewardedVideo, {"", 0}, {}});
  run(0.05);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(AdManagerTest, AVideoClosedEarlyPaysNothingAndTheNextOneCanStillPay) {
  begin(delay(1));
  run(1.1);
  revive();
  ASSERT_EQ(sdk->fullScreen().kind, Screen::Rewarded);
  run(1);
  pressClose();  // before the video's end
  run(0.05);
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
  run(1.1);
  revive();
  ASSERT_EQ(sdk->fullScreen().kind, Screen::Rewarded);
  run(sdk->settings().videoLength + 0.1);
  EXPECT_TRUE(sdk->key(ef::Key::Escape, true)) << "the back key closes the watched video";
  run(0.05);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].type, "revive");
}

TEST_F(AdManagerTest, StrayEventsOfAnSdkChangeNothing) {
  begin(delay(1));
  revive();
  // A reward with no video shown, events of objects that do not exist, events
  // of kinds nobody listens for, in any order.
  sdk->report({AdEventKind::RewardEarned, AdSdk::rewardedVideo, {}, {}});
  sdk->report({AdEventKind::Closed, 999, {}, {}});
  sdk->report({AdEventKind::Opened, AdSdk::rewardedVideo, {}, {}});
  sdk->report({static_cast<AdEventKind>(77), AdSdk::rewardedVideo, {}, {}});
  sdk->report({AdEventKind::Closed, 0, {}, {}});
  run(0.1);
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(AdManager::rewardsPaid, 0);
}

TEST_F(AdManagerTest, WithEveryIdentifierEmptyTheGameRunsWithoutAdvertisements) {
  addScene("empty", "", "", "");
  begin(delay(1), "empty");
  levelStart();
  revive();
  run(12);
  EXPECT_TRUE(sdk->loads().empty());
  EXPECT_FALSE(sdk->bannerShown());
  EXPECT_EQ(sdk->fullScreen().kind, Screen::None);
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Unavailable);
}

TEST_F(AdManagerTest, TheVideoStateTellsTheReviveOfferWhatARequestWouldComeTo) {
  begin(delay(1, 0));  // nothing fills
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Coming);
  run(1.1);
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Unavailable);
  run(30);
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Coming) << "a request would load afresh";
  AdManager::instance = nullptr;
  EXPECT_EQ(AdManager::rewardedVideoState(), AdManager::VideoState::Unavailable);
}

TEST(AdManagerWithoutManager, TheClassWideCallsDoNothing) {
  AdManager::instance = nullptr;
  bool paid = false;
  AdManager::InsterstitialGoster();
  AdManager::BannerGoster();
  AdManager::RewardedReklamGoster([&](const AdManager::Reward&) { paid = true; });
  EXPECT_FALSE(paid);
}

}  // namespace
}  // namespace game
