// The showcase over real HTTP: a local server on 127.0.0.1 serves the list of
// games and their pictures (a good one, a slow one, a huge one, a broken one,
// one that is not there, a redirect loop and one whose header asks for a
// giant image), and the start menu's strip shows what a player should see.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../app/PlayedScene.hpp"
#include "../menus/SceneFlowScene.hpp"
#include "LocalServer.hpp"
#include "ads/ConstantSdk.hpp"
#include "ads/MoreGamesProvider.hpp"
#include "ads/ShowcasePicture.hpp"
#include "ads/Type2Control.hpp"
#include "ads/itemMoreGame.hpp"
#include "app/GameSession.hpp"
#include "platform/core/Transform.hpp"
#include "platform/downloads/Downloads.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/downloads/Pictures.hpp"
#include "platform/ui/Image.hpp"

namespace game {
namespace {

using testutil::LocalServer;
using testutil::PlayedScene;

// The start menu with a provider that reads `listUrl`; runs until the list has come.
struct MenuWithProvider {
  explicit MenuWithProvider(const std::string& listUrl) : scene("lv0") {
    ef::GameSession::resetClassWide();
    auto& provider = scene.engine.createObject("Provider").addComponent<MoreGamesProvider>();
    provider.listAddress = listUrl;
    for (int i = 0; i < 500 && !ConstantSdk::listMoreApp; ++i) step();
  }
  ~MenuWithProvider() { ef::GameSession::resetClassWide(); }
  void step() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    scene.frames({}, 1);
  }
  // Frames until no download runs or waits.
  void settle() {
    for (int i = 0; i < 1000 && scene.engine.system<ef::Downloads>()->busy(); ++i) step();
    scene.frames({}, 2);
  }
  std::vector<itemMoreGame*> strip() {
    std::vector<itemMoreGame*> items;
    for (ef::Transform* t : scene.engine.find("MoreGamesStripContent")->transform().children())
      if (auto* item = t->object().getComponent<itemMoreGame>()) items.push_back(item);
    return items;
  }
  PlayedScene scene;
};

std::string listOf(const LocalServer& server, const std::vector<std::string>& pictures) {
  std::string games;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    games += std::string(i ? "," : "") + R"({"icon": ")" + server.url(pictures[i]) + R"(", "package_name": "pkg.)" +
             std::to_string(i) + R"(", "url": "https://play.google.com/store/apps/details?id=pkg.)" +
             std::to_string(i) + R"("})";
  return R"({"version": 1, "games": [)" + games + "]}";
}

TEST(ShowcaseHttp, EachPictureShowsOrLeavesThePlaceholderAndEachAddressIsFetchedOnce) {
  LocalServer server;
  server.serve("/good.png", testutil::pngBytes(8, 8));
  server.serve("/slow.png", testutil::pngBytes(4, 4, 0xffff8000), "image/png", 1500);
  server.serve("/huge.png", std::string(3 * 1024 * 1024, '\x01'));
  server.serve("/broken.png", "\x89PNG\r\n\x1a\n this is not a picture");
  server.fail("/missing.png", 404);
  server.redirect("/loop.png", "/loop.png");
  server.serve("/giant.png", testutil::pngHeaderOnly(30000, 30000));
  const std::vector<std::string> pictures = {"/good.png",    "/slow.png", "/huge.png",  "/broken.png",
                                             "/missing.png", "/loop.png", "/giant.png", "/good.png"};
  server.serve("/list.json", listOf(server, pictures), "application/json");

  MenuWithProvider menu(server.url("/list.json"));
  ASSERT_TRUE(ConstantSdk::listMoreApp);
  ASSERT_EQ(ConstantSdk::listMoreApp->size(), pictures.size());
  menu.scene.pointerTap("More");
  menu.settle();

  const std::vector<itemMoreGame*> items = menu.strip();
  ASSERT_EQ(items.size(), pictures.size()) << "every game gets its item, picture or not";
  // Items appear in the order their pictures come: the slow picture's after the good one's.
  auto placeOf = [&](const std::string& package) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->url() == ef::appDetailsUrl(package)) return i;
    return items.size();
  };
  EXPECT_GT(placeOf("pkg.1"), placeOf("pkg.0"));
  const ef::Pictures& made = *menu.scene.engine.system<ef::Pictures>();
  for (itemMoreGame* item : items) {
    const std::string sprite = item->object().getComponent<ef::Image>()->sprite;
    const std::string package = item->url().substr(item->url().find("id=") + 3);
    const bool good = package == "pkg.0" || package == "pkg.1" || package == "pkg.7";
    if (good) {
      ASSERT_TRUE(made.find(sprite)) << package << " " << sprite;
      EXPECT_EQ(made.find(sprite)->width, package == "pkg.1" ? 4 : 8);
    } else {
      EXPECT_EQ(sprite, showcasePlaceholder) << package;
    }
  }
  EXPECT_EQ(server.hits("/good.png"), 1) << "the same address is downloaded once";
  EXPECT_EQ(server.hits("/list.json"), 1);
}

