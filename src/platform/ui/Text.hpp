#pragma once
// A text on a UI element: UTF-8 text drawn into the element's UiRect in one
// font size and colour, aligned left, centred or right. Invalid UTF-8 is
// replaced (each bad sequence by U+FFFD) and reported, so the front end only
// ever sees valid text.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

/// Horizontal placement of text lines in their rectangle.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class Text : public Component, public UiPointerTarget {
 public:
  /// Font size used when none (or a bad one) is given, canvas pixels.
  static constexpr float defaultFontSize = 36;

  /// The text, UTF-8; lines are separated by '\n' (setting "text"). Change it with setText.
  std::string text;
  /// Height of a line of text, canvas pixels (setting "fontSize", default 36).
  float fontSize = defaultFontSize;
  /// Colour of the letters (setting "color", default white).
  Color color;
  /// Horizontal alignment (setting "alignment": 0 left, 1 centre, 2 right; default left).
  TextAlign alignment = TextAlign::Left;
  /// Catches pointers (setting "raycastTarget", default false).
  bool raycastTarget = false;

  /// Replaces the text; invalid UTF-8 is replaced and logged.
  void setText(std::string_view utf8);
  /// Number of characters (code points) of the text.
  std::size_t length() const;

  void onCreate() override;

  bool catchesPointers() const override { return raycastTarget; }

 private:
  bool onObject_ = false;  // on an object (messages can name it)
};

/// Copies `text` with every invalid UTF-8 sequence (bad or cut-off bytes,
/// overlong forms, surrogates, values past U+10FFFF) replaced by U+FFFD;
/// `replaced`, when given, receives the number of replacements.
std::string validUtf8(std::string_view text, std::size_t* replaced = nullptr);

/// Number of code points in valid UTF-8 text.
std::size_t utf8Length(std::string_view text);

}  // namespace ef
