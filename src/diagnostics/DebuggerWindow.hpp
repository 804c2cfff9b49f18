#pragma once
// The on-screen log window: collects every line of the message log into one
// text and shows it in a draggable, scrollable GUI window. It opens when its
// key goes down or, by default, as soon as a line arrives; its "X" button
// hides it and empties the text.

#include <string>

#include "platform/Component.hpp"
#include "platform/Gui.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/UiRect.hpp"
#include "platform/Vec.hpp"

namespace game {

class DebuggerWindow : public ef::Component {
 public:
  DebuggerWindow() = default;
  DebuggerWindow(const DebuggerWindow& other);
  ~DebuggerWindow() override;

  /// Level setting: the key that opens the window (by name; the Menu key by default).
  ef::Key OpenKey = ef::Key::Menu;
  /// Level setting: open the window whenever a line arrives.
  bool AutoShow = true;
  /// The window is drawn.
  bool ShowWindow = false;
  /// Measures and draws the text.
  ef::GuiStyle TextStyle{22, {0.9f, 0.95f, 0.9f, 1}, false};

  /// The message-log callback: adds the line and a line feed.
  void HandleLog(const std::string& logString, const std::string& stackTrace, ef::LogType type);
  /// The window's content.
  void DrawWindow(int id);

  void onCreate() override;
  void onDestroy() override;
  void update() override;
  void onGui() override;

  /// The collected text (for tests).
  const std::string& text() const { return Log; }
  const ef::Rect& position() const { return Position; }
  const ef::Rect& closeButton() const { return CloseButton; }
  const ef::Rect& scrollView() const { return ScrollView; }
  const ef::Rect& rectView() const { return RectView; }

 private:
  std::string Log;
  ef::Rect Position, CloseButton, ScrollView, RectView;   // GUI coordinates: pixels, y down
  ef::Vec2 ScrollPos;
  int subscription_ = 0;
};

}  // namespace game