TEST(ShowcaseHttp, AListThatCannotBeHadLeavesTheShowcaseEmpty) {
  LocalServer server;
  server.fail("/gone.json", 404);
  server.serve("/big.json", R"({"games": [)" + std::string(maxListBytes, ' ') + "]}", "application/json");
  server.serve("/bad.json", "<html>not a list</html>", "text/html");
  for (const char* path : {"/gone.json", "/big.json", "/bad.json"}) {
    flowtest::LogRecorder log;
    MenuWithProvider menu(server.url(path));
    ASSERT_TRUE(ConstantSdk::listMoreApp) << path;
    EXPECT_TRUE(ConstantSdk::listMoreApp->empty()) << path;
    EXPECT_EQ(log.count("no other games to show"), 1) << path;
    menu.scene.pointerTap("More");
    EXPECT_TRUE(menu.strip().empty()) << path;
    EXPECT_EQ(menu.scene.engine.find("MoreGamesFeatured1")->getComponent<ef::Image>()->sprite, showcasePlaceholder);
  }
}

TEST(ShowcaseHttp, AGamesAddressesNeverReachTheOpenerUnchecked) {
  // The list's own addresses and packages, as a careless or hostile list may
  // give them: only the store's pages on its host are opened.
  LocalServer server;
  server.serve("/p.png", testutil::pngBytes(2, 2));
  const std::string games = R"j({"games": [
    {"icon": ")j" + server.url("/p.png") +
                            R"j(", "url": "https://store@elsewhere.example/", "package_name": "a&id=b"},
    {"icon": "../../etc/passwd", "url": "javascript:alert(1)", "package_name": "x\ny"},
    {"icon": "file:///etc/passwd", "url": "https://play.google.com/store/apps/details?id=ok", "package_name": ""}]})j";
  server.serve("/list.json", games, "application/json");
  MenuWithProvider menu(server.url("/list.json"));
  static std::vector<std::string> opened;
  opened.clear();
  ef::openUrl = [](const std::string& url) { opened.push_back(url); };
  menu.scene.pointerTap("More");
  menu.settle();
  for (const char* featured : {"MoreGamesFeatured1", "MoreGamesFeatured2", "MoreGamesFeatured3"})
    menu.scene.pointerTap(featured);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=ok"});
  // The strip's items open their listings with the package encoded (in the
  // order their pictures came).
  opened.clear();
  for (itemMoreGame* item : menu.strip()) item->ClickMe();
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=",
                                              "https://play.google.com/store/apps/details?id=a%26id%3Db",
                                              "https://play.google.com/store/apps/details?id=x%0Ay"}));
  EXPECT_EQ(menu.scene.engine.find("MoreGamesFeatured2")->getComponent<ef::Image>()->sprite, showcasePlaceholder);
}

}  // namespace
}  // namespace game
