#include "diagnostics/DebuggerWindow.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

namespace {

constexpr std::string_view kCutMark = "...";

// The first `limit` bytes of `line` or fewer, ending at a character boundary of UTF-8.
std::string_view headOf(std::string_view line, std::size_t limit) {
  if (line.size() <= limit) return line;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut);
}

}  // namespace

DebuggerWindow::DebuggerWindow(const DebuggerWindow& other)
    : ef::Component(other),
      OpenKey(other.OpenKey),
      AutoShow(other.AutoShow),
      ShowWindow(other.ShowWindow),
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
  std::string_view rest = logString;
  for (;;) {
    const std::size_t feed = rest.find('\n');
    addLine(rest.substr(0, feed));
    if (feed == std::string_view::npos) break;
    rest.remove_prefix(feed + 1);
  }
  dropOldest();
  if (AutoShow) ShowWindow = true;
}

void DebuggerWindow::addLine(std::string_view line) {
  std::string added;
  if (line.size() > maxLineBytes) {
    added = headOf(line, maxLineBytes - kCutMark.size());
    added += kCutMark;
  } else {
    added = line;
  }
  bytes_ += added.size() + 1;
  lines_.push_back(std::move(added));
  ++unmeasured_;
}

void DebuggerWindow::dropOldest() {
  while (lines_.size() > maxLines || bytes_ > maxBytes) {
    bytes_ -= lines_.front().size() + 1;
    lines_.pop_front();
    ++dropped_;
  }
  unmeasured_ = std::min(unmeasured_, lines_.size());
}

std::string DebuggerWindow::text() const {
  std::string all;
  all.reserve(bytes_);
  for (const std::string& l : lines_) {
    all += l;
    all += '\n';
  }
  return all;
}

void DebuggerWindow::update() {
  if (engine().input().keyDown(OpenKey)) ShowWindow = true;
}

void DebuggerWindow::measureNewLines(const ef::Gui& gui) {
  // A new text style or a new text measurement measures every kept line again.
  if (!measuredOnce_ || !(measuredStyle_ == TextStyle) || measuredGeneration_ != gui.metricsGeneration()) {
    measuredStyle_ = TextStyle;
    measuredGeneration_ = gui.metricsGeneration();
    measuredOnce_ = true;
    unmeasured_ = lines_.size();
  }
  const ef::GuiMetrics& metrics = gui.metrics();
  for (std::size_t i = lines_.size() - unmeasured_; i < lines_.size(); ++i)
    RectView.w = std::max(RectView.w, metrics.lineWidth(lines_[i], TextStyle.fontSize));
  unmeasured_ = 0;
}

void DebuggerWindow::onGui() {
  ef::Gui* gui = engine().system<ef::Gui>();
  if (!gui) return;
  // The text's widest line widens the content area; lines that fit never wrap,
  // so the text is one line height per line, and one more for the empty line
  // after the last line feed.
  measureNewLines(*gui);
  const float lineHeight = gui->metrics().lineHeight(TextStyle.fontSize);
  const float height = static_cast<float>(lines_.size() + 1) * lineHeight;
  if (height >= RectView.h) RectView.h = height;
  // Lines dropped from the top move the rest up: scroll with them, so the lines
  // being read stay in view.
  if (dropped_ > 0) {
    ScrollPos.y = std::max(0.0f, ScrollPos.y - static_cast<float>(dropped_) * lineHeight);
    dropped_ = 0;
  }
  if (ShowWindow) Position = gui->window(100, Position, "", [this](int id) { DrawWindow(id); });
}

std::string DebuggerWindow::visibleText(float lineHeight, std::size_t& first, std::size_t& end) const {
  const auto lineAt = [&](float y) {
    const double index = lineHeight > 0 ? std::floor(double(y) / lineHeight) : 0.0;
    return static_cast<std::size_t>(std::clamp(index, 0.0, double(lines_.size())));
  };
  first = lineAt(ScrollPos.y);
  end = std::min(lines_.size(), lineAt(ScrollPos.y + ScrollView.h) + 1);
  std::string shown;
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) shown += '\n';
    shown += lines_[i];
  }
  return shown;
}

void DebuggerWindow::DrawWindow(int) {
  ef::Gui& gui = *engine().system<ef::Gui>();
  if (gui.button(CloseButton, "X")) {
    ShowWindow = false;
    lines_.clear();
    bytes_ = 0;
    unmeasured_ = 0;
    dropped_ = 0;
  }
  ScrollPos = gui.beginScrollView(ScrollView, ScrollPos, RectView);
  // Only the lines inside the visible area go to the label, placed where they
  // stand in the whole text.
  const float lineHeight = gui.metrics().lineHeight(TextStyle.fontSize);
  std::size_t first = 0, end = 0;
  std::string shown = visibleText(lineHeight, first, end);
  gui.label({RectView.x, RectView.y + static_cast<float>(first) * lineHeight, RectView.w,
             static_cast<float>(end - first) * lineHeight},
            std::move(shown), TextStyle);
  gui.endScrollView();
  gui.dragWindow();
}

EF_REGISTER_COMPONENT(DebuggerWindow) {
  c.setting("OpenKey", &DebuggerWindow::OpenKey, ef::Need::Optional);
  c.setting("AutoShow", &DebuggerWindow::AutoShow, ef::Need::Optional);
  c.setting("ShowWindow", &DebuggerWindow::ShowWindow, ef::Need::Optional);
  c.setting("TextStyle", &DebuggerWindow::TextStyle, ef::Need::Optional);
}

}  // namespace game
