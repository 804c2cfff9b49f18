/*
 * Handles pointer input and records draw commands in the same calls, so commands come out in call
 * order. beforeGui resets the per-frame state, and window and beginScrollView then push a frame
 * whose origin and clip apply to the calls nested inside. Controls are numbered by call order, and
 * the number that took a press is kept in pressed_ across frames, so the same controls must be
 * issued in the same order from press to release.
 */
#include "platform/ui/Gui.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"

namespace ef {
namespace {

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not overlap give size 0 rather than a negative one: spans 0 to 10 and 20 to
  // 30 give x 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Lines of `text` as laid out at `width` (no wrapping when width <= 0).
std::vector<std::string_view> layOut(std::string_view text, float width, float fontSize, const GuiMetrics& m) {
  // The views point into the caller's text, which must outlive them. With room for five
  // characters, "aa bb cc" gives "aa bb" and "cc".
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (width > 0) {
      // Greedy wrapping at spaces; a word longer than the width stands alone.
      while (m.lineWidth(line, fontSize) > width) {
        std::size_t cut = line.size();
        while (cut > 0) {
          // Steps back one space at a time until the part before it fits. A space at index 0 ends
          // the search with cut 0, which leaves the rest of the line whole.
          cut = line.rfind(' ', cut - 1);
          if (cut == std::string_view::npos) {
            cut = 0;
            break;
          }
          if (m.lineWidth(line.substr(0, cut), fontSize) <= width) break;
        }
        if (cut == 0) break;
        lines.push_back(line.substr(0, cut));
        // The extra 1 drops the space at the break, so the next line does not start with it.
        line.remove_prefix(cut + 1);
      }
    }
    // Runs for empty lines too, so even an empty text yields one line.
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

float GuiMetrics::lineWidth(std::string_view line, float fontSize) const {
  std::size_t chars = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once. Two
  // characters at size 24 measure 26.4 pixels.
  for (char c : line)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return static_cast<float>(chars) * fontSize * 0.55f;
}

float GuiMetrics::lineHeight(float fontSize) const { return fontSize * 1.2f; }

Gui::Gui(Engine& engine) : engine_(engine), metrics_(std::make_unique<GuiMetrics>()) {}

void Gui::setMetrics(std::unique_ptr<GuiMetrics> metrics) {
  // Null falls back to the estimate, so metrics_ can be dereferenced everywhere without a check.
  metrics_ = metrics ? std::move(metrics) : std::make_unique<GuiMetrics>();
  ++metricsGeneration_;
}

void Gui::beforeGui(Engine& engine) {
  const Input& in = engine.input();
  commands_.clear();
  scrolls_.clear();
  const Vec2 screen = in.screenSize();
  // The base frame covers the whole screen and gives toScreen and currentClip something to read
  // outside windows.
  frames_.assign(1, Frame{{0, 0}, {0, 0, screen.x, screen.y}});
  controlCount_ = 0;
  window_ = nullptr;
  // The press is kept through the frame of the release, because button() still compares pressed_
  // with its id there.
  if (!in.pointerHeld() && !in.pointerWentUp()) {
    pressed_ = 0;
    scrollDrag_ = 0;
  }
  // Without this, the first drag step would be measured from where the pointer was before the
  // press.
  if (in.pointerWentDown()) lastPointer_ = in.pointerPosition();
}

Rect Gui::toScreen(Rect r) const {
  const Vec2 o = frames_.back().origin;
  return {r.x + o.x, r.y + o.y, r.w, r.h};
}

Rect Gui::currentClip() const { return frames_.back().clip; }

bool Gui::pointerIn(Rect s) const {
  const Vec2 p = engine_.input().pointerPosition();
  const Rect c = intersect(s, currentClip());
  return p.x >= c.x && p.x <= c.x + c.w && p.y >= c.y && p.y <= c.y + c.h;
}

Rect Gui::window(int id, Rect rect, std::string title, const std::function<void(int)>& content) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [id](const WindowState& w) { return w.id == id; });
  if (it == windows_.end()) {
    WindowState fresh;
    fresh.id = id;
    windows_.push_back(fresh);
    it = windows_.end() - 1;
  }
  const std::size_t index = std::size_t(it - windows_.begin());
  const Input& in = engine_.input();
  WindowState& w = windows_[index];
  // The caller's rectangle counts except while dragging, so the caller must store the returned one
  // or the window jumps back on release.
  w.rect = rect;
  if (w.dragging) {
    if (in.pointerHeld()) {
      const Vec2 p = in.pointerPosition();
      // With a grab offset of 30, a pointer at x 200 puts the window at x 170.
      w.rect.x = p.x - w.grab.x;
      w.rect.y = p.y - w.grab.y;
    } else {
      w.dragging = false;
    }
  }
  const Rect screenRect = toScreen(w.rect);
  commands_.push_back({GuiCommand::Kind::Window, screenRect, currentClip(), std::move(title), labelStyle_, w.dragging});
  frames_.push_back({{screenRect.x, screenRect.y}, intersect(currentClip(), screenRect)});
  WindowState* outer = window_;
  window_ = &windows_[index];
  content(id);
  window_ = outer;
  frames_.pop_back();
  return windows_[index].rect;
}

void Gui::dragWindow() {
  if (!window_) return;
  const Input& in = engine_.input();
  // Only a press that no control inside the window took starts a drag.
  const Rect screenRect = frames_.back().clip;
  if (in.pointerWentDown() && pressed_ == 0 && pointerIn(screenRect)) {
    window_->dragging = true;
    const Vec2 p = in.pointerPosition();
    window_->grab = {p.x - window_->rect.x, p.y - window_->rect.y};
    // Control numbers start at 1, so -1 matches none, yet being non-zero it keeps later controls
    // from taking this press.
    pressed_ = -1;
  }
}

bool Gui::button(Rect rect, std::string label) {
  const int id = nextControl();
  const Input& in = engine_.input();
  const Rect s = toScreen(rect);
  const bool over = pointerIn(s);
  // The first control called under the pointer takes the press; later ones find pressed_ set.
  if (in.pointerWentDown() && over && pressed_ == 0) pressed_ = id;
  const bool clicked = in.pointerWentUp() && pressed_ == id && over;
  commands_.push_back(
      {GuiCommand::Kind::Button, s, currentClip(), std::move(label), labelStyle_, over || pressed_ == id});
  return clicked;
}

void Gui::label(Rect rect, std::string text, const GuiStyle& style) {
  commands_.push_back({GuiCommand::Kind::Label, toScreen(rect), currentClip(), std::move(text), style, false});
}

Vec2 Gui::beginScrollView(Rect position, Vec2 scroll, Rect view) {
  const int id = nextControl();
  const Input& in = engine_.input();
  const Rect s = toScreen(position);
  if (in.pointerWentDown() && pressed_ == 0 && pointerIn(s)) {
    pressed_ = id;
    scrollDrag_ = id;
  }
  if (scrollDrag_ == id && in.pointerHeld()) {
    const Vec2 p = in.pointerPosition();
    scroll -= p - lastPointer_;  // the content follows the finger
  }
  // Content 500 high in a view 200 high scrolls from 0 to 300; content that fits stays at 0.
  const float maxX = std::max(0.0f, view.w - position.w), maxY = std::max(0.0f, view.h - position.h);
  scroll = {std::clamp(scroll.x, 0.0f, maxX), std::clamp(scroll.y, 0.0f, maxY)};
  // Places the content point view + scroll at the top-left corner of the visible area: with that
  // corner at y 100, view.y 0 and scroll 30, the origin is y 70.
  frames_.push_back({{s.x - scroll.x - view.x, s.y - scroll.y - view.y}, intersect(currentClip(), s)});
  return scroll;
}

std::vector<std::string_view> Gui::lines(std::string_view text, float width, const GuiStyle& style) const {
  return layOut(text, style.wordWrap ? width : 0, style.fontSize, *metrics_);
}

void Gui::gui(Engine& engine) { lastPointer_ = engine.input().pointerPosition(); }

void Gui::endScrollView() {
  // The base frame is never popped, even by a call without a matching begin.
  if (frames_.size() > 1) frames_.pop_back();
}

Vec2 Gui::calcMinMaxWidth(std::string_view text, const GuiStyle& style) const {
  float widest = 0, longestWord = 0;
  // Width 0 turns wrapping off, so only newlines split the text. For "ab cde" at size 24 the
  // estimate gives 39.6 for the longest word and 79.2 for the line.
  for (std::string_view line : layOut(text, 0, style.fontSize, *metrics_)) {
    widest = std::max(widest, metrics_->lineWidth(line, style.fontSize));
    std::size_t start = 0;
    while (start <= line.size()) {
      // Without a further space, npos is cut to the line's length; start then passes the end and
      // the loop stops.
      const std::size_t sp = std::min(line.find(' ', start), line.size());
      longestWord = std::max(longestWord, metrics_->lineWidth(line.substr(start, sp - start), style.fontSize));
      start = sp + 1;
    }
  }
  return {longestWord, widest};
}

float Gui::calcHeight(std::string_view text, float width, const GuiStyle& style) const {
  const auto lines = layOut(text, style.wordWrap ? width : 0, style.fontSize, *metrics_);
  return static_cast<float>(lines.size()) * metrics_->lineHeight(style.fontSize);
}

EF_REGISTER_SYSTEM(Gui, 40);

}  // namespace ef
