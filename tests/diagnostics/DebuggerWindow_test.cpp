/*
 * Drives a log window through a real engine: lines go in through the log, pointer and key events
 * through the input, and the results are read back from the window's accessors and from the GUI
 * commands of the latest frame. The fixture's make() has to run first in a test, since the other
 * helpers use the window it creates. Log lines reach the window's text as soon as they are
 * written, while input, drawing and measuring need a frame, so tests step frames between an action
 * and the check on it. The expected layouts and line numbers are worked out by hand from the
 * screen size and the caps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagnostics/DebuggerWindow.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Gui.hpp"

namespace game {
namespace {

// The checks are non-fatal, so one failing side still lets the others report.
void expectRect(const ef::Rect& r, ef::Rect expected) {
  EXPECT_FLOAT_EQ(r.x, expected.x);
  EXPECT_FLOAT_EQ(r.y, expected.y);
  EXPECT_FLOAT_EQ(r.w, expected.w);
  EXPECT_FLOAT_EQ(r.h, expected.h);
}

// The engine owns the window through its object; the pointer here only refers to it and is stale
// once that object is destroyed, until make() runs again.
struct DebuggerWindowTest : ::testing::Test {
  ef::Engine engine;
  DebuggerWindow* window = nullptr;
  void make(ef::Vec2 screen, bool autoShow = true) {
    // The size has to be set before the window is created, because later changes do not move it.
    engine.input().setScreenSize(screen);
    auto& o = engine.createObject("log");
    // The object stays inactive while the component is added, so AutoShow already has its value
    // when the object becomes active.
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
  const ef::Gui& gui() const { return *engine.system<ef::Gui>(); }
  // The label of the window's text in this frame's GUI record.
  const ef::GuiCommand* textLabel() const {
    for (const ef::GuiCommand& c : gui().commands())
      if (c.kind == ef::GuiCommand::Kind::Label) return &c;
    return nullptr;
  }
  // The first line the window's label shows.
  std::string firstShown() const {
    const ef::GuiCommand* label = textLabel();
    if (!label) return "(no label)";
    // Copied into a string, so a caller can keep the result across later frames and compare it.
    return std::string(gui().lines(label->text, 0, window->TextStyle).front());
  }
  // Drags the scroll view's content up by `pixels` (shows later lines).
  void scrollDown(float pixels) {
    // In drags of at most 200 pixels, within the visible part of the view.
    const ef::Rect p = window->position(), v = window->scrollView();
    while (pixels > 0) {
      // A scroll of 500 becomes drags of 200, 200 and 100.
      const float step = std::min(pixels, 200.0f);
      // The view's rectangle is relative to the window, so the window's own position is added.
      // Starting 250 below the view's top, the longest drag ends 50 below it, still inside the
      // view.
      const ef::Vec2 at{p.x + 40, p.y + v.y + 250};
      engine.input().pointerDown(0, at);
      // Press, move and release each get a frame of their own, so the GUI meets them as separate
      // steps of one drag.
      frame();
      engine.input().pointerMove(0, {at.x, at.y - step});
      frame();
      engine.input().pointerUp(0, {at.x, at.y - step});
      frame();
      pixels -= step;
    }
  }
};

std::string numbered(int i) { return "line " + std::to_string(i); }

TEST_F(DebuggerWindowTest, StartsAtTheMiddleOfAPortraitScreen) {
  make({1080, 1920});
  // Half of 1080 by 1920 gives the corner at 540, 960. The width is the screen's less 10, the
  // height half the screen's. The close button takes a tenth of each side, 107 by 96, and the
  // scroll view gets the remaining 960 - 96 = 864.
  expectRect(window->position(), {540, 960, 1070, 960});
  expectRect(window->closeButton(), {0, 0, 107, 96});
  expectRect(window->scrollView(), {0, 96, 1070, 864});
  expectRect(window->rectView(), {0, 0, 1070, 864});
}

TEST_F(DebuggerWindowTest, HalvesTheScreenInWholePixels) {
  make({1081, 1920});
  // Half of 1081 is 540.5, and the fraction is dropped. The width comes from the full screen
  // width, 1081 - 10, and so keeps its odd pixel.
  EXPECT_FLOAT_EQ(window->position().x, 540);
  EXPECT_FLOAT_EQ(window->position().w, 1071);
}

TEST_F(DebuggerWindowTest, TheFirstLineAfterCreationOpensIt) {
  // Written before the window exists, so it must neither open the window nor turn up in its text.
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
  // The line is collected even though the window stays hidden; the key only reveals it.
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
  engine.input().pointerDown(0, {545, 965});  // on "X" at the window's corner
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
  // An empty message arrives after the long line was measured; the content width may not fall
  // back.
  window->HandleLog("", "", ef::LogType::Log);
  frame();
  EXPECT_GE(window->rectView().w, grown);
}

TEST_F(DebuggerWindowTest, TheScreenIsReadOnlyAtCreation) {
  make({1080, 1920});
  ef::Log::write("shown");
  frame();
  engine.input().setScreenSize({640, 480});
  frame();
  expectRect(window->position(), {540, 960, 1070, 960});
  expectRect(window->scrollView(), {0, 96, 1070, 864});
}

TEST_F(DebuggerWindowTest, PastTheLineCapTheOldestLinesGoFirst) {
  make({1280, 720});
  const int written = int(DebuggerWindow::maxLines) + 25;
  for (int i = 0; i < written; ++i) ef::Log::write(numbered(i));
  ef::Log::write("two\nlines");  // one message, two lines: the two oldest go
  EXPECT_EQ(window->lineCount(), DebuggerWindow::maxLines);
  const std::string text = window->text();
  EXPECT_EQ(text.substr(0, numbered(27).size() + 1), numbered(27) + "\n");
  EXPECT_EQ(text.substr(text.size() - 10), "two\nlines\n");
  EXPECT_EQ(window->byteCount(), text.size());
}

TEST_F(DebuggerWindowTest, PastTheByteCapTheOldestLinesGoFirst) {
  make({1280, 720});
  const std::string block(999, 'b');  // 1,000 bytes with its line feed
  // One block more than fits is written. Dropping "oldest" frees just 7 bytes, which is not
  // enough, so the first block goes as well and exactly this many remain.
  const std::size_t fit = DebuggerWindow::maxBytes / 1000;
  ef::Log::write("oldest");
  for (std::size_t i = 0; i < fit + 1; ++i) ef::Log::write(block);
  EXPECT_LE(window->byteCount(), DebuggerWindow::maxBytes);
  EXPECT_EQ(window->lineCount(), fit) << "\"oldest\" went to make room";
  EXPECT_EQ(window->text().find("oldest"), std::string::npos);
  ef::Log::write("newest");
  EXPECT_LE(window->byteCount(), DebuggerWindow::maxBytes);
  EXPECT_EQ(window->text().substr(window->text().size() - 7), "newest\n");
}

TEST_F(DebuggerWindowTest, AnOverlongLineIsCutAtACharacterBoundary) {
  make({1280, 720});
  std::string wide;
  while (wide.size() < 3 * DebuggerWindow::maxLineBytes) wide += "\xc3\xa9";  // e-acute, two bytes
  ef::Log::write("x" + wide);  // odd length: a cut by bytes alone would split a character
  const std::string kept = window->text();
  ASSERT_LE(kept.size(), DebuggerWindow::maxLineBytes + 1);
  EXPECT_GT(kept.size(), DebuggerWindow::maxLineBytes - 8);
  EXPECT_EQ(kept.substr(kept.size() - 4), "...\n");
  // Drops the "x" in front and the four bytes of "...\n" at the end, leaving only two-byte
  // characters, whose total must be even.
  const std::string head = kept.substr(1, kept.size() - 5);
  EXPECT_EQ(head.size() % 2, 0u) << "the cut splits a character";
  EXPECT_EQ(head, wide.substr(0, head.size()));
}

// The content area follows the text as the whole text measures in TextStyle,
// however the lines arrived, and whatever the skin's label style.
TEST_F(DebuggerWindowTest, TheContentAreaIsMeasuredInTheTextStyle) {
  const struct {
    float fontSize;
    bool wordWrap;
    int lines;
  } cases[] = {{10, false, 3}, {60, false, 40}, {60, true, 40}, {33, true, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.fontSize << " wrap " << c.wordWrap << " lines " << c.lines);
    if (window) {
      // The previous case's window is removed and a frame run before make() puts a new one in its
      // place.
      engine.destroy(window->object());
      frame();
    }
    make({1280, 720});
    window->TextStyle.fontSize = c.fontSize;
    window->TextStyle.wordWrap = c.wordWrap;
    for (int i = 0; i < c.lines; ++i) {
      // Lengths run from 1 to 181 in steps of 30, and two lines in three get a second word, which
      // gives wrapping a place to break.
      ef::Log::write(std::string(std::size_t(i % 7) * 30 + 1, 'm') + (i % 3 ? " word" : ""));
      if (i % 5 == 0) frame();  // measured a few lines at a time
    }
    frame();
    const std::string text = window->text();
    const float widest = gui().calcMinMaxWidth(text, window->TextStyle).y;
    // The height is taken at the widest line's width, the same width the content area is expected
    // to have.
    const float height = gui().calcHeight(text, widest, window->TextStyle);
    EXPECT_FLOAT_EQ(window->rectView().w, std::max(widest, window->scrollView().w));
    EXPECT_FLOAT_EQ(window->rectView().h, std::max(height, window->scrollView().h));
  }
}

TEST_F(DebuggerWindowTest, ALargerTextStyleMeasuresTheKeptLinesAgain) {
  make({1280, 720});
  for (int i = 0; i < 100; ++i) ef::Log::write(std::string(60, 'w'));
  frame();
  const float before = window->rectView().w;
  // No line is written after this, so the change of style alone has to trigger the new
  // measurement.
  window->TextStyle.fontSize *= 2;
  frame();
  EXPECT_FLOAT_EQ(window->rectView().w, gui().calcMinMaxWidth(window->text(), window->TextStyle).y);
  EXPECT_GT(window->rectView().w, before);
}

TEST_F(DebuggerWindowTest, OnlyTheLinesInViewAreDrawnWhereTheyStand) {
  make({1280, 720});
  for (int i = 0; i < 5000; ++i) ef::Log::write(numbered(i));  // the newest 2,000 are kept
  frame();
  const float lineHeight = gui().metrics().lineHeight(window->TextStyle.fontSize);
  // The whole lines that fit, plus one for a line cut off at the lower edge.
  const std::size_t inView = std::size_t(window->scrollView().h / lineHeight) + 1;
  const ef::GuiCommand* label = textLabel();
  ASSERT_NE(label, nullptr);
  std::vector<std::string_view> lines = gui().lines(label->text, label->rect.w, label->style);
  ASSERT_GE(lines.size(), inView - 1);
  EXPECT_LE(lines.size(), inView);
  EXPECT_EQ(lines.front(), numbered(3000));

  scrollDown(500);
  const float scrolled = window->scrollPosition().y;
  ASSERT_GT(scrolled, 400);
  label = textLabel();
  ASSERT_NE(label, nullptr);
  lines = gui().lines(label->text, label->rect.w, label->style);
  const int first = int(scrolled / lineHeight);
  EXPECT_EQ(lines.front(), numbered(3000 + first));
  // Once scrolled, a line can be cut at the top as well as at the bottom, hence one more.
  EXPECT_LE(lines.size(), inView + 1);
  // Drawn where the line stands in the whole text: screen y of line `first`.
  const ef::Rect p = window->position(), v = window->scrollView();
  EXPECT_NEAR(label->rect.y, p.y + v.y - scrolled + float(first) * lineHeight, 0.01);
}

TEST_F(DebuggerWindowTest, LinesInViewStayInViewWhenOldLinesGo) {
  make({1280, 720});
  // Fills the cap exactly, so each line written later pushes out one old line.
  for (int i = 0; i < int(DebuggerWindow::maxLines); ++i) ef::Log::write(numbered(i));
  frame();
  scrollDown(600);
  const std::string before = firstShown();
  ASSERT_NE(before, numbered(0));
  for (int i = 0; i < 10; ++i) ef::Log::write("more");
  frame();
  // Ten lines vanished above the view, so the scroll position has to move back by their height to
  // keep the same line on top.
  EXPECT_EQ(firstShown(), before);
}

TEST_F(DebuggerWindowTest, TheCloseButtonEmptiesACappedTextToo) {
  make({1080, 1920});
  for (int i = 0; i < 3000; ++i) ef::Log::write(numbered(i));
  frame();
  engine.input().pointerDown(0, {545, 965});
  frame();
  engine.input().pointerUp(0, {545, 965});
  frame();
  EXPECT_EQ(window->lineCount(), 0u);
  EXPECT_EQ(window->byteCount(), 0u);
  const float kept = window->rectView().h;
  ef::Log::write("after");
  frame();
  EXPECT_EQ(window->text(), "after\n");
  EXPECT_FLOAT_EQ(window->rectView().h, kept) << "the content area never shrinks";
  // The new line must lead the drawn label, so no offset from the 3,000 earlier lines may survive
  // the emptying.
  EXPECT_EQ(textLabel()->text.find("after"), 0u);
}

}  // namespace
}  // namespace game
