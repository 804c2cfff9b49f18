#pragma once
// The immediate-mode GUI: inside Component::onGui a component calls window,
// button, label and scroll-view functions every frame; each call handles the
// pointer at once and records what to draw, which the front end draws on top
// of everything (headless runs keep the record for tests).
//
// Coordinates are screen pixels with the origin at the top-left corner and y
// growing downwards. Inside a window they are relative to the window's
// top-left corner, inside a scroll view relative to its scrolled content.
//
//   void onGui() override {
//     Gui& gui = *engine().system<Gui>();
//     place = gui.window(100, place, "", [&](int) {
//       if (gui.button({0, 0, 40, 40}, "X")) shown = false;
//       gui.dragWindow();
//     });
//   }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {

class Engine;

/// How a text is drawn: size and colour, wrapped at its rectangle's width or not.
struct GuiStyle {
  float fontSize = 24;  ///< pixels
  Color color{0.92f, 0.92f, 0.92f, 1};
  bool wordWrap = false;
  bool operator==(const GuiStyle&) const = default;
};

/// Measures texts for layout; the front end gives one that knows the font.
/// Without one, every character is 0.55 of the font size wide and a line 1.2 high.
class GuiMetrics {
 public:
  virtual ~GuiMetrics() = default;
  /// Width of one line of text, pixels.
  virtual float lineWidth(std::string_view line, float fontSize) const;
  /// Height of one line, pixels.
  virtual float lineHeight(float fontSize) const;
};

/// One thing to draw, in screen pixels.
struct GuiCommand {
  enum class Kind { Window, Button, Label };
  Kind kind = Kind::Label;
  Rect rect;  ///< x, y of the top-left corner, width, height (y down)
  Rect clip;  ///< only the part inside is drawn
  std::string text;
  GuiStyle style;
  bool hot = false;  ///< the pointer is over it (buttons) or it is held
};

class Gui : public System {
 public:
  explicit Gui(Engine& engine);

  /// A window: `content` draws its inside (given the id) in window coordinates.
  /// Returns the window's rectangle after dragging (see dragWindow).
  Rect window(int id, Rect rect, std::string title, const std::function<void(int)>& content);
  /// A button; true in the frame in which a press on it is released over it.
  bool button(Rect rect, std::string label);
  /// A text, in `style` (word-wrapped at the rectangle's width when the style says so).
  void label(Rect rect, std::string text, const GuiStyle& style);
  /// The default label style of the current skin.
  const GuiStyle& labelStyle() const { return labelStyle_; }
  /// Begins a scroll view showing `view` (content coordinates) through `position`,
  /// scrolled by `scroll`; dragging inside scrolls it. Returns the new scroll offset.
  Vec2 beginScrollView(Rect position, Vec2 scroll, Rect view);
  void endScrollView();
  /// Makes the whole current window a drag area (call it last inside the window).
  void dragWindow();

  /// The narrowest and widest the text can be laid out (longest word, longest line), pixels.
  Vec2 calcMinMaxWidth(std::string_view text, const GuiStyle& style) const;
  /// The height of the text laid out at `width` (wrapped when the style wraps), pixels.
  float calcHeight(std::string_view text, float width, const GuiStyle& style) const;

  /// The lines a label of `text` shows at `width` in `style` (wrapped when the style wraps).
  std::vector<std::string_view> lines(std::string_view text, float width, const GuiStyle& style) const;

  /// What this frame's GUI pass recorded, in drawing order.
  const std::vector<GuiCommand>& commands() const { return commands_; }
  /// Gives the text measurement of the front end (null: the built-in estimate).
  void setMetrics(std::unique_ptr<GuiMetrics> metrics);
  const GuiMetrics& metrics() const { return *metrics_; }
  /// Counts setMetrics calls: a size measured before the count changed may be stale.
  unsigned metricsGeneration() const { return metricsGeneration_; }

  void beforeGui(Engine& engine) override;
  void gui(Engine& engine) override;

 private:
  struct Frame {  // a window or scroll view being laid out
    Vec2 origin;  // screen position of its coordinate origin
    Rect clip;    // screen rectangle that bounds what it draws
  };
  struct WindowState {
    int id = 0;
    bool dragging = false;
    Vec2 grab;  // pointer offset from the window's corner
    Rect rect;
  };
  struct ScrollState {
    Vec2* scroll = nullptr;
    Vec2 result;
    Rect position;  // screen
    Rect view;
  };

  Rect toScreen(Rect r) const;
  Rect currentClip() const;
  bool pointerIn(Rect screenRect) const;
  int nextControl() { return ++controlCount_; }

  Engine& engine_;
  std::unique_ptr<GuiMetrics> metrics_;
  unsigned metricsGeneration_ = 0;
  GuiStyle labelStyle_;
  std::vector<GuiCommand> commands_;
  std::vector<Frame> frames_;
  std::vector<ScrollState> scrolls_;
  WindowState* window_ = nullptr;
  std::vector<WindowState> windows_;
  int controlCount_ = 0;
  int pressed_ = 0;     // the control a press went down on (0: none)
  int scrollDrag_ = 0;  // the scroll view being dragged
  Vec2 lastPointer_;
};

}  // namespace ef
