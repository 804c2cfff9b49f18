// Downloads against a local HTTP server: results reach the game only on the
// frame loop, each address is fetched once, and the size, time and redirect
// caps and the http/https rule hold.

#include "platform/downloads/Downloads.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "../ads/LocalServer.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

using game::testutil::LocalServer;

// Runs frames until no download is busy (a few seconds at most).
void settle(Engine& e) {
  for (int i = 0; i < 600 && e.system<Downloads>()->busy(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    e.frame(1.0 / 60);
  }
  e.frame(1.0 / 60);
}

TEST(Downloads, TheResultComesOnTheFrameLoopAndEachAddressIsFetchedOnce) {
  LocalServer server;
  server.serve("/a", "hello", "text/plain");
  Engine e;
  std::vector<std::string> got;
  Downloads& d = *e.system<Downloads>();
  d.fetch(server.url("/a"), [&](const DownloadResult& r) { got.push_back(r.ok ? r.body : "failed: " + r.error); });
  d.fetch(server.url("/a"), [&](const DownloadResult& r) { got.push_back(r.ok ? r.body : "failed: " + r.error); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(got.empty()) << "nothing is told between frames";
  settle(e);
  EXPECT_EQ(got, (std::vector<std::string>{"hello", "hello"}));
  // Asked again later: the same result in the next frame, no new request.
  d.fetch(server.url("/a"), [&](const DownloadResult& r) { got.push_back(r.body); });
  EXPECT_EQ(got.size(), 2u);
  e.frame(1.0 / 60);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(server.hits("/a"), 1);
  EXPECT_EQ(d.started(), 1);
}

TEST(Downloads, EachCapEndsATransferWithItsReason) {
  LocalServer server;
  server.serve("/big", std::string(3 * 1024 * 1024, 'x'), "application/octet-stream");
  server.serve("/slow", "late", "text/plain", 1500);
  server.redirect("/loop", "/loop");
  server.fail("/gone", 404);
  struct Case {
    std::string url;
    DownloadLimits limits;
    std::string reason;
  } cases[] = {
      {server.url("/big"), {}, "larger than 2097152 bytes"},
      {server.url("/slow"), {1024, 300, 5}, "no answer within 300 ms"},
      {server.url("/loop"), {}, "more than 5 redirects"},
      {server.url("/gone"), {}, "the server answered 404"},
      {"file:///etc/passwd", {}, "only http:// and https:// addresses are downloaded"},
      {"ftp://127.0.0.1/x", {}, "only http:// and https:// addresses are downloaded"},
      {"gopher://127.0.0.1/", {}, "only http:// and https:// addresses are downloaded"},
      {"http://", {}, "only http:// and https:// addresses are downloaded"},
  };
  for (const Case& c : cases) {
    const DownloadResult r = downloadNow(c.url, c.limits);
    EXPECT_FALSE(r.ok) << c.url;
    EXPECT_EQ(r.error, c.reason) << c.url;
  }
  // A redirect to another scheme is not followed.
  server.redirect("/to-file", "file:///etc/passwd");
  const DownloadResult r = downloadNow(server.url("/to-file"), {});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
}

TEST(Downloads, AnEngineThatEndsStopsItsDownloadsAtOnce) {
  LocalServer server;
  server.serve("/slow", "late", "text/plain", 2000);
  const auto started = std::chrono::steady_clock::now();
  {
    Engine e;
    bool told = false;
    e.system<Downloads>()->fetch(server.url("/slow"), [&](const DownloadResult&) { told = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(told);
  }
  // The transfer is aborted rather than waited for: well under the server's two seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace ef
