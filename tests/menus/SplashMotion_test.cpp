// The splash screen moves while it waits: the characters bob out of step
// around their places and the title's colour pulses, and the popup still
// comes after its 7 seconds.

#include <gtest/gtest.h>

#include <cmath>

#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

// Runs the "Splash" scene at 60 frames a second and samples "Fire", "Ice" and "Title" after each
// frame. Six seconds of samples give the range of the bobbing, whether the two characters were
// ever on opposite sides, and whether the colour changed. The same engine then runs on past the
// 7-second mark, so the popup checks depend on the number of frames run before them.
TEST(SplashScreen, TheCharactersBobOutOfStepAndTheTitleGlows) {
  ef::GameSession::resetClassWide();
  ef::Engine engine;
  ASSERT_TRUE(ef::prepareEngine(engine) && ef::startFirstScene(engine, "Splash"));
  engine.frame(1.0 / 60);
  const ef::SceneObject* fire = engine.find("Fire");
  const ef::SceneObject* ice = engine.find("Ice");
  const ef::SceneObject* title = engine.find("Title");
  ASSERT_TRUE(fire && ice && title);
  // Taken after one frame, so it need not be the middle of the path; the range is checked as high
  // minus low, where this offset cancels out.
  const float fireHome = fire->transform().localPosition().y;
  const float iceHome = ice->transform().localPosition().y;
  const ef::Color first = title->getComponent<ef::Text>()->color;
  float fireLow = fireHome, fireHigh = fireHome;
  bool outOfStep = false, glowed = false;
  for (int i = 0; i < 6 * 60; ++i) {
    engine.frame(1.0 / 60);
    const float f = fire->transform().localPosition().y - fireHome;
    const float c = ice->transform().localPosition().y - iceHome;
    fireLow = std::min(fireLow, f + fireHome);
    fireHigh = std::max(fireHigh, f + fireHome);
    // Both must be more than 5 away, on opposite sides, in the same frame, so a crossing near zero
    // does not count.
    if (std::fabs(f) > 5 && std::fabs(c) > 5 && (f > 0) != (c > 0)) outOfStep = true;
    if (!(title->getComponent<ef::Text>()->color == first)) glowed = true;
  }
  EXPECT_GT(fireHigh - fireLow, 30) << "the fire character does not bob";
  EXPECT_LT(fireHigh - fireLow, 37) << "the fire character strays from its place";
  EXPECT_TRUE(outOfStep) << "the two characters move together";
  EXPECT_TRUE(glowed) << "the title keeps one colour";
  EXPECT_FALSE(engine.find("Popup") && engine.find("Popup")->activeInScene()) << "the popup came early";
  // 361 frames so far are about 6.02 s; these 90 bring it to about 7.52 s.
  for (int i = 0; i < int(1.5 * 60); ++i) engine.frame(1.0 / 60);
  const ef::SceneObject* popup = engine.find("Popup");
  EXPECT_TRUE(popup && popup->activeInScene()) << "the popup did not come after 7 s";
}

}  // namespace
}  // namespace game
