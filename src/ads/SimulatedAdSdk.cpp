/*
 * Keeps a record per ad in ads_ and moves it from Idle through Loading to Loaded or Failed, then
 * to Shown and back to Idle. Load calls only note a ready time and a predetermined outcome;
 * beforeDelivery compares that time with the clock and posts the result. At most one full-screen
 * ad is open, described by open_, and how long it has run is computed from the clock on demand, so
 * nothing has to tick. Input handlers remember which pointers and keys they took, so that the
 * matching releases are taken too.
 */
#include "ads/SimulatedAdSdk.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace game {

namespace {

// A banner's density-independent pixel on a screen: a phone held sideways is
// about 480 of them tall.
constexpr float kScreenHeightInDp = 480;

}  // namespace

SimulatedAdSdk::SimulatedAdSdk(AdSettings settings, std::function<double()> clock, std::uint32_t seed)
    : settings_(settings), clock_(std::move(clock)), fillDraws_(seed) {}

SimulatedAdSdk::Ad* SimulatedAdSdk::find(int object) {
  auto it = ads_.find(object);
  return it == ads_.end() ? nullptr : &it->second;
}

const SimulatedAdSdk::Ad* SimulatedAdSdk::find(int object) const {
  auto it = ads_.find(object);
  return it == ads_.end() ? nullptr : &it->second;
}

void SimulatedAdSdk::startLoad(int object, Ad& ad, const AdRequest& request) {
  if (ad.state == State::Shown) return;  // on screen: the next load comes after it closes
  // Every load draws, so the draws do not depend on which loads fail first.
  const double draw = double(fillDraws_()) / 4294967296.0;
  // The draw lies in [0, 1), so a fillRate of 1 fills every load past the first failures and 0
  // fills none. With failFirst at 2, the loads counted 0 and 1 fail whatever they draw.
  ad.fills = loadsStarted_ >= settings_.failFirst && draw < settings_.fillRate;
  ++loadsStarted_;
  // A repeated request on an ad that is Loading or already Loaded starts over: it is not ready
  // again until a full delay has passed.
  ad.state = State::Loading;
  ad.readyAt = now() + settings_.loadDelay;
  loads_.push_back({object, ad.unitId, request, now()});
}

int SimulatedAdSdk::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  // Numbers start at 1, so 0 can stand for "not created"; find(0) then gives no banner or
  // interstitial.
  if (unitId.empty()) return 0;
  const int id = nextObject_++;
  Ad& ad = ads_[id];
  ad.unitId = unitId;
  ad.size = size;
  ad.position = position;
  return id;
}

void SimulatedAdSdk::loadBanner(int banner, const AdRequest& request) {
  if (Ad* ad = find(banner)) startLoad(banner, *ad, request);
}

void SimulatedAdSdk::showBanner(int banner) {
  Ad* ad = find(banner);
  if (!ad) return;
  // Visibility is kept apart from the load state, so a banner may be shown before its load ends
  // and appears once it is Loaded. Only one banner is tracked: showing a second one takes the
  // first one's place on screen.
  ad->visible = true;
  banner_ = banner;
}

void SimulatedAdSdk::hideBanner(int banner) {
  // The load state stays as it is, so a hidden banner that was Loaded can be shown again without
  // another load.
  if (Ad* ad = find(banner)) ad->visible = false;
}

int SimulatedAdSdk::createInterstitial(const std::string& unitId) {
  if (unitId.empty()) return 0;
  const int id = nextObject_++;
  ads_[id].unitId = unitId;
  return id;
}

void SimulatedAdSdk::loadInterstitial(int interstitial, const AdRequest& request) {
  // The rewarded video lives in the same map, so its number is turned away from the interstitial
  // calls and can only be reached through the rewarded ones.
  if (interstitial == rewardedVideo) return;
  if (Ad* ad = find(interstitial)) startLoad(interstitial, *ad, request);
}

bool SimulatedAdSdk::isInterstitialLoaded(int interstitial) const {
  const Ad* ad = interstitial == rewardedVideo ? nullptr : find(interstitial);
  return ad && ad->state == State::Loaded;
}

