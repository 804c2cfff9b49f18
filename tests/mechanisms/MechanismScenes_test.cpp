// Each mechanism family played from a scene file, over time: the small scenes
// of tests/scenes/mechanisms (written by make_mechanism_scenes.py with the
// builders the levels use) and level "3" itself. What is checked is what the
// player sees happen: how fast a gate rises, where a beam ends, how a pool
// freezes and thaws, how long the chains grow, where moving ground goes, how
// far a mirror and a lever turn and what an updraft lifts.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/xich.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

const std::filesystem::path kScenes = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "mechanisms";

bool startMechanismScene(ef::Engine& engine, const std::string& name) {
  engine.scenes().setBuildList({name});
  engine.scenes().setFinder(ef::sceneFileFinder(kScenes));
  return engine.start(name);
}

void run(ef::Engine& engine, int frames) {
  for (int f = 0; f < frames; ++f) engine.frame(kFrame);
}

// The named object, hidden ones too.
ef::SceneObject& object(ef::Engine& engine, const std::string& name) {
  for (const auto& o : engine.objects())
    if (o->name() == name) return *o;
  throw std::runtime_error("no object named " + name);
}

ef::Vec2 at(ef::Engine& engine, const std::string& name) { return object(engine, name).transform().position().xy(); }

void place(ef::Engine& engine, const std::string& name, ef::Vec2 p) {
  ef::Transform& t = object(engine, name).transform();
  t.setPosition({p.x, p.y, t.position().z});
}

// -- level "3": two buttons, one gate ---------------------------------------

// Level 3's gate opens while a character stands on either of its buttons, and
// rises and falls at 1 unit per second whichever it is, or both.
TEST(MechanismScenes, Level3GateMovesAtOneUnitPerSecondFromEitherButton) {
  struct Case {
    const char* what;
    ef::Vec2 ice, fire;  // where the characters stand (off the buttons: on the floor at 11 and 12)
  };
  // The first button is on the dais by the right wall, the second in the hall on the upper floor.
  const ef::Vec2 first{17.9f, 0.8f}, second{2.6f, 2.05f}, off{11.0f, 0.05f}, offToo{12.0f, 0.05f};
  const Case cases[] = {
      {"ice on the first button", first, off},
      {"ice on the second button", second, off},
      {"one character on each button", first, second},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ef::Engine engine;
    ASSERT_TRUE(ef::prepareEngine(engine));
    ASSERT_TRUE(ef::startFirstScene(engine, "3"));
    run(engine, 1);
    const float rest = at(engine, "Gate").y;
    // The plates lie on different floors: each sinks from where it was.
    const float plateUpA = at(engine, "ButtonAPlate").y, plateUpB = at(engine, "ButtonBPlate").y;
    place(engine, "Ice", c.ice);
    place(engine, "Fire", c.fire);
    run(engine, 10);  // they land on the buttons
    const float y0 = at(engine, "Gate").y;
    EXPECT_GT(y0, rest) << "the gate started to rise";
    run(engine, 60);
    EXPECT_NEAR(at(engine, "Gate").y - y0, 1.0f, 0.02f) << "one unit in one second";
    // Both plates sink together: the pressed state is shared.
    for (const auto& [plate, up] : {std::pair{"ButtonAPlate", plateUpA}, std::pair{"ButtonBPlate", plateUpB}})
      EXPECT_LT(at(engine, plate).y, up - 0.05f) << plate;
    run(engine, 240);
    EXPECT_FLOAT_EQ(at(engine, "Gate").y, at(engine, "GateOpen").y) << "it stops on its open place";

    // Off the buttons, it comes down at the same rate.
    place(engine, "Ice", off);
    place(engine, "Fire", offToo);
    run(engine, 10);
    const float y1 = at(engine, "Gate").y;
    run(engine, 60);
    EXPECT_NEAR(y1 - at(engine, "Gate").y, 1.0f, 0.02f);
    run(engine, 300);
    EXPECT_FLOAT_EQ(at(engine, "Gate").y, rest);
  }
}

