#include "ads/AdManager.hpp"

#include "gameplay/LevelAds.hpp"

#include <string>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {

AdManager* AdManager::instance = nullptr;
int AdManager::rewardsPaid = 0;

namespace {

// Seconds of real time after a load's start from which a show request loads afresh.
constexpr float kInterstitialLoadDeadline = 10.0f;
constexpr float kRewardedLoadDeadline = 30.0f;
// Seconds of real time a show request waits for its advertisement.
constexpr float kInterstitialWait = 2.5f;
constexpr float kRewardedWait = 10.0f;

AdRequest plainRequest() { return {}; }

AdRequest familyRequest() {
  AdRequest r;
  r.childDirected = true;
  r.extras.emplace_back("is_designed_for_families", "true");
  return r;
}

}  // namespace

AdManager::~AdManager() {
  if (instance == this) instance = nullptr;
}

namespace {

// The levels' view of the ads: the manager's three class-wide calls.
struct ManagedAds final : LevelAds {
  void showInterstitial() const override { AdManager::InsterstitialGoster(); }
  void showBanner() const override { AdManager::BannerGoster(); }
  void showRewarded(std::function<void()> onReward) const override {
    AdManager::RewardedReklamGoster([onReward = std::move(onReward)](const AdManager::Reward&) { onReward(); });
  }
};

const ManagedAds managedAds;
const bool managedAdsLent = (LevelAds::install(&managedAds), true);

}  // namespace

void AdManager::InsterstitialGoster() {
  if (instance) instance->showInterstitial();
}

void AdManager::BannerGoster() {
  if (instance) instance->showBanner();
}

void AdManager::RewardedReklamGoster(RewardedVideoOdul odulFonksiyonu) {
  if (instance) instance->showRewarded(std::move(odulFonksiyonu));
}

AdManager::VideoState AdManager::rewardedVideoState() {
  return instance ? instance->videoState() : VideoState::Unavailable;
}

float AdManager::now() const { return static_cast<float>(engine().time().realTime()); }

void AdManager::onCreate() {
  if (!instance) {
    instance = this;
    engine().keepAcrossLoads(object());
  } else if (instance != this) {
    // One manager per run: a later scene's manager goes, and its settings with it.
    engine().destroy(object());
  }
}

void AdManager::start() {
  checkConsent = engine().store().getInt("consent", 0);
  ef::Log::write(std::to_string(checkConsent));
  if (instance != this) return;
  if (AdSdk* sdk = AdSdk::current()) sdk->setConsent(static_cast<AdConsent>(checkConsent));
  BannerReklamYukle();
  InterstitialReklamYukle();
  RewardedReklamYukle();
}

void AdManager::update() {
  if (instance != this) return;
  if (AdSdk* sdk = AdSdk::current()) sdk->deliverEvents();
}

void AdManager::resubscribe(int& slot, int object, AdEventKind kind, void (AdManager::*handler)(const AdEvent&)) {
  AdSdk* sdk = AdSdk::current();
  if (!sdk) return;
  if (slot) sdk->unsubscribe(slot);
  // A weak handle: an event that comes after the manager went is dropped.
  slot = sdk->subscribe(object, kind, [self = ef::Ref<AdManager>(this), handler](const AdEvent& e) {
    if (AdManager* m = self.get()) (m->*handler)(e);
  });
}

void AdManager::BannerReklamYukle() {
  AdSdk* sdk = AdSdk::current();
  if (bannerID.empty() || !sdk) return;
  bannerReklam = sdk->createBanner(bannerID, AdSize::banner(), static_cast<AdPosition>(bannerPozisyonu));
  sdk->loadBanner(bannerReklam, plainRequest());
  sdk->hideBanner(bannerReklam);  // loaded, but out of sight until the first level asks for it
}

void AdManager::InterstitialReklamYukle() {
  AdSdk* sdk = AdSdk::current();
  if (interstitialID.empty() || !sdk) return;
  if (interstitialReklam) sdk->destroyInterstitial(interstitialReklam);
  interstitialReklam = sdk->createInterstitial(interstitialID);
  int closed = 0;  // the old interstitial's subscription went with it
  resubscribe(closed, interstitialReklam, AdEventKind::Closed, &AdManager::InterstitialDelegate);
  sdk->loadInterstitial(interstitialReklam, familyRequest());
  interstitialIstekTimeoutZamani = now() + kInterstitialLoadDeadline;
}

