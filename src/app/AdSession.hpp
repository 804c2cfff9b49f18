#pragma once
// The advertising SDK of one run of the game: the simulated SDK on the
// engine's clock, installed for as long as the session lives.
//
// Its behaviour: --ads MODE on the command line; else the input script's
// "ads"; else, in the window, the settings file ads.json in the data
// directory (the defaults when there is none). Headless runs and screenshots
// without a mode get "nofill": no advertisement comes, so a script that does
// not ask for ads plays as it always did.

#include <cstdint>
#include <filesystem>
#include <string>

#include "ads/SimulatedAdSdk.hpp"

namespace ef {

class Engine;

class AdSession {
 public:
  /// `mode` is "fill", "nofill", "slow" or empty; `settingsDir` is where ads.json
  /// is read from when no mode is given (empty: not read, "nofill"); `seed`
  /// seeds the SDK's own fill draws (the game's generator is left alone).
  AdSession(Engine& engine, const std::string& mode, const std::filesystem::path& settingsDir, std::uint32_t seed);
  AdSession(const AdSession&) = delete;
  AdSession& operator=(const AdSession&) = delete;

  game::SimulatedAdSdk& sdk() { return sdk_; }

  /// The settings for a mode and settings folder, as the session would choose them.
  static game::AdSettings settingsFor(const std::string& mode, const std::filesystem::path& settingsDir);

 private:
  game::SimulatedAdSdk sdk_;
  game::ScopedAdSdk installed_;
};

}  // namespace ef
