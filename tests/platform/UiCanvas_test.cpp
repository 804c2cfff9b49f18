// The canvas: screen to canvas mapping with letterboxing, element rectangles
// from their world transform, and the element locator of input scripts.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiTestScene.hpp"
#include "app/InputScript.hpp"
#include "platform/ui/Button.hpp"

namespace {

using ef::Rect;
using ef::SceneObject;
using ef::Vec2;
using ef::test::UiScene;

void expectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST(UiCanvas, ScreenAndCanvasMapThroughTheLetterbox) {
  struct Case {
    Vec2 screen;
    Rect canvasOnScreen;  // x, y of the top-left corner, width, height
  };
  const Case cases[] = {
      {{1920, 1080}, {0, 0, 1920, 1080}},   {{1280, 1024}, {0, 152, 1280, 720}},  // taller: bars at the top and bottom
      {{2560, 1080}, {320, 0, 1920, 1080}},                                       // wider: bars at the sides
      {{960, 540}, {0, 0, 960, 540}},       {{3840, 2400}, {0, 120, 3840, 2160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
    UiScene s;
    s.engine.input().setScreenSize(c.screen);
    const Rect r = c.canvasOnScreen;
    const Rect got = s.ui().canvasOnScreen();
    expectNear(got.min(), r.min());
    expectNear(got.max(), r.max());
    EXPECT_NEAR(s.ui().canvasScale(), r.w / 1920, 1e-6);
    // The canvas' bottom-left is the screen's lower-left corner of the canvas area; y flips.
    expectNear(s.ui().canvasToScreen({0, 0}), {r.x, r.y + r.h});
    expectNear(s.ui().canvasToScreen({1920, 1080}), {r.x + r.w, r.y});
    expectNear(s.ui().canvasToScreen({480, 270}), {r.x + r.w / 4, r.y + r.h * 3 / 4});
    expectNear(s.ui().screenToCanvas({r.x + r.w / 4, r.y + r.h * 3 / 4}), {480, 270});
    expectNear(s.ui().screenToCanvas({r.x, r.y}), {0, 1080});
    for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 987}, Vec2{1919, 1}, Vec2{-50, 1200}})
      expectNear(s.ui().screenToCanvas(s.ui().canvasToScreen(p)), p);
  }
}

TEST(UiCanvas, AnUnusableScreenSizeMapsOneToOne) {
  UiScene s;
  s.engine.input().setScreenSize({0, 0});
  expectNear(s.ui().screenToCanvas({100, 80}), {100, 1000});
  expectNear(s.ui().canvasToScreen({100, 1000}), {100, 80});
}

TEST(UiCanvas, PointerOnALetterboxedScreenHitsTheElementUnderIt) {
  UiScene s;
  s.engine.input().setScreenSize({1280, 1024});
  int corner = 0, centre = 0;
  s.element("Corner", {1800, 100}, {200, 100}).addComponent<ef::Button>().addOnClick([&] { ++corner; });
  s.element("Centre", {960, 540}, {200, 100}).addComponent<ef::Button>().addOnClick([&] { ++centre; });
  // Canvas (1800, 100) on this screen: x 1800 * 2/3 = 1200, y 152 + (1080 - 100) * 2/3.
  const Vec2 cornerOnScreen{1200, 152 + 980.0f * 2 / 3};
  s.engine.input().pointerDown(0, cornerOnScreen);
  s.engine.input().pointerUp(0, cornerOnScreen);
  s.frame();
  EXPECT_EQ(corner, 1);
  // In the bar above the canvas nothing is hit, though the same point on a
  // screen of the canvas' size would be inside Centre's column.
  s.engine.input().pointerDown(0, {640, 100});
  s.engine.input().pointerUp(0, {640, 100});
  s.frame();
  EXPECT_EQ(centre, 0);
  EXPECT_FALSE(s.ui().isOverUi({640, 100}));
  EXPECT_TRUE(s.ui().isOverUi({640, 512}));
  s.engine.input().pointerDown(0, {640, 512});
  s.engine.input().pointerUp(0, {640, 512});
  s.frame();
  EXPECT_EQ(centre, 1);
}

TEST(UiCanvas, RectComesFromTheWorldTransform) {
  UiScene s;
  SceneObject& panel = s.element("Panel", {500, 500}, {100, 100});
  panel.transform().setLocalScale({2, 2});
  SceneObject& child = s.element("Child", {0, 0}, {100, 50}, &panel);
  child.transform().setLocalPosition({10, 20});
  const auto& rect = *child.getComponent<ef::UiRect>();
  EXPECT_EQ(rect.canvasRect(), (Rect{420, 490, 200, 100}));
  expectNear(rect.canvasCenter(), {520, 540});
  EXPECT_TRUE(rect.containsCanvasPoint({619, 589}));
  EXPECT_FALSE(rect.containsCanvasPoint({621, 540}));

  // Turned a quarter: the bounds swap width and height; the point test follows the turn.
  panel.transform().setLocalRotation(90);
  const Rect turned = rect.canvasRect();
  expectNear(turned.center(), {460, 520});
  EXPECT_NEAR(turned.w, 100, 1e-3);
  EXPECT_NEAR(turned.h, 200, 1e-3);
  EXPECT_TRUE(rect.containsCanvasPoint({460, 615}));
  EXPECT_FALSE(rect.containsCanvasPoint({550, 520}));
}

TEST(UiCanvas, ScriptsPressTheScreenCentreOfAnActiveElementByName) {
  UiScene s;
  s.engine.input().setScreenSize({1280, 1024});
  int clicks = 0;
  s.element("Play", {960, 270}, {300, 120}).addComponent<ef::Button>().addOnClick([&] { ++clicks; });
  s.element("Gone", {100, 100}, {50, 50}).setActive(false);
  SceneObject& panel = s.element("Panel", {1500, 800}, {400, 400});
  s.element("Inner", {0, 0}, {100, 100}, &panel).transform().setLocalPosition({-100, 50});

  ef::InputScript script;
  auto event = [](ef::ScriptEvent::Kind kind, const char* element) {
    ef::ScriptEvent e;
    e.kind = kind;
    e.element = element;
    return e;
  };
  script.events = {event(ef::ScriptEvent::Kind::PointerDown, "Play"), event(ef::ScriptEvent::Kind::PointerUp, "Play")};
  std::string error;
  ASSERT_TRUE(ef::applyScriptFrame(script, 0, s.engine, error)) << error;
  ASSERT_EQ(s.engine.input().pointerEvents().size(), 2u);
  // Canvas (960, 270): screen x 640, y 152 + 810 * 2/3 = 692.
  expectNear(s.engine.input().pointerEvents()[0].position, {640, 692});
  s.frame();
  EXPECT_EQ(clicks, 1);

  const std::optional<Vec2> inner = s.ui().locate("Inner");
  ASSERT_TRUE(inner);
  expectNear(*inner, s.ui().canvasToScreen({1400, 850}));

  for (const char* missing : {"Gone", "Nobody"}) {
    SCOPED_TRACE(missing);
    ef::InputScript bad;
    bad.events = {event(ef::ScriptEvent::Kind::PointerDown, missing)};
    EXPECT_FALSE(ef::applyScriptFrame(bad, 0, s.engine, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
  }
}

}  // namespace
