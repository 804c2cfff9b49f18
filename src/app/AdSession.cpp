/*
 * Chooses the SDK's settings, then builds the SDK on the engine's real time and installs it.
 */
#include "app/AdSession.hpp"

#include "platform/core/Engine.hpp"

namespace ef {

game::AdSettings AdSession::settingsFor(const std::string& mode, const std::filesystem::path& settingsDir) {
  // A mode that forMode does not know falls through to the choices below, as if none had been
  // given.
  if (!mode.empty())
    if (std::optional<game::AdSettings> s = game::AdSettings::forMode(mode)) return *s;
  if (settingsDir.empty()) return *game::AdSettings::forMode("nofill");
  return game::AdSettings::read(settingsDir / game::AdSettings::fileName);
}

// The SDK's clock holds a reference to the engine, so the engine has to outlive the session. sdk_
// is declared before installed_ and so is built first and destroyed last.
AdSession::AdSession(Engine& engine, const std::string& mode, const std::filesystem::path& settingsDir,
                     std::uint32_t seed)
    : sdk_(
          settingsFor(mode, settingsDir), [&engine] { return engine.time().realTime(); }, seed),
      installed_(&sdk_) {}

}  // namespace ef
