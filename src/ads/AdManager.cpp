#include "ads/AdManager.hpp"

namespace game {

AdManager* AdManager::instance = nullptr;

void AdManager::InsterstitialGoster() {
  if (instance) instance->showInterstitial();
}

void AdManager::BannerGoster() {
  if (instance) instance->showBanner();
}

void AdManager::RewardedReklamGoster(RewardedVideoOdul odulFonksiyonu) {
  if (instance) instance->showRewarded(std::move(odulFonksiyonu));
}

}  // namespace game