// -- freezing and thawing ----------------------------------------------------

// A blue beam on the pond grows the ice from a third of the pond's width to
// all of it, 0.02 of its width a frame; then the pond goes, and its deadly
// zone with it. A red beam on the ice brings the pond and its zone back.
TEST(MechanismScenes, ABlueBeamFreezesThePondAndItsZoneARedOneThawsIt) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "freeze"));
  run(engine, 1);
  ef::Line* cold = object(engine, "Cold").getComponent<ef::Line>();
  ASSERT_NE(cold, nullptr);
  ASSERT_GE(cold->pointCount(), 2u);
  EXPECT_NEAR(cold->worldPoint(1).x, 5.0f, 1e-3f);
  EXPECT_NEAR(cold->worldPoint(1).y, 0.0f, 0.02f) << "the beam ends on the pond's surface";

  ef::SceneObject& pond = object(engine, "Pond");
  ef::SceneObject& zone = object(engine, "PondZone");
  ef::SceneObject& ice = object(engine, "PondIce");
  run(engine, 49);
  EXPECT_TRUE(ice.activeInScene());
  EXPECT_NEAR(ice.transform().localScale().x, 2.0f, 0.05f) << "half way after 50 frames";
  EXPECT_TRUE(pond.activeInScene());
  int frames = 50;
  while (pond.activeInScene() && frames < 200) {
    run(engine, 1);
    ++frames;
  }
  EXPECT_NEAR(frames, 100, 2) << "frozen after about 100 frames";
  EXPECT_FALSE(zone.activeInScene()) << "a frozen pond kills nobody";
  EXPECT_FLOAT_EQ(ice.transform().localScale().x, 3.0f);

  object(engine, "Cold").setActive(false);
  object(engine, "Heat").setActive(true);
  run(engine, 3);
  EXPECT_TRUE(pond.activeInScene()) << "the pond is back whole at once";
  EXPECT_TRUE(zone.activeInScene()) << "and deadly again";
  EXPECT_FALSE(ice.activeInScene());
}

// -- beams, targets, mirror handles ------------------------------------------

// A beam that ends on its target opens the lamp's gate at 1 unit per second.
TEST(MechanismScenes, ABeamOnItsTargetOpensTheGate) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "beams"));
  run(engine, 2);
  ef::Line* beam = object(engine, "Lamp").getComponent<ef::Line>();
  ASSERT_NE(beam, nullptr);
  ASSERT_EQ(beam->pointCount(), 5u);
  const ef::Vec2 end = beam->worldPoint(4);
  EXPECT_NEAR(end.x, 7.75f, 0.02f) << "the beam ends on the target's side";
  EXPECT_NEAR(end.y, 1.5f, 1e-3f);
  const float y0 = at(engine, "Gate").y;
  run(engine, 60);
  EXPECT_NEAR(at(engine, "Gate").y - y0, 1.0f, 0.02f);
  run(engine, 120);
  EXPECT_FLOAT_EQ(at(engine, "Gate").y, at(engine, "GateOpen").y);
}

// The mirror follows the handle's place on its rail: `angle` degrees per unit,
// forward and back along the rail.
TEST(MechanismScenes, AMirrorTurnsWithItsHandle) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "beams"));
  run(engine, 1);
  ef::SceneObject& handle = object(engine, "Handle");
  for (float travel : {0.5f, 1.0f, 0.5f, 2.0f, 1.5f, 1.0f}) {
    SCOPED_TRACE(travel);
    ef::Vec3 p = handle.transform().localPosition();
    handle.transform().setLocalPosition({travel, p.y, p.z});
    run(engine, 420);  // 1/60 of what is left each frame: within 0.1 % after 7 s
    EXPECT_NEAR(handle.transform().localPosition().x, travel, 0.01f) << "the handle stays where it was put";
    EXPECT_NEAR(object(engine, "Mirror").transform().rotation(), 30.0f * travel, 0.2f);
  }
}

