// Opening an address: only plain https:// addresses reach the hook the front
// end sets; everything else is logged and dropped. The default hook writes
// the address to the message log.

#include "platform/downloads/OpenUrl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"

namespace game {
namespace {

// Collects the addresses that openStorePage() hands to the hook, so a test can tell an opened
// address from a dropped one. The hook openUrl and the list allowedHosts are globals: the fixture
// points them at the recorder and at two test hosts before each test and puts the defaults back
// afterwards. The tests look first at an address's form, then at its host, then at how a listing
// address is built from a package name.
std::vector<std::string> opened;

void recordOpen(const std::string& url) { opened.push_back(url); }

struct OpenUrl : ::testing::Test {
  // The address checks below are of the address's form: their host is allowed.
  void SetUp() override {
    // The list outlives a single test, so the addresses left by the last one have to go first.
    opened.clear();
    openUrl = &recordOpen;
    allowedHosts = {"play.google.com", "example.com"};
  }
  void TearDown() override {
    // Tests that run later in the same program see these globals too, so both go back to their
    // defaults whatever the test did to them.
    openUrl = &writeUrlToLog;
    allowedHosts = {"play.google.com"};
  }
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
    // Comparing the whole list shows that the hook got the address once and unchanged, capitals in
    // the scheme included.
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

TEST_F(OpenUrl, ARefusedAddressIsLoggedAsAnErrorOnOneLine) {
  std::vector<std::string> errors;
  const int id = ef::Log::subscribe([&](const std::string& text, const std::string&, ef::LogType type) {
    if (type == ef::LogType::Error) errors.push_back(text);
  });
  openStorePage("http://example.com/\nnext");
  // The subscriber holds a reference to the local list, so it has to be removed before that list
  // goes out of scope.
  ef::Log::unsubscribe(id);
  ASSERT_EQ(errors.size(), 1u);
  // The line break comes out as '?', which keeps the address from starting a second line in the
  // log.
  EXPECT_NE(errors[0].find("http://example.com/?next"), std::string::npos) << errors[0];
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrl, TheDefaultHookWritesTheAddressToTheLog) {
  // A null hook must act like the default one: the address is written to the log and the call
  // still returns true.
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

// The host is what counts, compared whole and without regard to case. Text before an '@' is not
// the host, and an address with such a part is refused even when the allowed host follows it. An
// allowed name at the front of a longer host, in the query or after '#' does not help; port 443
// does no harm.
TEST_F(OpenUrl, OnlyTheAllowedHostsAreOpenedWhateverTheAddressSaysBeforeThem) {
  allowedHosts = {"play.google.com"};
  const UrlCase cases[] = {
      {"https://play.google.com/store/apps/details?id=a.b", true},
      {"https://PLAY.Google.com/store", true},
      {"https://play.google.com:443/store", true},
      {"https://play.google.com@elsewhere.example/", false},
      {"https://store@elsewhere.example/", false},
      {"https://user:pw@play.google.com/", false},
      {"https://play.google.com.elsewhere.example/", false},
      {"https://elsewhere.example/?u=https://play.google.com/", false},
      {"https://elsewhere.example#play.google.com", false},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    EXPECT_EQ(openStorePage(c.url), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
}

// Letters, digits, '.' and '_' stay as they are and other bytes become %XX one by one: "a&id=evil"
// gives "a%26id%3Devil", so the '&' cannot start a second parameter. The two bytes of a UTF-8
// letter give two escapes, and an empty name gives an empty value.
TEST(StoreListing, ThePackageIsPercentEncodedSoItStaysOneQueryValue) {
  struct Case {
    const char* package;
    const char* url;
  } cases[] = {
      {"com.maker.game_2", "https://play.google.com/store/apps/details?id=com.maker.game_2"},
      {"a&id=evil", "https://play.google.com/store/apps/details?id=a%26id%3Devil"},
      {"x y#z/../@h", "https://play.google.com/store/apps/details?id=x%20y%23z%2F..%2F%40h"},
      {"\xC3\xB6\n", "https://play.google.com/store/apps/details?id=%C3%B6%0A"},
      {"", "https://play.google.com/store/apps/details?id="},
  };
  for (const Case& c : cases) EXPECT_EQ(storeListingUrl("play.google.com", c.package), c.url);
}

}  // namespace
}  // namespace game
