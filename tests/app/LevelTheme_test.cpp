// The theme a level names: the scene check takes every theme and refuses any
// other name, saying which file, object and setting; a level is drawn with
// the backdrop and the ground of its theme, each picture rasterised at the
// size it takes on screen.

#include "app/LevelTheme.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "app/art/Sprites.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

std::string sceneNaming(const std::string& theme) {
  return R"({"type":"map","orientation":"orthogonal","layers":[{"id":1,"name":"world","type":"objectgroup","objects":[
    {"id":1,"name":"Look","x":0,"y":0,"point":true,"width":0,"height":0,"properties":[
      {"name":"LevelTheme","type":"class","propertytype":"LevelTheme","value":{"name":")" +
         theme + R"("}}]}]}]})";
}

TEST(LevelTheme, TheCheckTakesEveryThemeAndNoOtherName) {
  ASSERT_GE(LevelTheme::themeNames().size(), 4u);
  for (const std::string& theme : LevelTheme::themeNames()) {
    std::vector<std::string> errors;
    EXPECT_TRUE(parseSceneFile(sceneNaming(theme), "t.tmj", errors)) << theme << ": " << errors.front();
  }
  for (const char* bad : {"Temple", "ice", "", "forge "}) {
    std::vector<std::string> errors;
    EXPECT_FALSE(parseSceneFile(sceneNaming(bad), "t.tmj", errors)) << '"' << bad << '"';
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("t.tmj: Look: LevelTheme.name: expected one of \"temple\", ", 0), 0u) << errors[0];
  }
}

// Level "1" drawn in a software window, its theme switched by a LevelTheme
// component added to the running scene.
class ThemedLevel : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 360;
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(prepareEngine(engine_));
    ASSERT_TRUE(startFirstScene(engine_, "1"));
    engine_.input().setScreenSize({float(kWidth), float(kHeight)});
    picture_ = std::make_unique<Renderer>(renderer_);
    for (int f = 0; f < 5; ++f) engine_.frame(1.0 / 60);
  }
  void TearDown() override {
    picture_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void setTheme(const std::string& name) {
    if (!theme_) theme_ = &engine_.createObject("Look").addComponent<LevelTheme>();
    theme_->name = name;
  }
  // Mean colour of a screen rectangle after drawing.
  SDL_Color mean(SDL_Rect r) {
    picture_->draw(engine_, kWidth, kHeight);
    SDL_RenderPresent(renderer_);
    long sum[3] = {0, 0, 0};
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const Uint32 p =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
        sum[0] += (p >> 16) & 255, sum[1] += (p >> 8) & 255, sum[2] += p & 255;
      }
    const long n = long(r.w) * r.h;
    return {Uint8(sum[0] / n), Uint8(sum[1] / n), Uint8(sum[2] / n), 255};
  }
  Engine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> picture_;
  LevelTheme* theme_ = nullptr;
};

// The rock under the floor of level 1 (world y from -1 to -3 across the
// room), and a stretch of back wall above the doors with nothing in front.
constexpr SDL_Rect kRock{80, 300, 480, 40}, kWall{420, 90, 120, 40};

TEST_F(ThemedLevel, ALevelWithoutAThemeIsATemple) {
  const SDL_Color plain = mean(kRock);
  setTheme("temple");
  const SDL_Color temple = mean(kRock);
  EXPECT_EQ(plain.r, temple.r);
  EXPECT_EQ(plain.g, temple.g);
  EXPECT_EQ(plain.b, temple.b);
}

