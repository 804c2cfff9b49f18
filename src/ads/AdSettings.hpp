#pragma once
// How the simulated advertising SDK behaves: how long a load takes, how many
// loads fill, how many fail first, and how long its full-screen ads last.
// Read from the settings file "ads.json" in the data directory, or chosen by
// a mode name on the command line (--ads fill|nofill|slow).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdSettings {
  /// The settings file's name in the data directory.
  static constexpr const char* fileName = "ads.json";

  double loadDelay = 1.0;              ///< seconds of real time from a load to its result (0 to 120)
  double fillRate = 1.0;               ///< share of loads that get an advertisement (0 to 1)
  std::int32_t failFirst = 0;          ///< the first this many loads fail as if offline (0 to 1000)
  double interstitialCountdown = 3.0;  ///< seconds before an interstitial can be closed (0 to 60)
  double videoLength = 5.0;            ///< seconds a rewarded video plays before it pays (0.5 to 120)

  /// The settings of a mode: "fill" (every load fills after 1 s), "nofill"
  /// (no load fills) or "slow" (every load fills after 6 s); nothing for another name.
  static std::optional<AdSettings> forMode(std::string_view mode);
  /// The mode whose settings these are, or empty when they are no mode's.
  std::string modeName() const;
  /// Reads a settings file. A file that is missing, is not JSON, or holds an
  /// unknown setting or a value out of range gives the defaults, with one log
  /// line naming the file and the setting.
  static AdSettings read(const std::filesystem::path& file);
  /// Parses the text of a settings file; on a problem returns nothing and sets `error`.
  static std::optional<AdSettings> parse(const std::string& text, std::string& error);
};

}  // namespace game
