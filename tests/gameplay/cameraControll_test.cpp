#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/InputManager.hpp"
#include "gameplay/cameraControll.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {
namespace {

// The screen is 1920 x 1080 pixels and the camera's half height is 5 world
// units, so one world unit is 108 pixels; the screen centre is under the camera.
constexpr float pxPerUnit = 108;
const ef::Vec2 centre{960, 540};
// Where the on-screen control of the tests lies, canvas pixels (y up).
const ef::Vec2 controlAt{200, 200};

// A camera at (0, 0, -10) with cameraControll, the two characters and one
// on-screen control. Frames of 0.02 s run exactly one physics step each.
struct CameraTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject& fire = character("fire", "Player", {0, 0});
  ef::SceneObject& ice = character("ice", "PlayerIce", {0, 0});
  ef::SceneObject& camObject = engine.createObject("Main Camera");
  cameraControll* cc = nullptr;

  void SetUp() override {
    InputManager::fire = false;
    camObject.setTag("MainCamera");
    camObject.transform().setPosition({0, 0, -10});
    camObject.addComponent<ef::Camera>();
    cc = &camObject.addComponent<cameraControll>();
    cc->smoothing = 2;
    cc->lowX = cc->lowY = -100;
    cc->highX = cc->highY = 100;
  }
  void TearDown() override { InputManager::fire = false; }

