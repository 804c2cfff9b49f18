#pragma once
// The on-screen log window: collects every line of the message log and shows
// the lines in a draggable, scrollable GUI window. It opens when its key goes
// down or, by default, as soon as a line arrives; its "X" button hides it and
// empties the text.
//
// The text is capped: the window keeps the newest maxLines lines and at most
// maxBytes bytes of them (a line feed counts as one byte); past either limit
// the oldest lines go first. A line longer than maxLineBytes is cut there and
// ends in "...". Each line is measured once, when the first GUI pass after its
// arrival sees it (again only when the text style or the GUI's text measurement
// changes), and a GUI pass hands only the lines inside the scroll view to the
// label, so drawing the window costs the same at 10 lines as at 100,000 logged.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

class DebuggerWindow : public ef::Component {
 public:
  /// The most lines kept.
  static constexpr std::size_t maxLines = 2000;
  /// The most bytes kept, one line feed per line included (256 KiB).
  static constexpr std::size_t maxBytes = 256 * 1024;
  /// The longest line kept whole, bytes; a longer one is cut (at a character boundary).
  static constexpr std::size_t maxLineBytes = 4096;

  DebuggerWindow() = default;
  DebuggerWindow(const DebuggerWindow& other);
  ~DebuggerWindow() override;

  /// Level setting: the key that opens the window (by name; the Menu key by default).
  ef::Key OpenKey = ef::Key::Menu;
  /// Level setting: open the window whenever a line arrives.
  bool AutoShow = true;
  /// The window is drawn.
  bool ShowWindow = false;
  /// Level setting: measures and draws the text (font size in pixels, colour, wrapping).
  ef::GuiStyle TextStyle{22, {230 / 255.0f, 242 / 255.0f, 230 / 255.0f, 1}, false};

  /// The message-log callback: adds the text's lines (split at line feeds), then
  /// drops the oldest lines past the cap.
  void HandleLog(const std::string& logString, const std::string& stackTrace, ef::LogType type);
  /// The window's content.
  void DrawWindow(int id);

  void onCreate() override;
  void onDestroy() override;
  void update() override;
  void onGui() override;

  /// The collected text, each line followed by a line feed (built on each call; for tests).
  std::string text() const;
  /// Lines kept, and their bytes with one line feed each.
  std::size_t lineCount() const { return lines_.size(); }
  std::size_t byteCount() const { return bytes_; }
  const ef::Rect& position() const { return Position; }
  const ef::Rect& closeButton() const { return CloseButton; }
  const ef::Rect& scrollView() const { return ScrollView; }
  const ef::Rect& rectView() const { return RectView; }
  ef::Vec2 scrollPosition() const { return ScrollPos; }

 private:
  void addLine(std::string_view line);
  void dropOldest();
  void measureNewLines(const ef::Gui& gui);
  std::string visibleText(float lineHeight, std::size_t& first, std::size_t& end) const;

  std::deque<std::string> lines_;  // the collected text, oldest first, without line feeds
  std::size_t bytes_ = 0;
  std::size_t unmeasured_ = 0;  // the newest lines whose width has not widened RectView yet
  std::size_t dropped_ = 0;     // lines dropped since the last GUI pass
  ef::GuiStyle measuredStyle_;  // the style and measurement the widths were taken in
  unsigned measuredGeneration_ = 0;
  bool measuredOnce_ = false;
  ef::Rect Position, CloseButton, ScrollView, RectView;  // GUI coordinates: pixels, y down
  ef::Vec2 ScrollPos;
  int subscription_ = 0;
};

}  // namespace game