void SimulatedAdSdk::showInterstitial(int interstitial) {
  Ad* ad = interstitial == rewardedVideo ? nullptr : find(interstitial);
  // A refusal because another ad is open leaves this one Loaded, so it can still be shown later.
  if (!ad || ad->state != State::Loaded || open_.kind != Screen::None) return;
  ad->state = State::Shown;
  open_ = {interstitial, Screen::Interstitial, now()};
  post({AdEventKind::Opened, interstitial, {}, {}});
}

void SimulatedAdSdk::destroyInterstitial(int interstitial) {
  if (interstitial == rewardedVideo || !find(interstitial)) return;
  // An ad destroyed while on screen is taken down directly: close() does not run, so no Closed
  // event is posted.
  if (open_.object == interstitial) open_ = {};
  ads_.erase(interstitial);
  dropSubscriptions(interstitial);
}

void SimulatedAdSdk::loadRewarded(const AdRequest& request, const std::string& unitId) {
  if (unitId.empty()) return;
  // The first load creates the record and later loads reuse it. While the video is playing, its
  // unit id is kept and startLoad ignores the request.
  Ad& ad = ads_[rewardedVideo];
  if (ad.state != State::Shown) ad.unitId = unitId;
  startLoad(rewardedVideo, ad, request);
}

bool SimulatedAdSdk::isRewardedLoaded() const {
  const Ad* ad = find(rewardedVideo);
  return ad && ad->state == State::Loaded;
}

void SimulatedAdSdk::showRewarded() {
  Ad* ad = find(rewardedVideo);
  if (!ad || ad->state != State::Loaded || open_.kind != Screen::None) return;
  ad->state = State::Shown;
  open_ = {rewardedVideo, Screen::Rewarded, now()};
  post({AdEventKind::Opened, rewardedVideo, {}, {}});
}

void SimulatedAdSdk::beforeDelivery() {
  const double t = now();
  for (auto& [id, ad] : ads_) {
    // Leaving Loading below is what makes each load report its outcome only once; a clock exactly
    // at readyAt already counts as ready.
    if (ad.state != State::Loading || t < ad.readyAt) continue;
    ad.state = ad.fills ? State::Loaded : State::Failed;
    if (ad.fills)
      post({AdEventKind::Loaded, id, {}, {}});
    else
      post({AdEventKind::FailedToLoad, id, {}, "no advertisement to show (no fill)"});
  }
}

// With a videoLength of 30 and a video opened at 100, the clock at 110 gives 20 seconds left,
// closable but unpaid; from 130 on it gives 0 left and pays. An interstitial cannot be closed
// until its countdown reaches 0.
SimulatedAdSdk::FullScreen SimulatedAdSdk::fullScreen() const {
  FullScreen f;
  f.kind = open_.kind;
  if (f.kind == Screen::None) return f;
  const double length = f.kind == Screen::Interstitial ? settings_.interstitialCountdown : settings_.videoLength;
  f.secondsLeft = std::max(0.0, length - (now() - open_.openedAt));
  // The video can be left at any time, but only a watched one pays.
  f.pays = f.kind == Screen::Rewarded && f.secondsLeft <= 0;
  f.canClose = f.kind == Screen::Rewarded || f.secondsLeft <= 0;
  return f;
}

bool SimulatedAdSdk::bannerShown() const {
  const Ad* ad = find(banner_);
  return ad && ad->visible && ad->state == State::Loaded;
}

AdPosition SimulatedAdSdk::bannerPosition() const {
  const Ad* ad = find(banner_);
  return ad ? ad->position : AdPosition::Bottom;
}

// Both rectangles are filled in even when nothing is shown, so a reader must look at fullScreen
// and banner before using them.
AdView SimulatedAdSdk::view(ef::Vec2 screen) const {
  AdView v;
  const FullScreen f = fullScreen();
  v.fullScreen = f.kind;
  v.secondsLeft = f.secondsLeft;
  v.videoLength = settings_.videoLength;
  v.canClose = f.canClose;
  v.pays = f.pays;
  v.closeButton = closeButtonRect(screen);
  v.banner = bannerShown();
  v.bannerRect = bannerRect(screen);
  return v;
}

