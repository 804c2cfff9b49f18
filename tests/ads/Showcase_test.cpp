// The showcase of other games as a player meets it: the start menu's More
// games popup (the provider's list, featured three and a strip), the
// coming-soon popup's vertical list, the grid's quit panel, and the lists'
// rules: places, the picture cache of a run, and bad lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../app/PlayedScene.hpp"
#include "../menus/SceneFlowScene.hpp"
#include "ads/ConstantSdk.hpp"
#include "ads/MoreGamesProvider.hpp"
#include "ads/Type2Control.hpp"
#include "ads/Type3Control.hpp"
#include "ads/itemMoreGame.hpp"
#include "app/GameSession.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {
namespace {

using testutil::PlayedScene;

std::vector<std::string> opened;
void recordOpen(const std::string& url) { opened.push_back(url); }

// A run from the splash, whose provider reads the shipped list, to the start menu.
class Showcase : public ::testing::Test {
 protected:
  void SetUp() override {
    ef::GameSession::resetClassWide();
    opened.clear();
  }
  void TearDown() override { ef::GameSession::resetClassWide(); }
  static void toMenu(PlayedScene& s) {
    ASSERT_TRUE(s.ok);
    s.frames({}, 430);
    s.pointerTap("Start");
    ef::openUrl = recordOpen;  // the run's hook, set once the game has started
  }
};

// The items under a list's content, by their x or y place.
std::vector<itemMoreGame*> itemsUnder(ef::Engine& e, const char* content) {
  std::vector<itemMoreGame*> items;
  for (ef::Transform* t : e.find(content)->transform().children())
    if (auto* item = t->object().getComponent<itemMoreGame>()) items.push_back(item);
  return items;
}

std::string spriteOf(itemMoreGame* item) { return item->object().getComponent<ef::Image>()->sprite; }

TEST_F(Showcase, TheMoreGamesStripShowsTheProvidersListFirstGameRightmost) {
  PlayedScene s("Splash");
  toMenu(s);
  ASSERT_TRUE(ConstantSdk::listMoreApp);
  const auto& list = *ConstantSdk::listMoreApp;
  ASSERT_EQ(list.size(), 5u);
  s.pointerTap("More");
  const std::vector<itemMoreGame*> items = itemsUnder(s.engine, "MoreGamesStripContent");
  ASSERT_EQ(items.size(), list.size());
  // Content: 5 items of 160 with gaps of 40 and margins of 50 each side.
  EXPECT_EQ(s.engine.find("MoreGamesStripContent")->getComponent<ef::UiRect>()->size.x, 5 * 160 + 4 * 40 + 100);
  std::map<float, std::string> byPlace;  // local x -> listing
  for (itemMoreGame* item : items) byPlace[item->object().transform().localPosition().x] = item->url();
  std::vector<float> xs;
  for (const auto& [x, url] : byPlace) xs.push_back(x);
  EXPECT_EQ(xs, (std::vector<float>{-400, -200, 0, 200, 400}));
  EXPECT_EQ(byPlace[400], ef::appDetailsUrl(list[0].package_name));
  EXPECT_EQ(byPlace[-400], ef::appDetailsUrl(list[4].package_name));
  // Each shows its game's picture, not the placeholder.
  for (itemMoreGame* item : items) EXPECT_EQ(spriteOf(item).rfind("showcase/", 0), 0u) << spriteOf(item);
}

TEST_F(Showcase, TheFeaturedButtonsOpenTheirGamesAndASecondStripNeedsNoFetching) {
  PlayedScene s("Splash");
  toMenu(s);
  flowtest::LogRecorder log;
  s.pointerTap("More");
  const std::string firstIcon = (*ConstantSdk::listMoreApp)[0].icon;
  EXPECT_EQ(log.count(firstIcon), 1) << "the strip logs each icon it fetches";
  s.pointerTap("MoreGamesFeatured2");
  EXPECT_EQ(opened, std::vector<std::string>{(*ConstantSdk::listMoreApp)[1].url});
  // To the grid and back: the new strip builds from the cache, without a line.
  s.pointerTap("MoreGamesClose");
  s.pointerTap("Grid");
  s.pointerTap("Back");
  s.pointerTap("More");
  EXPECT_EQ(s.scene(), "lv0");
  EXPECT_EQ(log.count(firstIcon), 1);
  EXPECT_EQ(itemsUnder(s.engine, "MoreGamesStripContent").size(), 5u);
}

TEST_F(Showcase, TheComingSoonListStacksTheGamesUpwards) {
  PlayedScene s("Splash");
  toMenu(s);
  s.pointerTap("Play");
  s.pointerTap("Normal");
  s.pointerTap("NormalNext");
  s.pointerTap("MoreSoon");
  const std::vector<itemMoreGame*> items = itemsUnder(s.engine, "SoonListContent");
  ASSERT_EQ(items.size(), 5u);
  const float H = 5 * 140 + 4 * 24 + 100;
  EXPECT_EQ(s.engine.find("SoonListContent")->getComponent<ef::UiRect>()->size.y, H);
  // Game i lies (i + 0.5) 140 + 24 i + 50 above the content's bottom.
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_FLOAT_EQ(items[i]->object().transform().localPosition().y, (i + 0.5f) * 140 + 24 * i + 50 - H / 2) << i;
  // The back key closes the popup (it was opened from a page, not the main screen).
  const ef::SceneObject* popup = s.engine.find("ComingSoon");
  ASSERT_TRUE(popup);
  s.tap({"Escape"});
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(s.engine.quitRequested());
}

TEST_F(Showcase, TheQuitPanelOffersOneGameAndItsButtonsGetItOrQuit) {
  PlayedScene s("MainMenu");
  ASSERT_TRUE(s.ok);
  ef::openUrl = recordOpen;
  s.tap({"Escape"});
  auto* panel = s.engine.find("QuitPanelGame")->getComponent<Type3Control>();
  ASSERT_EQ(panel->ObjProfile.size(), 5u);
  const std::string chosen = panel->ObjProfile[std::size_t(panel->chosen())]._package;
  s.pointerTap("QuitPanelGet");
  EXPECT_EQ(opened, std::vector<std::string>{ef::appDetailsUrl(chosen)});
  EXPECT_FALSE(s.engine.quitRequested());
  s.pointerTap("QuitPanelQuit");
  EXPECT_TRUE(s.engine.quitRequested());
}

TEST(ShowcaseItem, ItShakesAfterItsDelayOfScaledTimeOnly) {
  PlayedScene s("MainMenu");
  ASSERT_TRUE(s.ok);
  s.tap({"Escape"});
  ef::SceneObject* item = nullptr;
  for (ef::Transform* t : s.engine.find("QuitPanelGame")->transform().children())
    if (t->object().getComponent<itemMoreGame>()) item = &t->object();
  ASSERT_TRUE(item);
  auto* ani = item->getComponent<ef::Animator>();
  EXPECT_EQ(ani->currentState(), "idle");
  s.engine.time().setTimeScale(0);
  s.frames({}, 180);
  EXPECT_EQ(ani->currentState(), "idle") << "the delay counts scaled time";
  s.engine.time().setTimeScale(1);
  bool rang = false;
  for (int i = 0; i < 130 && !rang; ++i) {
    s.frames({}, 1);
    rang = ani->currentState() == "rung";
  }
  EXPECT_TRUE(rang) << "within 2 s of game time";
  ef::GameSession::resetClassWide();
}

TEST(ShowcaseList, ABadListLeavesNoGamesAndAGoodOneKeepsWhatItCan) {
  struct Case {
    std::string text;
    bool list;
    std::size_t games;
  } cases[] = {
      {R"({"version": 1, "games": [{"icon": "a", "package_name": "p", "url": "https://play.google.com/x"}]})", true, 1},
      {R"({"games": [{}, {"name": 5}, "not a game", {"url": null}]})", true, 3},
      {R"({"games": []})", true, 0},
      {"", false, 0},
      {"not json", false, 0},
      {R"([{"icon": "a"}])", false, 0},
      {R"({"games": {"icon": "a"}})", false, 0},
      {R"({"version": 2, "games": []})", false, 0},
      {R"({"games": [)" + std::string(100, '[') + std::string(100, ']') + "]}", false, 0},
      {R"({"games": [{"name": ")" + std::string(maxListBytes, 'x') + R"("}]})", false, 0},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto games = parseMoreGamesList(c.text, &why);
    EXPECT_EQ(games.has_value(), c.list) << c.text.substr(0, 80);
    if (games) {
      EXPECT_EQ(games->size(), c.games) << c.text.substr(0, 80);
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
  // Too many games: the first fifty are kept; a field too long is emptied.
  std::string many = R"({"games": [)";
  for (int i = 0; i < 80; ++i) many += std::string(i ? "," : "") + R"({"name": "g)" + std::to_string(i) + R"("})";
  many += "]}";
  EXPECT_EQ(parseMoreGamesList(many)->size(), maxGames);
  const auto longField =
      parseMoreGamesList(R"({"games": [{"url": ")" + std::string(maxFieldBytes + 1, 'a') + R"(", "name": "n"}]})");
  ASSERT_EQ(longField->size(), 1u);
  EXPECT_TRUE((*longField)[0].url.empty());
  EXPECT_EQ((*longField)[0].name, "n");
}

}  // namespace
}  // namespace game
