// Cause and effect as the window shows them: the links read from every
// level's mechanisms, their colours and marks, and what a level's picture
// shows of them (marks on both ends, a gate's lamp that follows the gate).

#include "app/MechanismLinks.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ColourVision.hpp"
#include "app/EngineSetup.hpp"
#include "app/LinkMarkShape.hpp"
#include "app/MechanismLooks.hpp"
#include "app/Renderer.hpp"
#include "app/SceneStart.hpp"
#include "mechanisms/TiaController.hpp"
#include "mechanisms/controllerRope.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "mechanisms/dauxich.hpp"
#include "mechanisms/gatCan.hpp"
#include "mechanisms/xich.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

bool among(const std::vector<const SceneObject*>& list, const SceneObject* o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

// True when some link has `cause` among its causes and `effect` among its effects.
bool linked(const std::vector<MechanismLink>& links, const SceneObject* cause, const SceneObject* effect) {
  return std::any_of(links.begin(), links.end(),
                     [&](const MechanismLink& l) { return among(l.causes, cause) && among(l.effects, effect); });
}

std::vector<std::string> levels() {
  std::vector<std::string> out;
  for (int n = 1; n <= 50; ++n) out.push_back(std::to_string(n));
  return out;
}

TEST(MechanismLinks, EveryLevelLinksEachControlToWhatItMoves) {
  for (const std::string& level : levels()) {
    SCOPED_TRACE("level " + level);
    Engine engine;
    ASSERT_TRUE(prepareEngine(engine));
    ASSERT_TRUE(startFirstScene(engine, level));
    engine.frame(1.0 / 60);
    const std::vector<MechanismLink> links = mechanismLinks(engine);
    std::vector<const SceneObject*> plainGates;
    for (const auto& o : engine.objects())
      if (const auto* b = o->getComponent<game::controllerRope>(); b && b->Rope.get())
        plainGates.push_back(b->Rope.get());
    for (const auto& o : engine.objects()) {
      if (!o->activeInScene()) continue;
      if (const auto* b = o->getComponent<game::controllerRope>()) {
        // Every plain button lifts every plain gate.
        for (const SceneObject* gate : plainGates) EXPECT_TRUE(linked(links, b->nutbam.get(), gate)) << o->name();
      }
      if (const auto* b = o->getComponent<game::controllerRope2>(); b && b->Rope.get()) {
        EXPECT_TRUE(linked(links, b->nutbam.get(), b->Rope.get())) << o->name();
      }
      if (const auto* lever = o->getComponent<game::gatCan>()) {
        const SceneObject* moved = lever->Rope.get() ? lever->Rope.get() : lever->guong.get();
        EXPECT_TRUE(linked(links, o.get(), moved)) << o->name();
      }
      if (const auto* handle = o->getComponent<game::TiaController>()) {
        EXPECT_TRUE(linked(links, o.get(), handle->guong.get())) << o->name();
      }
      if (o->getComponent<game::dauxich>()) {
        for (const auto& c : engine.objects()) {
          if (c->getComponent<game::xich>()) {
            EXPECT_TRUE(linked(links, o.get(), c.get())) << o->name() << " " << c->name();
          }
        }
      }
    }
    // No two links of a level look alike.
    std::set<std::pair<int, int>> looks;
    for (const MechanismLink& l : links) {
      EXPECT_FALSE(l.causes.empty());
      EXPECT_FALSE(l.effects.empty());
      const SDL_Color c = linkColour(l.style);
      EXPECT_TRUE(looks.insert({c.r << 16 | c.g << 8 | c.b, int(linkMark(l.style))}).second) << "style " << l.style;
    }
  }
}

TEST(MechanismLinks, NeighbouringStylesDifferInColourAndMarkForEveryColourVision) {
  // The links of a level take styles 0, 1, 2, ...: any two of the first six
  // differ in mark, and their colours stay apart with every kind of colour
  // vision the game simulates, so that neither cue is needed alone.
  const ColourVision modes[] = {ColourVision::Normal, ColourVision::Protan, ColourVision::Deutan, ColourVision::Tritan};
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) {
      EXPECT_NE(linkMark(a), linkMark(b)) << a << " " << b;
      for (const ColourVision mode : modes) {
        auto seen = [&](int style) {
          const SDL_Color c = linkColour(style);
          return simulateColourVision(0xff000000u | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b, mode);
        };
        const Uint32 x = seen(a), y = seen(b);
        const float dr = float((x >> 16) & 255) - float((y >> 16) & 255),
                    dg = float((x >> 8) & 255) - float((y >> 8) & 255), db = float(x & 255) - float(y & 255);
        EXPECT_GT(std::sqrt(dr * dr + dg * dg + db * db), 40.0f)
            << "styles " << a << " and " << b << ", mode " << int(mode);
      }
    }
}