// On a 1920 by 960 screen dp is 2, so a 320 by 50 banner becomes 640 by 100 and sits at x 640, y
// 860 for Bottom. Only the width is capped to the screen. With no banner to find, the standard
// size and Bottom are used.
ef::Rect SimulatedAdSdk::bannerRect(ef::Vec2 screen) const {
  const Ad* ad = find(banner_);
  const AdSize size = ad ? ad->size : AdSize::banner();
  const float dp = screen.y / kScreenHeightInDp;
  const float w = std::min(screen.x, size.width * dp), h = size.height * dp;
  float x = (screen.x - w) / 2, y = screen.y - h;
  switch (bannerPosition()) {
    case AdPosition::Top: y = 0; break;
    case AdPosition::Bottom: break;
    case AdPosition::TopLeft: x = 0, y = 0; break;
    case AdPosition::TopRight: x = screen.x - w, y = 0; break;
    case AdPosition::BottomLeft: x = 0; break;
    case AdPosition::BottomRight: x = screen.x - w; break;
    case AdPosition::Center: y = (screen.y - h) / 2; break;
  }
  return {x, y, w, h};
}

ef::Rect SimulatedAdSdk::closeButtonRect(ef::Vec2 screen) {
  // Both measures follow the height: on a 2000 by 1000 screen the button is 100 square, with its
  // corner at x 1870, y 30.
  const float size = screen.y * 0.1f, margin = screen.y * 0.03f;
  return {screen.x - size - margin, margin, size, size};
}

void SimulatedAdSdk::close() {
  // Must be read before open_ is cleared, since whether the ad pays is worked out from open_. The
  // reward is posted ahead of Closed, so it comes first in the queue.
  const FullScreen f = fullScreen();
  const int object = open_.object;
  open_ = {};
  if (Ad* ad = find(object)) ad->state = State::Idle;  // shown once, it needs a new load
  if (f.pays) post({AdEventKind::RewardEarned, object, reward(), {}});
  post({AdEventKind::Closed, object, {}, {}});
}

bool SimulatedAdSdk::pointerDown(int id, ef::Vec2 at, ef::Vec2 screen) {
  bool taken = false;
  if (open_.kind != Screen::None) {
    if (closeButtonRect(screen).contains(at) && fullScreen().canClose) close();
    taken = true;
  } else if (bannerShown() && bannerRect(screen).contains(at)) {
    ef::Log::write("banner pressed");
    taken = true;
  }
  // Recorded even when this press has just closed the ad, so that the release of the same pointer
  // does not reach the game.
  if (taken) pointers_.insert(id);
  return taken;
}

bool SimulatedAdSdk::pointerMove(int id) const {
  // Over a full-screen ad the mouse hovers nothing of the game.
  return pointers_.count(id) > 0 || open_.kind != Screen::None;
}

bool SimulatedAdSdk::pointerUp(int id) { return pointers_.erase(id) > 0; }

bool SimulatedAdSdk::key(ef::Key k, bool down) {
  // A key held since before the ad opened is not in keys_, so its release is left to the game.
  if (!down) return keys_.erase(k) > 0;
  if (open_.kind == Screen::None) return false;
  // Inserted before close() can run, so the release of the Escape that closed the ad is still
  // taken.
  keys_.insert(k);
  if (k == ef::Key::Escape && fullScreen().canClose) close();
  return true;
}

std::optional<ef::Vec2> SimulatedAdSdk::locate(std::string_view name, ef::Vec2 screen) const {
  // The position is given during an interstitial's countdown too; a press there is then taken but
  // closes nothing.
  if (name != closeElement || open_.kind == Screen::None) return std::nullopt;
  return closeButtonRect(screen).center();
}

}  // namespace game