  ef::SceneObject& character(const char* name, const char* tag, ef::Vec2 at) {
    ef::SceneObject& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    return o;
  }
  // An interactable button centred at controlAt, on `layer`.
  ef::SceneObject& control(int layer = ef::Layers::UI) {
    ef::SceneObject& o = engine.createObject("control");
    o.setLayer(layer);
    o.transform().setPosition(controlAt);
    o.addComponent<ef::UiRect>().size = {160, 160};
    o.addComponent<ef::Button>();
    return o;
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
  // The screen point of the control's centre.
  ef::Vec2 onControl() { return engine.system<ef::UiSystem>()->canvasToScreen(controlAt); }
  ef::Vec3 camPos() const { return camObject.transform().position(); }
};

void expectNear(ef::Vec3 got, ef::Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

TEST_F(CameraTest, LevelStartAimsAtTheCharacterInControlWithoutMovingTheCamera) {
  for (bool fireHasControl : {false, true}) {
    ef::Engine e;
    InputManager::fire = fireHasControl;
    ef::SceneObject& f = e.createObject("fire");
    f.setTag("Player");
    f.transform().setPosition({3, 1});
    ef::SceneObject& w = e.createObject("ice");
    w.setTag("PlayerIce");
    w.transform().setPosition({-4, -1.5f});
    ef::SceneObject& c = e.createObject("cam");
    c.transform().setPosition({0.5f, 0.5f, -10});
    c.addComponent<ef::Camera>();
    auto& ctl = c.addComponent<cameraControll>();
    ctl.lowX = -100;
    ctl.highX = 100;
    ctl.camDis = 3;
    e.frame(0.01);  // start only: no physics step yet
    expectNear(ctl.targetCamPos, fireHasControl ? ef::Vec3{3, 1, -10} : ef::Vec3{-4, -1.5f, -10});
    expectNear(c.transform().position(), {0.5f, 0.5f, -10});
    EXPECT_EQ(ctl.camDis, 10);
    EXPECT_EQ(ctl.Pfire.get(), &f);
    EXPECT_EQ(ctl.Pwater.get(), &w);
    EXPECT_EQ(ctl.cam.get(), c.getComponent<ef::Camera>());
  }
}

// Holding an on-screen control frames the characters: their midpoint while they
// are less than 16 apart in x and less than 5 in y, else the one in control.
TEST_F(CameraTest, HoldingAControlFramesByTheCharactersDistance) {
  struct Case {
    ef::Vec2 fireAt, iceAt;
    bool fireHasControl;
    ef::Vec2 want;
  };
  const Case cases[] = {
      {{0, 0}, {15.9f, 4.9f}, false, {7.95f, 2.45f}},
      {{15.9f, 4.9f}, {0, 0}, true, {7.95f, 2.45f}},
      {{0, 0}, {16, 0}, false, {16, 0}},
      {{0, 0}, {16, 0}, true, {0, 0}},
      {{0, 0}, {-16, 1}, true, {0, 0}},
      {{2, 0}, {2, 5}, false, {2, 5}},
      {{2, 0}, {2, -5}, true, {2, 0}},
  };
  control();
  frame();
  engine.input().pointerDown(0, onControl());
  for (const Case& k : cases) {
    fire.transform().setPosition(k.fireAt);
    ice.transform().setPosition(k.iceAt);
    InputManager::fire = k.fireHasControl;
    frame();
    ASSERT_TRUE(cc->selBtn);
    expectNear(cc->targetCamPos, {k.want.x, k.want.y, camPos().z});
  }
}

TEST_F(CameraTest, SwappingControlWhileHoldingMovesToTheOtherCharacter) {
  control();
  fire.transform().setPosition({-10, 0});
  ice.transform().setPosition({10, 1});
  frame();
  engine.input().pointerDown(0, onControl());
  frame();
  expectNear(cc->targetCamPos, {10, 1, -10});
  InputManager::fire = true;
  frame();
  expectNear(cc->targetCamPos, {-10, 0, -10});
  frame(600);
  expectNear(camPos(), {-10, 0, -10}, 1e-3f);
}

TEST_F(CameraTest, ReleasingTheControlKeepsTheLastTarget) {
  control();
  ice.transform().setPosition({4, 1});
  frame();
  engine.input().pointerDown(0, onControl());
  frame();
  expectNear(cc->targetCamPos, {2, 0.5f, -10});
  engine.input().pointerUp(0, onControl());
  frame();
  ice.transform().setPosition({6, -3});  // goes on falling
  fire.transform().setPosition({5, -3});
  frame(600);
  expectNear(cc->targetCamPos, {2, 0.5f, -10});
  expectNear(camPos(), {2, 0.5f, -10}, 1e-3f);
}

TEST_F(CameraTest, KeyboardOnlyNeverMovesTheTarget) {
  control();
  ice.transform().setPosition({3, 1});
  frame();
  const ef::Vec3 start = cc->targetCamPos;
  expectNear(start, {3, 1, -10});
  engine.input().pressKey(ef::Key::Right);
  for (int i = 0; i < 300; ++i) {
    ice.transform().setPosition({3 + i * 0.05f, 1});
    fire.transform().setPosition({-i * 0.05f, 0});
    frame();
  }
  EXPECT_EQ(cc->targetCamPos, start);
  expectNear(camPos(), start, 1e-3f);
}

// A selected element that is not on the UI layer does not frame: the held
// pointer drags, and a pointer that does not move drags nothing.
TEST_F(CameraTest, SelectedElementOffTheUiLayerDrags) {
  control(ef::Layers::Default);
  ice.transform().setPosition({4, 1});
  camObject.transform().setPosition({4, 1, -10});  // already on the target: no drag from easing
  frame();
  engine.input().pointerDown(0, onControl());
  frame(5);
  ASSERT_TRUE(cc->selBtn);
  expectNear(cc->targetCamPos, {4, 1, -10});
  EXPECT_NEAR(cc->dir.x, 0, 1e-4f);
  EXPECT_NEAR(cc->dir.y, 0, 1e-4f);
}

// The finger goes down mid-screen and moves one unit right and half a unit up:
// the camera moves left and down until the world point under the finger is
// again the one where it went down, swinging past that position on the way.
TEST_F(CameraTest, DragMovesTheCameraOppositeToTheFingerAndSettles) {
  frame();
  engine.input().pointerDown(0, centre);
  frame();
  expectNear(cc->mouse1, {0, 0, 0});
  EXPECT_FALSE(cc->selBtn);
  engine.input().pointerMove(0, {centre.x + pxPerUnit, centre.y - pxPerUnit / 2});
  frame();
  EXPECT_NEAR(cc->dir.x, 1, 1e-4f);
  EXPECT_NEAR(cc->dir.y, 0.5f, 1e-4f);
  expectNear(cc->targetCamPos, {-1, -0.5f, -10});
  EXPECT_LT(camPos().x, 0);
  EXPECT_LT(camPos().y, 0);
  float lowest = 0;
  for (int i = 0; i < 1000; ++i) {
    frame();
    lowest = std::min(lowest, camPos().x);
  }
  EXPECT_LT(lowest, -1.05f);  // overshoots
  expectNear(camPos(), {-1, -0.5f, -10}, 1e-3f);
  expectNear(cc->mouse1, {0, 0, 0});  // not renewed during the drag
}

TEST_F(CameraTest, TargetStaysInsideTheBounds) {
  struct Case {
    float lowX, highX, lowY, highY;
    ef::Vec2 iceAt;
    ef::Vec2 want;
  };
  const Case cases[] = {
      {-10, 10, -2, 2, {50, 0}, {10, 0}},
      {-10, 10, -2, 2, {-50, 0}, {-10, 0}},
      {-10, 10, -2, 2, {0, 7}, {0, 2}},
      {-10, 10, -2, 2, {0, -7}, {0, -2}},
      {-10, 10, -2, 2, {3, 1}, {3, 1}},
      {5, 1, 3, -1, {0, 0}, {1, -1}},  // a low bound above its high bound: the high one wins
      {5, 1, 3, -1, {10, 10}, {1, -1}},
      {0, 0, -2, 2, {30, 0}, {0, 0}},
  };
  for (const Case& k : cases) {
    ef::Engine e;
    ef::SceneObject& w = e.createObject("ice");
    w.setTag("PlayerIce");
    w.transform().setPosition(k.iceAt);
    ef::SceneObject& c = e.createObject("cam");
    c.transform().setPosition({0, 0, -10});
    c.addComponent<ef::Camera>();
    auto& ctl = c.addComponent<cameraControll>();
    ctl.lowX = k.lowX;
    ctl.highX = k.highX;
    ctl.lowY = k.lowY;
    ctl.highY = k.highY;
    e.frame(0.02);
    expectNear(ctl.targetCamPos, {k.want.x, k.want.y, -10});
  }
}

TEST_F(CameraTest, YBoundsStartAtMinusTwoAndTwo) {
  EXPECT_EQ(cameraControll().lowY, -2);
  EXPECT_EQ(cameraControll().highY, 2);
}

TEST_F(CameraTest, ZeroWidthBoundsKeepTheCameraAtZeroThroughADrag) {
  cc->lowX = cc->highX = 0;
  ice.transform().setPosition({12, 0});
  frame();
  engine.input().pointerDown(0, centre);
  frame();
  engine.input().pointerMove(0, {centre.x - 3 * pxPerUnit, centre.y});
  for (int i = 0; i < 200; ++i) {
    frame();
    ASSERT_EQ(camPos().x, 0);
  }
}

TEST_F(CameraTest, SmoothingMovesTowardsTwoByThreeHundredthsPer60HzFrame) {
  struct Case {
    float start;
    int frames;
    float want;
  };
  const Case cases[] = {
      {0, 1, 0.03f}, {0, 10, 0.3f}, {0, 66, 1.98f}, {0, 67, 2}, {0, 200, 2},
      {1.99f, 1, 2}, {2, 5, 2},     {3, 10, 2.7f},  {3, 40, 2},
  };
  for (const Case& k : cases) {
    cc->smoothing = k.start;
    for (int i = 0; i < k.frames; ++i) engine.frame(1.0 / 60);
    EXPECT_NEAR(cc->smoothing, k.want, 1e-4f) << "from " << k.start << " after " << k.frames;
  }
  // Frames without a physics step count too, by their length: 0.03 s of frames is 1.8 frames of 1/60 s.
  cc->smoothing = 1;
  engine.frame(0.02);
  engine.frame(0.005);
  engine.frame(0.005);
  EXPECT_NEAR(cc->smoothing, 1 + 0.03f * 1.8f, 1e-4f);
}

// 1.8 per second of frames at every display rate, also while the game clock stands still.
TEST_F(CameraTest, SmoothingMovesByTheSameAmountPerSecondAtEveryFrameRate) {
  for (const int hz : {30, 60, 120, 144, 240}) {
    for (const float timeScale : {1.0f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << hz << " Hz, time scale " << timeScale);
      engine.time().setTimeScale(timeScale);
      cc->smoothing = 0;
      for (int i = 0; i < hz / 2; ++i) engine.frame(1.0 / hz);  // half a second
      EXPECT_NEAR(cc->smoothing, 0.9f, 1e-3f);
      for (int i = 0; i < hz; ++i) engine.frame(1.0 / hz);
      EXPECT_EQ(cc->smoothing, 2);
    }
  }
  engine.time().setTimeScale(1);
}

// Each physics step moves the camera by smoothing x 0.02 of the way to the
// target, the share limited to 0..1.
TEST_F(CameraTest, EasingTakesSmoothingTimesTheStepLimitedToOne) {
  struct Case {
    float smoothing;
    float wantX;
  };
  const Case cases[] = {{0, 0}, {2, 0.4f}, {10, 2}, {100, 10}, {-5, 0}};
  for (const Case& k : cases) {
    ef::Engine e;
    ef::SceneObject& w = e.createObject("ice");
    w.setTag("PlayerIce");
    w.transform().setPosition({10, 0});
    ef::SceneObject& c = e.createObject("cam");
    c.transform().setPosition({0, 0, -10});
    c.addComponent<ef::Camera>();
    auto& ctl = c.addComponent<cameraControll>();
    ctl.lowX = -100;
    ctl.highX = 100;
    ctl.smoothing = k.smoothing;
    e.frame(0.02);
    expectNear(c.transform().position(), {k.wantX, 0, -10});
  }
}

// At 60 Hz one frame in six runs no physics step. A drag that starts in such
// a frame starts where the pointer went down, not where the drag before it
// did: held still there, it leaves the camera where it is.
TEST_F(CameraTest, ADragStartingInAFrameWithoutAPhysicsStepStartsWhereThePointerWentDown) {
  frame();
  engine.input().pointerDown(0, centre);
  frame();
  expectNear(cc->mouse1, {0, 0, 0});
  engine.input().pointerUp(0, centre);
  frame();
  const ef::Vec3 camAt = camPos();
  engine.input().pointerDown(0, {centre.x + 2 * pxPerUnit, centre.y});
  engine.frame(0.01);  // no physics step
  expectNear(cc->mouse1, {2, 0, 0});
  for (int i = 0; i < 30; ++i) engine.frame(0.01);  // the pointer held still: a step every other frame
  expectNear(cc->mouse1, {2, 0, 0});
  expectNear(cc->targetCamPos, camAt);
  expectNear(camPos(), camAt);
}

TEST_F(CameraTest, LevelWithoutCharactersOrCameraDoesNotCrash) {
  ef::Engine e;
  ef::SceneObject& c = e.createObject("cam");
  c.transform().setPosition({1, 1, -10});
  auto& ctl = c.addComponent<cameraControll>();
  ctl.lowX = -100;
  ctl.highX = 100;
  e.input().pointerDown(0, centre);
  for (int i = 0; i < 10; ++i) e.frame(0.02);
  EXPECT_FALSE(ctl.cam);
  expectNear(c.transform().position(), {1, 1, -10});
}

}  // namespace
}  // namespace game
