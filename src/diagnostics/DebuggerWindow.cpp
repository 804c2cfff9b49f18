#include "diagnostics/DebuggerWindow.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"

namespace game {

DebuggerWindow::DebuggerWindow(const DebuggerWindow& other)
    : ef::Component(other), OpenKey(other.OpenKey), AutoShow(other.AutoShow), ShowWindow(other.ShowWindow),
      TextStyle(other.TextStyle) {}

DebuggerWindow::~DebuggerWindow() {
  if (subscription_) ef::Log::unsubscribe(subscription_);
}

void DebuggerWindow::onCreate() {
  subscription_ = ef::Log::subscribe(
      [this](const std::string& text, const std::string& trace, ef::LogType type) { HandleLog(text, trace, type); });
  // The screen size in whole pixels, halved in whole numbers: the window starts
  // with its corner at the middle of the screen.
  const ef::Vec2 screen = engine().input().screenSize();
  const int sw = static_cast<int>(screen.x), sh = static_cast<int>(screen.y);
  Position = {static_cast<float>(sw / 2), static_cast<float>(sh / 2), static_cast<float>(sw - 10),
              static_cast<float>(sh / 2)};
  CloseButton = {0, 0, Position.w / 10, Position.h / 10};
  ScrollView = {0, Position.h / 10, Position.w, Position.h * 0.9f};
  RectView = {0, 0, ScrollView.w, ScrollView.h};
  ScrollPos = {0, 0};
}

void DebuggerWindow::onDestroy() {
  if (subscription_) ef::Log::unsubscribe(subscription_);
  subscription_ = 0;
}

void DebuggerWindow::HandleLog(const std::string& logString, const std::string&, ef::LogType) {
  Log += logString;
  Log += '\n';
  if (AutoShow) ShowWindow = true;
}

void DebuggerWindow::update() {
  if (engine().input().keyDown(OpenKey)) ShowWindow = true;
}

void DebuggerWindow::onGui() {
  ef::Gui* gui = engine().system<ef::Gui>();
  if (!gui) return;
  const float widest = gui->calcMinMaxWidth(Log, TextStyle).y;
  const float height = gui->calcHeight(Log, widest, gui->labelStyle());
  if (widest > RectView.w) RectView.w = widest;
  if (height >= RectView.h) RectView.h = height;
  if (ShowWindow) Position = gui->window(100, Position, "", [this](int id) { DrawWindow(id); });
}

void DebuggerWindow::DrawWindow(int) {
  ef::Gui& gui = *engine().system<ef::Gui>();
  if (gui.button(CloseButton, "X")) {
    ShowWindow = false;
    Log.clear();
  }
  ScrollPos = gui.beginScrollView(ScrollView, ScrollPos, RectView);
  gui.label(RectView, Log, TextStyle);
  gui.endScrollView();
  gui.dragWindow();
}

EF_REGISTER_COMPONENT(DebuggerWindow) {
  c.setting("OpenKey", &DebuggerWindow::OpenKey, ef::Need::Optional);
  c.setting("AutoShow", &DebuggerWindow::AutoShow, ef::Need::Optional);
  c.setting("ShowWindow", &DebuggerWindow::ShowWindow, ef::Need::Optional);
}

}  // namespace game