TEST(MechanismLinks, MarksAreShapesOfTheirOwn) {
  // Each mark covers its own set of a small grid's cells.
  std::set<std::vector<bool>> shapes;
  for (int style = 0; style < 6; ++style) {
    std::vector<bool> cells;
    const auto pieces = markPieces(linkMark(style), {0, 0}, 10);
    for (int y = -9; y <= 9; y += 2)
      for (int x = -9; x <= 9; x += 2) {
        bool inside = false;
        for (const auto& piece : pieces) {
          bool in = true;
          for (std::size_t i = 0; i < piece.size(); ++i) {
            const SDL_FPoint a = piece[i], b = piece[(i + 1) % piece.size()];
            // Counter-clockwise on screen (y down): inside lies on the same side of every edge.
            const float side = (b.x - a.x) * (float(y) - a.y) - (b.y - a.y) * (float(x) - a.x);
            if (side < 0) in = false;
          }
          inside = inside || in;
        }
        cells.push_back(inside);
      }
    EXPECT_TRUE(shapes.insert(cells).second) << "style " << style;
  }
}

// A level drawn in a software window of the size of the screenshots.
class LinkPicture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;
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
  void start(const std::string& level) {
    ASSERT_TRUE(prepareEngine(engine_));
    ASSERT_TRUE(startFirstScene(engine_, level));
    frames(2);
  }
  void frames(int n) {
    for (int f = 0; f < n; ++f) engine_.frame(1.0 / 60);
  }
  SceneObject& object(const std::string& name) {
    SceneObject* o = engine_.find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // The colour drawn at world point p, seen by the scene's camera (which stands still).
  SDL_Color at(Vec2 p) {
    picture_->draw(engine_, kWidth, kHeight);
    SDL_RenderPresent(renderer_);
    const Camera* cam = Camera::main();
    const Vec2 eye = cam->object().transform().position().xy();
    const float ppu = kHeight / (2 * cam->orthographicSize);
    const int x = int(std::lround(kWidth / 2 + (p.x - eye.x) * ppu)),
              y = int(std::lround(kHeight / 2 - (p.y - eye.y) * ppu));
    const Uint32 v =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
    return {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
  }
  // The top of an object's picture, world units.
  float top(const std::string& name) {
    SceneObject& o = object(name);
    return o.transform().position().y + o.getComponent<Sprite>()->size.y * o.transform().lossyScale().y / 2;
  }

  Engine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> picture_;
};

bool near(SDL_Color a, SDL_Color b, int by = 30) {
  return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

TEST_F(LinkPicture, TheButtonsAndTheirGateWearOneMarkAndTheGatesLampFollowsIt) {
  // Level "3": two plain buttons hold the one gate open (the first, on the
  // dais by the right wall, lifts it).
  start("3");
  const std::vector<MechanismLink> links = mechanismLinks(engine_);
  ASSERT_EQ(links.size(), 1u);
  const SDL_Color colour = linkColour(links[0].style);
  for (const char* plate : {"ButtonAPlate", "ButtonBPlate"}) {
    SCOPED_TRACE(plate);
    const Vec2 p = object(plate).transform().position().xy();
    const SDL_Color seen = at({p.x, top(plate) + 0.2f});
    EXPECT_TRUE(near(seen, colour)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  }
  const Vec2 gate = object("Gate").transform().position().xy();
  const SDL_Color mark = at({gate.x, top("Gate") - 0.55f});
  EXPECT_TRUE(near(mark, colour)) << "the gate wears the buttons' mark";

  // Its lamp: red while shut; green once a character on a button has lifted it.
  ASSERT_EQ(gateOpen(object("Gate")), std::optional<bool>(false));
  // Below the middle of the lamp, clear of its white bar or arrow.
  auto lamp = [&] { return at({gate.x, top("Gate") - 0.2f - 0.09f}); };
  const SDL_Color shut = lamp();
  EXPECT_GT(shut.r, shut.g + 80) << "shut: red";
  Transform& ice = object("Ice").transform();
  ice.setPosition({object("ButtonAPlate").transform().position().x, top("ButtonAPlate") + 0.05f, ice.position().z});
  frames(90);
  ASSERT_EQ(gateOpen(object("Gate")), std::optional<bool>(true));
  const SDL_Color open = lamp();
  EXPECT_GT(open.g, open.r + 80) << "open: green";
}

TEST_F(LinkPicture, WeightsPrismsAndTargetsHavePicturesOfTheirOwn) {
  // Level "17" has the curtain's weight on its plinth, level "34" a prism
  // that bends the lamp's beam and a white diamond.
  start("17");
  EXPECT_EQ(pictureFor(object("Weight"), "box"), "weight");
  EXPECT_TRUE(picture_->textures().hasSvg("weight"));
  Engine other;
  ASSERT_TRUE(prepareEngine(other));
  ASSERT_TRUE(startFirstScene(other, "34"));
  EXPECT_EQ(pictureFor(*other.find("Prism"), "diamond.white"), "prism");
  EXPECT_EQ(pictureFor(*other.find("DiamondWhite"), "diamond.white"), "diamond.white");
  EXPECT_TRUE(picture_->textures().hasSvg("prism"));
  EXPECT_TRUE(picture_->textures().hasSvg("target"));
}

TEST_F(LinkPicture, AWeightHangsOnAChainUpToItsPulley) {
  // Level "17": straight above the curtain's weight on its plinth its chain
  // runs up, link after link, in the chain's two steel colours.
  start("17");
  const Vec2 w = object("Weight").transform().position().xy();
  int links = 0;
  for (float y = top("Weight") + 0.1f; y < top("Weight") + 2.1f; y += 0.05f) {
    const SDL_Color c = at({w.x, y});
    links += near(c, {30, 32, 38, 255}, 2) || near(c, {160, 166, 176, 255}, 2);
  }
  EXPECT_GT(links, 20) << "of 40 points on the way up";
}

TEST_F(LinkPicture, AReceiverLightsWhileABeamEndsOnIt) {
  // The small beam scene: a lamp's beam ends on the receiver "Target".
  const auto dir = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "mechanisms";
  engine_.scenes().setBuildList({"beams"});
  engine_.scenes().setFinder(sceneFileFinder(dir));
  ASSERT_TRUE(engine_.start("beams"));
  frames(3);
  const Vec2 lens = object("Target").transform().position().xy();
  const SDL_Color lit = at(lens);
  object("Lamp").setActive(false);  // no beam
  frames(1);
  const SDL_Color dark = at(lens);
  EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 150)
      << "lit " << int(lit.r) << "," << int(lit.g) << "," << int(lit.b) << " dark " << int(dark.r) << "," << int(dark.g)
      << "," << int(dark.b);
}

}  // namespace
}  // namespace ef
