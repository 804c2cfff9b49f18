#include "gameplay/LevelAds.hpp"

namespace game {

namespace {

struct NoAds final : LevelAds {
  void showInterstitial() const override {}
  void showBanner() const override {}
  void showRewarded(std::function<void()>) const override {}
};

const NoAds noAds;
// Zero-initialised before any installer runs at static initialisation.
const LevelAds* installed = nullptr;

}  // namespace

const LevelAds& LevelAds::current() { return installed ? *installed : noAds; }

void LevelAds::install(const LevelAds* ads) { installed = ads; }

}  // namespace game
