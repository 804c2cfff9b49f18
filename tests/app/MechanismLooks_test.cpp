// Mechanisms drawn with their state, in a software window: a chain's texture
// offset moves its links on screen (and a whole texture's offset brings them
// back), a button's plate shows whether it is pressed, and a sprite that is
// given another picture is drawn with that picture's look.

#include "app/MechanismLooks.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

constexpr int kWidth = 640, kHeight = 360;

class Drawn : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    picture_ = std::make_unique<Renderer>(renderer_);
    engine_.input().setScreenSize({float(kWidth), float(kHeight)});
  }
  void TearDown() override {
    picture_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void frames(int n) {
    for (int f = 0; f < n; ++f) engine_.frame(1.0 / 60);
  }
  SceneObject& object(const std::string& name) {
    SceneObject* o = engine_.find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // The pixels of the screen column at x after drawing.
  std::vector<Uint32> column(int x) {
    picture_->draw(engine_, kWidth, kHeight);
    SDL_RenderPresent(renderer_);
    std::vector<Uint32> out;
    for (int y = 0; y < kHeight; ++y)
      out.push_back(
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x]);
    return out;
  }
  // Where the world point p is drawn (the camera at the object "Main Camera").
  SDL_Point screen(Vec2 p) {
    picture_->draw(engine_, kWidth, kHeight);
    const Vec2 eye = picture_->drawnPosition(object("Main Camera"));
    const float ppu = ppu_;
    return {int(kWidth / 2 + (p.x - eye.x) * ppu), int(kHeight / 2 - (p.y - eye.y) * ppu)};
  }

  Engine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> picture_;
  float ppu_ = 0;
};

TEST_F(Drawn, AChainsTextureOffsetMovesItsLinks) {
  engine_.scenes().setBuildList({"chains"});
  engine_.scenes().setFinder(
      sceneFileFinder(std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "mechanisms"));
  ASSERT_TRUE(engine_.start("chains"));
  frames(2);
  ppu_ = kHeight / (2 * 4.0f);  // the scene's camera shows 4 units above and below its centre
  Sprite* chain = object("Short").getComponent<Sprite>();
  ASSERT_NE(chain, nullptr);
  const int x = screen(object("Short").transform().position().xy()).x;
  const std::vector<Uint32> still = column(x);
  chain->textureOffset = {0, 0.25f};
  const std::vector<Uint32> moved = column(x);
  EXPECT_NE(still, moved) << "a quarter texture further the links are drawn elsewhere";
  chain->textureOffset = {0, 1.0f};
  EXPECT_EQ(column(x), still) << "a whole texture further they are where they were";
}

TEST_F(Drawn, APlateShowsWhetherItsButtonIsPressed) {
  ASSERT_TRUE(prepareEngine(engine_));
  ASSERT_TRUE(startFirstScene(engine_, "3"));
  frames(2);
  ASSERT_EQ(platePressed(object("ButtonAPlate")), std::optional<bool>(false));
  EXPECT_EQ(platePressed(object("Gate")), std::nullopt) << "no button sinks the gate";
  ppu_ = kHeight / (2 * 5.625f);
  const SDL_Point plate = screen(object("ButtonBPlate").transform().position().xy());
  auto pixel = [&](SDL_Point p) { return column(p.x)[p.y]; };
  const Uint32 up = pixel(plate);
  // The ice character stands on the other button, on its dais: both plates show it.
  Transform& ice = object("Ice").transform();
  ice.setPosition({17.9f, 0.8f, ice.position().z});
  frames(10);
  ASSERT_EQ(platePressed(object("ButtonBPlate")), std::optional<bool>(true));
  const SDL_Point sunk = screen(object("ButtonBPlate").transform().position().xy());
  const Uint32 down = pixel(sunk);
  const int green = (down >> 8) & 255, red = (down >> 16) & 255;
  EXPECT_GT(green, red + 60) << "pressed: the plate's light is green";
  const int upGreen = (up >> 8) & 255, upRed = (up >> 16) & 255;
  EXPECT_GT(upRed, upGreen + 40) << "up: the plate's light is red";
}

TEST_F(Drawn, ASpriteGivenAnotherPictureIsDrawnWithThatPicturesLook) {
  // The window finds a sprite's look once; a new name must still be seen.
  ASSERT_TRUE(prepareEngine(engine_));
  ASSERT_TRUE(startFirstScene(engine_, "3"));
  frames(2);
  ppu_ = kHeight / (2 * 5.625f);
  Sprite* plate = object("ButtonBPlate").getComponent<Sprite>();
  ASSERT_NE(plate, nullptr);
  const std::string own = plate->sprite;
  const int x = screen(object("ButtonBPlate").transform().position().xy()).x;
  const std::vector<Uint32> shown = column(x);
  plate->sprite = "none";
  const std::vector<Uint32> hidden = column(x);
  EXPECT_NE(hidden, shown) << "a sprite named none is not drawn";
  plate->sprite = "pool.water";
  EXPECT_NE(column(x), hidden) << "now a pool";
  plate->sprite = own;
  EXPECT_EQ(column(x), shown) << "its own picture again";
}

}  // namespace
}  // namespace ef
