// The simulated SDK's settings: the modes, and a settings file that is
// missing, damaged or out of range gives the defaults with one log line that
// names the file and the setting.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ads/AdSettings.hpp"
#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// Collects the log lines written during its lifetime. The callback holds `this`, so the destructor
// unsubscribes before the vector is destroyed.
struct Lines {
  std::vector<std::string> all;
  int id = ef::Log::subscribe([this](const std::string& t, const std::string&, ef::LogType) { all.push_back(t); });
  ~Lines() { ef::Log::unsubscribe(id); }
};

fs::path writeFile(const std::string& text) {
  // One folder for the whole run, removed when the run ends.
  static const ef::testutil::TempDir dir("ad-settings");
  const fs::path file = dir / AdSettings::fileName;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

TEST(AdSettings, TheModes) {
  ASSERT_TRUE(AdSettings::forMode("fill"));
  EXPECT_EQ(AdSettings::forMode("fill")->fillRate, 1);
  EXPECT_EQ(AdSettings::forMode("nofill")->fillRate, 0);
  EXPECT_GT(AdSettings::forMode("slow")->loadDelay, 2.5) << "slower than the interstitial's wait";
  EXPECT_LT(AdSettings::forMode("slow")->loadDelay, 10) << "within the rewarded video's wait";
  // Mode names are case-sensitive.
  EXPECT_FALSE(AdSettings::forMode("Fill"));
}

TEST(AdSettings, AGoodFileIsRead) {
  // The file sets no loadDelay itself; the expected 6 lies in the range checked for the slow mode,
  // between 2.5 and 10.
  const AdSettings s = AdSettings::read(writeFile(R"({"mode": "slow", "fillRate": 0.5, "failFirst": 2})"));
  EXPECT_EQ(s.loadDelay, 6);
  EXPECT_EQ(s.fillRate, 0.5);
  EXPECT_EQ(s.failFirst, 2);
}

TEST(AdSettings, ABadFileGivesTheDefaultsWithOneLineNamingFileAndSetting) {
  struct Case {
    const char* text;     // null: no file
    const char* mention;  // what the line must name
  };
  // The cases run from no file, through text that is no JSON object, to single settings out of
  // range, of the wrong type or unknown; the last differs from fillRate only in its case.
  const Case cases[] = {
      {nullptr, "no advertising settings"},
      {"{\"loadDelay\": 1", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"fillRate": 1.5})", "fillRate: 1.5 is not from 0 to 1"},
      {R"({"loadDelay": -1})", "loadDelay"},
      {R"({"failFirst": 2.5})", "failFirst: must be a whole number"},
      {R"({"videoLength": "long"})", "videoLength: must be a number"},
      {R"({"mode": "always"})", "mode"},
      {R"({"fillrate": 0.5})", "fillrate: unknown setting"},
  };
  const AdSettings defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(missing)");
    fs::path file = writeFile(c.text ? c.text : "");
    // Writing first and then removing yields a path in an existing directory with no file, even
    // after an earlier case left one there.
    if (!c.text) fs::remove(file);
    // A fresh collector for each case, so the count below covers this read alone.
    Lines lines;
    const AdSettings s = AdSettings::read(file);
    EXPECT_EQ(s.loadDelay, defaults.loadDelay);
    EXPECT_EQ(s.fillRate, defaults.fillRate);
    EXPECT_EQ(s.failFirst, defaults.failFirst);
    EXPECT_EQ(s.videoLength, defaults.videoLength);
    // Stops here on an empty list, since the checks below index its first line.
    ASSERT_EQ(lines.all.size(), 1u);
    EXPECT_NE(lines.all[0].find(file.string()), std::string::npos) << lines.all[0];
    EXPECT_NE(lines.all[0].find(c.mention), std::string::npos) << lines.all[0];
  }
}

}  // namespace
}  // namespace game