// -- chains -------------------------------------------------------------------

// Pushed off its support, the chain head sets the chains running: one grows
// and one shrinks 0.005 a frame, and both stop when the shrinking one reaches
// its limit.
TEST(MechanismScenes, ChainsRunWhileTheHeadIsOffItsSupport) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "chains"));
  run(engine, 30);
  ef::Sprite* longer = object(engine, "Long").getComponent<ef::Sprite>();
  ef::Sprite* shorter = object(engine, "Short").getComponent<ef::Sprite>();
  ef::Collider* shortCol = object(engine, "Short").getComponent<ef::Collider>();
  ASSERT_TRUE(longer && shorter && shortCol);
  EXPECT_FLOAT_EQ(longer->size.y, 1.0f) << "the head rests on its support: nothing moves";
  const ef::Vec2 offset = shorter->textureOffset;
  const float shorter0 = shorter->size.y, shortCol0 = shortCol->size.y;

  place(engine, "Head", {9.5f, 0.4f});  // off the shelf, on to the floor
  run(engine, 3);                       // a physics step sees it leave
  ASSERT_TRUE(xich::len);
  const float h0 = longer->size.y;
  run(engine, 100);
  EXPECT_NEAR(longer->size.y - h0, 0.5f, 0.01f);
  EXPECT_NE(shorter->textureOffset.y, offset.y) << "the links are drawn running";
  run(engine, 500);
  EXPECT_FALSE(xich::len);
  EXPECT_FLOAT_EQ(shorter->size.y, xich::shortHeight);
  EXPECT_NEAR(shortCol->size.y, xich::shortHeight * shortCol0 / shorter0, 1e-4f) << "the collider covers the picture";
  const float stopped = longer->size.y;
  EXPECT_NEAR(stopped, 1.0f + (3.0f - 0.35f), 0.05f) << "it ran as long as the other one";
  run(engine, 60);
  EXPECT_FLOAT_EQ(longer->size.y, stopped) << "all chains stop together";
}

// -- moving ground, updraft, lever ---------------------------------------------

// The moving ground shuttles at 1 unit per second, straight through the
// updraft, which does not lift it; the box standing in the updraft is lifted.
TEST(MechanismScenes, MovingGroundCrossesTheUpdraftWhichLiftsTheBox) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "ground_and_updraft"));
  run(engine, 1);
  const float boxY = at(engine, "Crate").y;
  float boxTop = boxY;
  for (int second = 1; second <= 6; ++second) {
    for (int f = 0; f < 60; ++f) {
      engine.frame(kFrame);
      boxTop = std::max(boxTop, at(engine, "Crate").y);
    }
    const ef::Vec2 ride = at(engine, "Ride");
    EXPECT_NEAR(ride.x, 1.75f + second, 0.03f) << "after " << second << " s";
    EXPECT_NEAR(ride.y, 1.8125f, 1e-4f) << "after " << second << " s";
  }
  EXPECT_GT(boxTop - boxY, 2.0f) << "the box went up the updraft";
}

// A lever leaning left (on) opens its gate at 1 unit per second; one leaning
// right (off) keeps its gate shut.
TEST(MechanismScenes, ALeverMovesItsGateByWhichWayItLeans) {
  ef::Engine engine;
  ASSERT_TRUE(startMechanismScene(engine, "ground_and_updraft"));
  run(engine, 61);
  EXPECT_GT(object(engine, "Lever").transform().rotation(), 0.0f);
  EXPECT_NEAR(at(engine, "LeverGate").y - at(engine, "LeverGateRest").y, 1.0f, 0.03f) << "on: the gate rises";
  EXPECT_LT(object(engine, "LeverOff").transform().rotation(), 0.0f);
  EXPECT_FLOAT_EQ(at(engine, "LeverOffGate").y, at(engine, "LeverOffGateRest").y) << "off: the gate stays shut";
}

}  // namespace
}  // namespace game