void AdManager::RewardedReklamYukle() {
  AdSdk* sdk = AdSdk::current();
  if (rewardedVideoID.empty() || !sdk) return;
  resubscribe(videoClosed_, AdSdk::rewardedVideo, AdEventKind::Closed, &AdManager::RewardedVideoDelegate);
  resubscribe(videoRewarded_, AdSdk::rewardedVideo, AdEventKind::RewardEarned, &AdManager::RewardedVideoOdullendir);
  // Only the revive offer's look follows these two: whether a video may come.
  resubscribe(videoLoaded_, AdSdk::rewardedVideo, AdEventKind::Loaded, &AdManager::RewardedLoadEnded);
  resubscribe(videoFailed_, AdSdk::rewardedVideo, AdEventKind::FailedToLoad, &AdManager::RewardedLoadEnded);
  sdk->loadRewarded(plainRequest(), rewardedVideoID);
  videoLoading_ = true;
  rewardedVideoIstekTimeoutZamani = now() + kRewardedLoadDeadline;
}

void AdManager::RewardedLoadEnded(const AdEvent&) { videoLoading_ = false; }

void AdManager::InterstitialDelegate(const AdEvent& args) {
  // A late event of an interstitial already replaced changes nothing.
  if (args.object != interstitialReklam) return;
  InterstitialReklamYukle();
}

void AdManager::RewardedVideoDelegate(const AdEvent&) { RewardedReklamYukle(); }

void AdManager::RewardedVideoOdullendir(const AdEvent& odul) {
  // One reward per showing: a repeated report, or one with no video shown, pays nothing.
  if (showings_ == 0 || paidFor_ == showings_) return;
  paidFor_ = showings_;
  if (!odulDelegate) return;
  ++rewardsPaid;
  odulDelegate(odul.reward);
}

void AdManager::showBanner() {
  if (!bannerReklam) BannerReklamYukle();
  if (AdSdk* sdk = AdSdk::current(); sdk && bannerReklam) sdk->showBanner(bannerReklam);
}

void AdManager::showInterstitial() {
  if (!interstitialReklam) InterstitialReklamYukle();
  if (interstitialWaitHandle) {
    stopRoutine(interstitialWaitHandle);
    interstitialWaitHandle = {};
  }
  AdSdk* sdk = AdSdk::current();
  if (!interstitialReklam || !sdk) return;
  if (sdk->isInterstitialLoaded(interstitialReklam)) {
    sdk->showInterstitial(interstitialReklam);
    return;
  }
  // A load that has not come within its deadline is given up for a fresh one.
  if (now() >= interstitialIstekTimeoutZamani) InterstitialReklamYukle();
  interstitialWaitHandle = startRoutine(interstitialWait());
}

ef::Routine AdManager::interstitialWait() {
  const float deadline = now() + kInterstitialWait;
  for (;;) {
    AdSdk* sdk = AdSdk::current();
    if (sdk && interstitialReklam && sdk->isInterstitialLoaded(interstitialReklam)) {
      sdk->showInterstitial(interstitialReklam);
      break;
    }
    if (now() > deadline) break;
    co_await ef::nextFrame();
  }
  interstitialWaitHandle = {};
}

void AdManager::showRewarded(RewardedVideoOdul odulFonksiyonu) {
  if (rewardedWaitHandle) {
    stopRoutine(rewardedWaitHandle);
    rewardedWaitHandle = {};
  }
  odulDelegate = std::move(odulFonksiyonu);
  AdSdk* sdk = AdSdk::current();
  if (sdk && sdk->isRewardedLoaded()) {
    ++showings_;
    sdk->showRewarded();
    return;
  }
  if (now() >= rewardedVideoIstekTimeoutZamani) RewardedReklamYukle();
  rewardedWaitHandle = startRoutine(rewardedWait());
}

ef::Routine AdManager::rewardedWait() {
  const float deadline = now() + kRewardedWait;
  for (;;) {
    AdSdk* sdk = AdSdk::current();
    if (sdk && sdk->isRewardedLoaded()) {
      ++showings_;
      sdk->showRewarded();
      break;
    }
    if (now() > deadline) break;
    co_await ef::nextFrame();
  }
  rewardedWaitHandle = {};
}

AdManager::VideoState AdManager::videoState() const {
  const AdSdk* sdk = AdSdk::current();
  if (!sdk || rewardedVideoID.empty()) return VideoState::Unavailable;
  if (sdk->isRewardedLoaded()) return VideoState::Ready;
  if (videoLoading_ || rewardedWaitHandle) return VideoState::Coming;
  // The last load found nothing: a request loads afresh only after its deadline.
  return now() >= rewardedVideoIstekTimeoutZamani ? VideoState::Coming : VideoState::Unavailable;
}

EF_REGISTER_COMPONENT(AdManager) {
  c.setting("bannerID", &AdManager::bannerID, ef::Need::Optional);
  c.setting("interstitialID", &AdManager::interstitialID, ef::Need::Optional);
  c.setting("rewardedVideoID", &AdManager::rewardedVideoID, ef::Need::Optional);
  c.setting("bannerPozisyonu", &AdManager::bannerPozisyonu, ef::Need::Optional, ef::SettingRange::between(0, 6));
}

}  // namespace game
