// The revive offer of level "1" follows the rewarded video: with a video
// loaded its button asks to watch it; when no video can be had the button is
// greyed out, cannot be pressed and says so, and declining still works.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.hpp"
#include "app/AdSession.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Offer {
  std::string label, status;
  bool interactable;
  float tint;  // the button picture's red channel
};

// Walks the fire character into the water of level "1" with the given
// advertisements and reads the revive offer once it is up.
Offer offerWith(const std::string& ads) {
  ef::GameSession::resetClassWide();
  ef::Engine engine;
  ef::AdSession session(engine, ads, {}, 1);
  EXPECT_TRUE(ef::prepareEngine(engine));
  EXPECT_TRUE(ef::startFirstScene(engine, "1"));
  for (int f = 0; f < 100; ++f) engine.frame(kFrame);  // the video loads in 1 s
  InputManager::fire = true;
  engine.input().pressKey(ef::Key::Right);
  InputManager* im = InputManager::IM.get();
  for (int f = 0; f < 600 && im && !im->popHS->activeInScene(); ++f) engine.frame(kFrame);
  engine.input().releaseKey(ef::Key::Right);
  engine.frame(kFrame);
  EXPECT_TRUE(im && im->popHS->activeInScene()) << "no revive offer";
  Offer o{};
  if (ef::SceneObject* label = engine.find("HsYesLabel")) o.label = label->getComponent<ef::Text>()->text;
  if (ef::SceneObject* status = engine.find("HsStatus")) o.status = status->getComponent<ef::Text>()->text;
  if (ef::SceneObject* yes = engine.find("HsYes")) {
    o.interactable = yes->getComponent<ef::Button>()->interactable;
    o.tint = yes->getComponent<ef::Image>()->color.r;
  }
  return o;
}

TEST(RewardedScript, TheReviveOfferSaysWhetherAVideoCanBeWatched) {
  const Offer fill = offerWith("fill");
  EXPECT_EQ(fill.label, "Watch video");
  EXPECT_EQ(fill.status, "A video is ready.");
  EXPECT_TRUE(fill.interactable);
  EXPECT_EQ(fill.tint, 1.0f);

  const Offer none = offerWith("nofill");
  EXPECT_EQ(none.label, "No video");
  EXPECT_EQ(none.status, "No video to watch right now.");
  EXPECT_FALSE(none.interactable);
  EXPECT_LT(none.tint, 0.5f) << "greyed out";
}

}  // namespace
}  // namespace game
