/*
 * Turns a mode name or the text of a settings file into checked numbers for the simulated SDK.
 * parse() starts from the defaults or a named mode, checks each other key against the kNumbers
 * table and passes it to store(); the first problem ends it with a message, so half-applied
 * settings never come out. read() wraps parse() for a file and falls back to the defaults.
 */
#include "ads/AdSettings.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"

namespace game {

namespace {

struct NumberSetting {
  const char* name;
  double low, high;
  bool whole;
};

// Both bounds are themselves allowed. A setting added here also needs a branch in store(), which
// ignores a name it does not know, and a comparison in modeName().
constexpr NumberSetting kNumbers[] = {
    {"loadDelay", 0, 120, false},     {"fillRate", 0, 1, false},
    {"failFirst", 0, 1000, true},     {"interstitialCountdown", 0, 60, false},
    {"videoLength", 0.5, 120, false},
};

std::string numberText(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void store(AdSettings& s, std::string_view name, double v) {
  if (name == "loadDelay")
    s.loadDelay = v;
  else if (name == "fillRate")
    s.fillRate = v;
  else if (name == "failFirst")
    s.failFirst = static_cast<std::int32_t>(v);
  else if (name == "interstitialCountdown")
    s.interstitialCountdown = v;
  else if (name == "videoLength")
    s.videoLength = v;
}

}  // namespace

std::optional<AdSettings> AdSettings::forMode(std::string_view mode) {
  AdSettings s;
  if (mode == "fill") return s;
  if (mode == "nofill") {
    s.fillRate = 0;
    return s;
  }
  if (mode == "slow") {
    s.loadDelay = 6.0;
    return s;
  }
  return std::nullopt;
}

std::string AdSettings::modeName() const {
  for (const char* mode : {"fill", "nofill", "slow"}) {
    const AdSettings m = *forMode(mode);
    // Exact comparison works because a mode's values come from the same literals; "slow" with a
    // fillRate of 0.5 matches no mode and gives an empty name.
    if (m.loadDelay == loadDelay && m.fillRate == fillRate && m.failFirst == failFirst &&
        m.interstitialCountdown == interstitialCountdown && m.videoLength == videoLength)
      return mode;
  }
  return {};
}

std::optional<AdSettings> AdSettings::parse(const std::string& text, std::string& error) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return error = "not a JSON object", std::nullopt;
  AdSettings s;
  // A mode gives the starting values; the settings named beside it change them.
  if (doc.contains("mode")) {
    // Handled before the loop, so the key's place in the file does not matter: {"fillRate": 0.5,
    // "mode": "slow"} gives a loadDelay of 6 and a fillRate of 0.5.
    const std::optional<AdSettings> base =
        doc["mode"].is_string() ? forMode(doc["mode"].get<std::string>()) : std::nullopt;
    if (!base) return error = "mode: must be \"fill\", \"nofill\" or \"slow\"", std::nullopt;
    s = *base;
  }
  for (const auto& [key, value] : doc.items()) {
    if (key == "mode") continue;
    const NumberSetting* setting = nullptr;
    for (const NumberSetting& n : kNumbers)
      if (key == n.name) setting = &n;
    if (!setting) return error = key + ": unknown setting", std::nullopt;
    if (!value.is_number()) return error = key + ": must be a number", std::nullopt;
    const double v = value.get<double>();
    const std::string range = "from " + numberText(setting->low) + " to " + numberText(setting->high);
    if (!std::isfinite(v) || v < setting->low || v > setting->high)
      return error = key + ": " + numberText(v) + " is not " + range, std::nullopt;
    // A failFirst of 2.5 lies within 0 to 1000 but is refused here; store() would otherwise cut it
    // to 2.
    if (setting->whole && v != std::floor(v)) return error = key + ": must be a whole number " + range, std::nullopt;
    store(s, key, v);
  }
  return s;
}

AdSettings AdSettings::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ef::Log::write(file.string() + ": no advertising settings; using the defaults");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (std::optional<AdSettings> s = parse(text.str(), error)) return *s;
  ef::Log::warning(file.string() + ": advertising settings: " + error + "; using the defaults");
  return {};
}

}  // namespace game
