#include <gtest/gtest.h>

#include "diagnostics/DebuggerWindow.hpp"
#include "platform/Engine.hpp"
#include "platform/Gui.hpp"
#include "platform/Log.hpp"

namespace game {
namespace {

void expectRect(const ef::Rect& r, ef::Rect expected) {
  EXPECT_FLOAT_EQ(r.x, expected.x);
  EXPECT_FLOAT_EQ(r.y, expected.y);
  EXPECT_FLOAT_EQ(r.w, expected.w);
  EXPECT_FLOAT_EQ(r.h, expected.h);
}

struct DebuggerWindowTest : ::testing::Test {
  ef::Engine engine;
  DebuggerWindow* window = nullptr;
  void make(ef::Vec2 screen, bool autoShow = true) {
    engine.input().setScreenSize(screen);
    auto& o = engine.createObject("log");
    o.setActive(false);
    window = &o.addComponent<DebuggerWindow>();
    window->AutoShow = autoShow;
    o.setActive(true);
  }
  void frame() { engine.frame(1.0 / 60); }
  bool windowDrawn() const {
    for (const ef::GuiCommand& c : engine.system<ef::Gui>()->commands())
      if (c.kind == ef::GuiCommand::Kind::Window) return true;
    return false;
  }
};

TEST_F(DebuggerWindowTest, StartsAtTheMiddleOfAPortraitScreen) {
  make({1080, 1920});
  expectRect(window->position(), {540, 960, 1070, 960});
  expectRect(window->closeButton(), {0, 0, 107, 96});
  expectRect(window->scrollView(), {0, 96, 1070, 864});
  expectRect(window->rectView(), {0, 0, 1070, 864});
}

TEST_F(DebuggerWindowTest, HalvesTheScreenInWholePixels) {
  make({1081, 1920});
  EXPECT_FLOAT_EQ(window->position().x, 540);
  EXPECT_FLOAT_EQ(window->position().w, 1071);
}

TEST_F(DebuggerWindowTest, TheFirstLineAfterCreationOpensIt) {
  ef::Log::write("before");
  make({1280, 720});
  frame();
  EXPECT_FALSE(window->ShowWindow);
  ef::Log::write("two\nlines");
  EXPECT_TRUE(window->ShowWindow);
  EXPECT_EQ(window->text(), "two\nlines\n");
  frame();
  EXPECT_TRUE(windowDrawn());
}

TEST_F(DebuggerWindowTest, WithoutAutoShowLinesWaitForTheKey) {
  make({1280, 720}, false);
  ef::Log::write("quiet");
  EXPECT_FALSE(window->ShowWindow);
  engine.input().pressKey(ef::Key::Menu);
  frame();
  EXPECT_TRUE(window->ShowWindow);
  EXPECT_EQ(window->text(), "quiet\n");
}

TEST_F(DebuggerWindowTest, TheCloseButtonHidesAndEmpties) {
  make({1080, 1920});
  ef::Log::write("first");
  frame();
  engine.input().pointerDown(0, {545, 965});   // on "X" at the window's corner
  frame();
  engine.input().pointerUp(0, {545, 965});
  frame();
  EXPECT_FALSE(window->ShowWindow);
  EXPECT_EQ(window->text(), "");
  ef::Log::write("second");
  EXPECT_TRUE(window->ShowWindow);
  EXPECT_EQ(window->text(), "second\n");
}

TEST_F(DebuggerWindowTest, DraggingMovesTheWindowAndTheViewOnlyGrows) {
  make({1280, 720});
  ef::Log::write(std::string(400, 'w'));
  frame();
  const float grown = window->rectView().w;
  EXPECT_GT(grown, window->scrollView().w);
  // A press on the title area (below the button's height is the scroll view,
  // which takes drags itself): press next to the button.
  const ef::Rect p = window->position();
  engine.input().pointerDown(0, {p.x + window->closeButton().w + 20, p.y + 10});
  frame();
  engine.input().pointerMove(0, {p.x - 300, p.y - 200});
  frame();
  EXPECT_LT(window->position().x, p.x);
  engine.input().pointerUp(0, {p.x - 300, p.y - 200});
  frame();
  window->HandleLog("", "", ef::LogType::Log);
  frame();
  EXPECT_GE(window->rectView().w, grown);
}

}  // namespace
}  // namespace game
