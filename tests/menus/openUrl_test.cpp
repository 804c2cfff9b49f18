// Opening an address: only plain https:// addresses reach the hook the front
// end sets; everything else is logged and dropped. The default hook writes
// the address to the message log.

#include "menus/openUrl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.hpp"

namespace game {
namespace {

std::vector<std::string> opened;

void recordOpen(const std::string& url) { opened.push_back(url); }

struct OpenUrl : ::testing::Test {
  void SetUp() override {
    opened.clear();
    openUrl = &recordOpen;
  }
  void TearDown() override { openUrl = &writeUrlToLog; }
};

struct UrlCase {
  std::string url;
  bool opens;
};

TEST_F(OpenUrl, OnlyPlainHttpsAddressesAreHandedOver) {
  const UrlCase cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.emberfrost", true},
      {"HTTPS://example.com/", true},
      {"https://example.com", true},
      {"https://example.com/a%20b?x=1&y=2#top", true},
      {"http://example.com/", false},
      {"file:///etc/passwd", false},
      {"market://details?id=com.example", false},
      {"javascript:alert(1)", false},
      {"https:example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?id=1", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm -rf", false},
      {"https://example.com/$(reboot)|x", false},
      {"https://example.com/\"quoted\"", false},
      {"https://example.com/`id`", false},
      {"https://ex\xC3\xA4mple.com/", false},
      {std::string("https://example.com/\0x", 21), false},
      {"https://example.com/" + std::string(maxUrlLength, 'a'), false},
      {"", false},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    EXPECT_EQ(isOpenableUrl(c.url), c.opens);
    EXPECT_EQ(openStorePage(c.url), c.opens);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

TEST_F(OpenUrl, ARefusedAddressIsLoggedAsAnErrorOnOneLine) {
  std::vector<std::string> errors;
  const int id = ef::Log::subscribe([&](const std::string& text, const std::string&, ef::LogType type) {
    if (type == ef::LogType::Error) errors.push_back(text);
  });
  openStorePage("http://example.com/\nnext");
  ef::Log::unsubscribe(id);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("http://example.com/?next"), std::string::npos) << errors[0];
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrl, TheDefaultHookWritesTheAddressToTheLog) {
  for (UrlOpener hook : {UrlOpener(&writeUrlToLog), UrlOpener(nullptr)}) {
    openUrl = hook;
    std::vector<std::string> lines;
    const int id = ef::Log::subscribe([&](const std::string& text, const std::string&, ef::LogType type) {
      if (type == ef::LogType::Log) lines.push_back(text);
    });
    EXPECT_TRUE(openStorePage("https://example.com/game"));
    ef::Log::unsubscribe(id);
    EXPECT_EQ(lines, std::vector<std::string>{"https://example.com/game"});
  }
}

}  // namespace
}  // namespace game
