// The layout of the rebuilt levels (those whose map carries an "idea"): no
// diamond's picture lies on a sign's, a hazard's or another diamond's, no
// world object but the background lies under the top bar of the level's user
// interface or over a diamond, and the control indicator sits in the top bar.
// Levels not yet rebuilt are left out (EF_ALL_LEVELS=1 takes them in, to see
// what their rebuilding must mend); two small levels show each rule held and
// broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "mechanisms/KCtext.hpp"
#include "mechanisms/KimCuong.hpp"
#include "mechanisms/changeImage.hpp"
#include "menus/LevelNumberScript.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {
namespace {

struct Area {
  float x0, y0, x1, y1;  // world units
  bool overlaps(const Area& o, float by = 0.02f) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > by && std::min(y1, o.y1) - std::max(y0, o.y0) > by;
  }
};

// A picture in the world: where it lies and what it is.
struct Picture {
  const SceneObject* object;
  std::size_t index;  // scene order
  int order;          // sorting order: higher is drawn over lower
  Area area;
  bool diamond, sign, hazard, background;
};

bool inCharacter(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->object().compareTag("Player") || t->object().compareTag("PlayerIce")) return true;
  return false;
}

std::vector<Picture> pictures(const Engine& engine) {
  std::vector<Picture> out;
  const auto& objects = engine.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = *objects[i];
    const Sprite* s = o.getComponent<Sprite>();
    if (!o.activeInScene() || o.layer() == Layers::UI || !s || !s->enabled() || s->sprite.empty() ||
        s->sprite == "none" || inCharacter(o))
      continue;
    const Vec2 scale = o.transform().lossyScale();
    const float w = s->size.x * std::fabs(scale.x), h = s->size.y * std::fabs(scale.y);
    const float a = o.transform().rotation() * 3.14159265f / 180;
    const float hw = (std::fabs(std::cos(a)) * w + std::fabs(std::sin(a)) * h) / 2;
    const float hh = (std::fabs(std::sin(a)) * w + std::fabs(std::cos(a)) * h) / 2;
    const Vec2 c = o.transform().position().xy();
    const bool sign = s->sprite.starts_with("sign.");
    const bool hazard = o.compareTag("watter") || o.compareTag("Fire") || o.compareTag("black");
    // The room's walls, floors and rock, torches, light and air: behind everything.
    const bool background = !sign && (s->sortingOrder <= 1);
    out.push_back({&o,
                   i,
                   s->sortingOrder,
                   {c.x - hw, c.y - hh, c.x + hw, c.y + hh},
                   o.getComponent<game::KimCuong>() != nullptr,
                   sign,
                   hazard,
                   background});
  }
  return out;
}

// The bottom of the top bar, canvas pixels from the canvas' top: the lowest
// edge of the diamond counter, the level label and the pause button.
float topBarBottom(const Engine& engine) {
  float bottom = 0;
  for (const auto& o : engine.objects()) {
    const bool inBar =
        o->getComponent<game::KCtext>() || o->getComponent<game::LevelNumberScript>() || o->name() == "BtnPause";
    if (const UiRect* r = o->getComponent<UiRect>(); r && inBar)
      bottom = std::max(bottom, canvasSize.y - r->canvasRect().y);
  }
  return bottom;
}

std::vector<std::string> layoutProblems(const Engine& engine) {
  std::vector<std::string> problems;
  const std::vector<Picture> all = pictures(engine);
  const Camera* cam = Camera::main();
  if (!cam) return {"no camera"};
  const float bar = topBarBottom(engine);
  if (bar <= 0) return {"no top bar"};
  const float viewTop = cam->object().transform().position().y + cam->orthographicSize;
  const float barWorld = viewTop - bar / canvasSize.y * 2 * cam->orthographicSize;
  for (const Picture& p : all) {
    const std::string name = p.object->name();
    if (p.diamond) {
      for (const Picture& q : all) {
        if (&q == &p) continue;
        if ((q.sign || q.hazard || (q.diamond && q.index > p.index)) && p.area.overlaps(q.area))
          problems.push_back(name + " lies on " + q.object->name());
        const bool over = q.order > p.order || (q.order == p.order && q.index > p.index);
        if (!q.diamond && !q.sign && !q.hazard && !q.background && over && p.area.overlaps(q.area))
          problems.push_back(q.object->name() + " covers " + name);
      }
    }
    if (!p.background && p.area.y1 > barWorld + 0.02f) problems.push_back(name + " lies under the top bar");
  }
  for (const auto& o : engine.objects()) {
    if (!o->activeInScene() || !o->getComponent<game::changeImage>()) continue;
    const UiRect* r = o->getComponent<UiRect>();
    if (r && canvasSize.y - r->canvasRect().y > bar + 1) problems.push_back(o->name() + " sits below the top bar");
  }
  std::sort(problems.begin(), problems.end());
  return problems;
}

bool hasIdea(const std::filesystem::path& map) {
  std::ifstream in(map);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("properties")) return false;
  for (const auto& p : j["properties"])
    if (p.value("name", "") == "idea" && p.value("type", "") == "string") return true;
  return false;
}

TEST(LevelLayout, RebuiltLevelsKeepDiamondsClearAndTheTopBarFree) {
  const std::filesystem::path dir = assetDir() / "scenes";
  std::ifstream in(dir / "build.json");
  const nlohmann::json build = nlohmann::json::parse(in);
  for (const auto& scene : build["scenes"]) {
    const std::string name = scene.get<std::string>();
    if (!std::getenv("EF_ALL_LEVELS") && !hasIdea(dir / (name + ".tmj"))) continue;  // not rebuilt yet
    Engine engine;
    ASSERT_TRUE(prepareEngine(engine));
    ASSERT_TRUE(startFirstScene(engine, name));
    engine.frame(1.0 / 60);
    for (const std::string& p : layoutProblems(engine)) ADD_FAILURE() << "level " << name << ": " << p;
  }
}

std::vector<std::string> problemsOf(const std::string& fixture) {
  const std::filesystem::path dir = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "layout";
  EXPECT_TRUE(hasIdea(dir / (fixture + ".tmj")));
  Engine engine;
  EXPECT_TRUE(prepareEngine(engine));
  engine.scenes().setBuildList({fixture});
  engine.scenes().setFinder(sceneFileFinder(dir));
  EXPECT_TRUE(engine.start(fixture));
  engine.frame(1.0 / 60);
  return layoutProblems(engine);
}

TEST(LevelLayout, ATidyLevelHasNoProblem) { EXPECT_EQ(problemsOf("tidy"), std::vector<std::string>{}); }

TEST(LevelLayout, EachBrokenRuleIsFound) {
  const std::vector<std::string> expected{
      "Box covers DiamondUnderBox",      "DiamondA lies on DiamondB",        "DiamondInPool lies on Water",
      "DiamondOnSign lies on SignWater", "HighLedge lies under the top bar", "ImaControl sits below the top bar",
  };
  EXPECT_EQ(problemsOf("crowded"), expected);
}

}  // namespace
}  // namespace ef
