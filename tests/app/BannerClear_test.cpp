// Once the banner is up (from the first level start on, in every scene after
// it) it lies over the game and takes the presses on it: no control of any
// scene it shows over may lie under it, in a window of any shape the game
// supports. Each scene is loaded the game's way, with the banner shown by a
// level's start and filled by the simulated SDK, and every control of it is
// checked, those of its popups and panels too (hidden at the start, they lie
// where they will show).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/SimulatedAdSdk.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/UiPointerTarget.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

struct Shape {
  const char* name;
  float width, height;
};

// The window shapes the game supports, from 4:3 to 21:9, and the phone-like 2:1 between.
constexpr Shape kShapes[] = {{"4:3", 1440, 1080},  {"3:2", 1620, 1080}, {"16:10", 1728, 1080},
                             {"16:9", 1920, 1080}, {"2:1", 2160, 1080}, {"21:9", 2520, 1080}};

// Screen rectangles, y down.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// True when a component of the object reacts to pointers: a control, not a
// picture or a panel.
bool isControl(const SceneObject& o) {
  for (const auto& c : o.components())
    if (const auto* t = dynamic_cast<const UiPointerTarget*>(c.get()); t && t->handlesPointers() && !t->takesDrags())
      return true;
  return false;
}

// The controls of a template (a hidden object copied elsewhere at run time)
// lie where their copies are put, not where they are.
bool underTemplate(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->object().name().find("Template") != std::string::npos) return true;
  return false;
}

// Where an element lies on the screen, y down.
Rect onScreen(const UiSystem& ui, const UiRect& r) {
  const Rect c = r.canvasRect();
  const Vec2 a = ui.canvasToScreen({c.x, c.y + c.h}), b = ui.canvasToScreen({c.x + c.w, c.y});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

class BannerOver : public ::testing::Test {
 protected:
  void SetUp() override {
    ef::GameSession::resetClassWide();
    ASSERT_TRUE(prepareEngine(engine));
    // The splash brings the ad manager; the first level's start shows the banner.
    ASSERT_TRUE(startFirstScene(engine, "Splash"));
    engine.frame(1.0 / 60);
    engine.scenes().load("1");
    for (int f = 0; f < 90 && !sdk.bannerShown(); ++f) engine.frame(1.0 / 60);
    ASSERT_TRUE(sdk.bannerShown()) << "the banner does not come up in level 1";
  }
  void TearDown() override { ef::GameSession::resetClassWide(); }

  // The controls of `scene` under the banner, one line each.
  std::vector<std::string> underBanner(const std::string& scene) {
    engine.scenes().load(scene);
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.scenes().activeName(), scene);
    EXPECT_TRUE(sdk.bannerShown()) << scene;
    std::vector<std::string> found;
    for (const Shape& s : kShapes) {
      engine.input().setScreenSize({s.width, s.height});
      const UiSystem& ui = *engine.system<UiSystem>();
      const Rect banner = sdk.bannerRect({s.width, s.height});
      for (const auto& o : engine.objects()) {
        const UiRect* r = o->getComponent<UiRect>();
        if (!r || o->isBeingDestroyed() || !isControl(*o) || underTemplate(*o)) continue;
        if (overlap(onScreen(ui, *r), banner)) found.push_back(scene + " " + s.name + ": " + o->name());
      }
    }
    return found;
  }

  game::SimulatedAdSdk sdk{*game::AdSettings::forMode("fill"), [this] { return engine.time().realTime(); }};
  game::ScopedAdSdk installed{&sdk};
  Engine engine;
};

TEST_F(BannerOver, NoControlOfAnySceneAfterTheFirstLevelLiesUnderTheBanner) {
  std::vector<std::string> found;
  for (const std::string& scene : engine.scenes().buildList()) {
    if (scene == "Splash") continue;  // before any level: no banner yet
    const std::vector<std::string> here = underBanner(scene);
    found.insert(found.end(), here.begin(), here.end());
  }
  for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace ef
