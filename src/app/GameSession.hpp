#pragma once
// One run of the game. Every way the game starts (the window, a screenshot,
// a headless run, the replay finder and the tests that play the game) makes a
// session, and a session starts the game in one order:
//
//  1. the game's class-wide values go back to their values at app start;
//  2. the engine starts on the data folder, and its store is checked: a store
//     that cannot keep the progress fails the session (a damaged one has been
//     set aside and said);
//  3. the settings, the player mode and the bindings come from the store,
//     unless the run gives its own;
//  4. the build list is read, and the run's own preparation runs (tests add
//     scenes made by code);
//  5. the advertising SDK is installed;
//  6. start() starts the first scene.
//
// When the session ends, the SDK is uninstalled and the class-wide values go
// back to their app-start values, so that the next run in the same process
// plays exactly as a run of the binary does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/AdSession.hpp"
#include "app/StoreNotices.hpp"
#include "gameplay/Controls.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Vec.hpp"
#include "platform/downloads/OpenUrl.hpp"

namespace ef {

struct SessionOptions {
  /// Where the store keeps the progress; empty keeps it in memory only.
  std::filesystem::path dataDir;
  /// The seed of the engine's random generator (and of the ad SDK's own draws).
  std::uint32_t seed = 1;
  /// 1 or 2 players; 0 keeps the store's mode.
  int players = 0;
  /// Keys of the run; none keeps the store's.
  std::optional<game::Bindings> bindings;
  /// The screen size in pixels before the first scene, when the run knows it.
  std::optional<Vec2> screen;
  /// The ad SDK's mode ("fill", "nofill", "slow"), or empty for ads.json in adSettingsDir.
  std::string adMode;
  /// Where ads.json is read when no mode is given; empty means "nofill".
  std::filesystem::path adSettingsDir;
  /// What opens an address in the system (the window's browser); null writes it to the log.
  UrlOpener urlOpener = nullptr;
  /// Runs after the build list is read, before the SDK is installed.
  std::function<void(Engine&)> prepare;
};

class GameSession {
 public:
  /// Starts the run up to its first scene; store notices and problems go to `err`.
  GameSession(SessionOptions options, std::ostream& err);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// False when the run cannot start: the store cannot keep the progress, or
  /// the build list cannot be read. problem() then says why, unless it has
  /// been said on the error stream already.
  bool ready() const { return ready_; }
  const std::string& problem() const { return problem_; }

  /// Starts `scene` (a name of the build list, a build index, or empty for the
  /// first scene). False, with `why` set, when there is no such scene or it
  /// cannot be loaded.
  bool start(const std::string& scene, std::string* why = nullptr);

  Engine& engine() { return *engine_; }
  game::SimulatedAdSdk& ads() { return ads_->sdk(); }
  const SessionOptions& options() const { return options_; }

  /// Puts every class-wide value of the game back to its value at app start.
  /// The one place where they are cleared.
  static void resetClassWide();

 private:
  SessionOptions options_;
  StoreNotices notices_;
  bool ready_ = false;
  std::string problem_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<AdSession> ads_;
};

}  // namespace ef