TEST_F(ThemedLevel, EachThemeHasItsOwnGroundAndBackdrop) {
  struct Look {
    SDL_Color rock, wall;
  };
  std::map<std::string, Look> looks;
  for (const std::string& theme : LevelTheme::themeNames()) {
    setTheme(theme);
    looks[theme] = {mean(kRock), mean(kWall)};
  }
  auto distance = [](SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  for (const auto& [a, la] : looks)
    for (const auto& [b, lb] : looks)
      if (a < b) {
        EXPECT_GT(distance(la.rock, lb.rock) + distance(la.wall, lb.wall), 24) << a << " and " << b << " look alike";
      }
  // The palettes read as their names say.
  const Look ice = looks["ice-cavern"], forest = looks["forest-ruin"], forge = looks["forge"];
  EXPECT_GT(ice.wall.b, ice.wall.r + 15) << "the ice cavern is blue";
  EXPECT_GT(forest.wall.g, forest.wall.b + 5) << "the forest ruin is green";
  EXPECT_GT(forge.rock.r, forge.rock.b) << "the forge is warm";
}

TEST(ThemeArt, EverySvgIsRasterisedAtTheSizeAskedAndKeptPerSize) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    TextureCache cache(renderer);
    for (const std::string& theme : LevelTheme::themeNames())
      for (const char* piece : {"backdrop", "ground", "ground.deep", "ground.top"}) {
        const std::string name = theme + "/" + piece;
        SCOPED_TRACE(name);
        ASSERT_TRUE(cache.hasSvg(name)) << "data/art/" << name << ".svg is missing";
        for (SDL_Point size : {SDL_Point{37, 23}, SDL_Point{256, 256}, SDL_Point{301, 97}}) {
          SDL_Texture* t = cache.sprite(name, size.x, size.y);
          ASSERT_NE(t, nullptr);
          const SDL_Point got = TextureCache::size(t);
          EXPECT_EQ(got.x, size.x);
          EXPECT_EQ(got.y, size.y);
          EXPECT_EQ(cache.sprite(name, size.x, size.y), t) << "rasterised again";
        }
        EXPECT_NE(cache.sprite(name, 40, 40), cache.sprite(name, 80, 80));
      }
    EXPECT_FALSE(cache.hasSvg("no-such-theme/ground"));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Mean brightness of every row (byRow) or column of a picture.
std::vector<float> lineMeans(SDL_Surface* s, bool byRow) {
  const int lines = byRow ? s->h : s->w, along = byRow ? s->w : s->h;
  std::vector<float> means(lines, 0);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
      const float b = 0.299f * ((p >> 16) & 255) + 0.587f * ((p >> 8) & 255) + 0.114f * (p & 255);
      means[byRow ? y : x] += b / along;
    }
  return means;
}

// The pictures that repeat across the screen or a block: repeated, the line
// where one copy meets the next changes no more than the picture does inside
// (a shade that runs across the whole tile, or a shape cut at its edge, shows
// as a seam).
TEST(ThemeArt, TilesRepeatWithoutASeam) {
  for (const std::string& theme : LevelTheme::themeNames())
    for (const char* piece : {"backdrop", "ground", "ground.deep"}) {
      const std::string name = theme + "/" + piece;
      SCOPED_TRACE(name);
      SDL_Surface* raw = IMG_Load((assetDir() / "art" / (name + ".svg")).string().c_str());
      ASSERT_NE(raw, nullptr) << IMG_GetError();
      SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
      for (bool byRow : {true, false}) {
        const std::vector<float> m = lineMeans(s, byRow);
        const int n = int(m.size());
        constexpr int band = 4;
        // How much the repeated picture changes from the band before line k to the band after it.
        auto step = [&](int k) {
          float before = 0, after = 0;
          for (int i = 0; i < band; ++i) before += m[(k - 1 - i + n) % n], after += m[(k + i) % n];
          return std::fabs(after - before) / band;
        };
        float inside = 0;
        for (int k = band; k <= n - band; ++k) inside = std::max(inside, step(k));
        EXPECT_LE(step(0), std::max(inside, 2.0f))
            << (byRow ? "top and bottom" : "left and right") << " edges meet in a seam";
      }
      SDL_FreeSurface(s);
    }
}

// Every "sprite" value anywhere in a JSON document.
void spriteNamesIn(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (key == "sprite" && value.is_string()) out.insert(value.get<std::string>());
      // A class property: {"name": "Sprite", "value": {"sprite": ...}}.
      if (key == "value" && value.is_object() && value.contains("sprite") && value["sprite"].is_string())
        out.insert(value["sprite"].get<std::string>());
      spriteNamesIn(value, out);
    }
  } else if (j.is_array()) {
    for (const auto& item : j) spriteNamesIn(item, out);
  }
}

TEST(ThemeArt, EverySpriteTheScenesAndAnimationsNameHasAPicture) {
  std::set<std::string> names;
  for (const char* folder : {"scenes", "animations"})
    for (const auto& entry : std::filesystem::directory_iterator(assetDir() / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".tmj" && ext != ".json") continue;
      std::ifstream in(entry.path());
      spriteNamesIn(nlohmann::json::parse(in, nullptr, false), names);
    }
  ASSERT_GT(names.size(), 20u);
  // Drawn by the renderer itself: nothing, the pools (moving liquid), and the
  // ground, whose tiles are the theme's.
  const std::set<std::string> drawnByCode{"", "none", "pool.water", "pool.fire", "pool.black", "stone", "stone.deep"};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    TextureCache cache(renderer);
    for (const std::string& name : names) {
      if (drawnByCode.count(name)) continue;
      EXPECT_TRUE(cache.hasSvg(name) || art::paintSprite(name)) << "no picture for the sprite \"" << name << '"';
      if (cache.hasSvg(name)) {
        EXPECT_NE(cache.sprite(name), nullptr) << "art/" << name << ".svg cannot be read";
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace ef
