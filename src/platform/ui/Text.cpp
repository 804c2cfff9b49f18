/*
 * Stores text that is valid UTF-8 and corrects bad font settings at creation. validUtf8 walks the
 * input, asks sequenceLength about the sequence at the front, and either copies it or puts a
 * replacement mark in its place. setText stores that result and logs how many marks were needed,
 * and onCreate sends the configured text through the same path.
 */
#include "platform/ui/Text.hpp"

#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(Text) {
  c.setting("text", &Text::text, Need::Optional);
  c.setting("fontSize", &Text::fontSize, Need::Optional, SettingRange::positive(1000));
  c.setting("color", &Text::color, Need::Optional);
  c.setting("alignment", &Text::alignment, Need::Optional, SettingRange::between(0, 2));
  c.setting("raycastTarget", &Text::raycastTarget, Need::Optional);
}

namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t sequenceLength(std::string_view s) {
  // The input must not be empty, as byte 0 is read unchecked. The cast keeps bytes from 0x80 up
  // from turning negative where char is signed.
  const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t n;
  char32_t cp;
  char32_t least;
  // The lead byte's high bits give the length and its low bits start the code point; `least` is
  // the smallest value that needs that length.
  if ((b0 & 0xE0) == 0xC0) {
    n = 2;
    cp = b0 & 0x1F;
    least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3;
    cp = b0 & 0x0F;
    least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4;
    cp = b0 & 0x07;
    least = 0x10000;
  } else
    return 0;
  // Checked before the loop, so a sequence cut off at the end is never read past.
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // Well-formed bits can still be invalid: C0 80 decodes to 0, below 0x80, and ED A0 80 to the
  // surrogate 0xD800.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string validUtf8(std::string_view text, std::size_t* replaced) {
  std::string out;
  out.reserve(text.size());
  std::size_t bad = 0;
  while (!text.empty()) {
    const std::size_t n = sequenceLength(text);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++bad;
      // Dropping at least one byte guarantees progress. For 'a', E2, 82, 'b' the result is 'a',
      // one mark, 'b', with bad at 1.
      text.remove_prefix(1);
      // The bytes that continue the broken sequence go with it.
      while (!text.empty() && (static_cast<unsigned char>(text[0]) & 0xC0) == 0x80) text.remove_prefix(1);
      continue;
    }
    out.append(text.substr(0, n));
    text.remove_prefix(n);
  }
  if (replaced) *replaced = bad;
  return out;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

void Text::setText(std::string_view utf8) {
  std::size_t bad = 0;
  // The new string is complete before it is assigned, so utf8 may be a view of the text field
  // itself.
  text = validUtf8(utf8, &bad);
  if (bad > 0)
    Log::warning((onObject_ ? "Text on '" + object().name() + "': " : std::string("Text: ")) + std::to_string(bad) +
                 " invalid UTF-8 sequence(s) replaced by U+FFFD");
}

std::size_t Text::length() const { return utf8Length(text); }

void Text::onCreate() {
  // Set before setText, so that a warning about the configured text can name the object.
  onObject_ = true;
  setText(std::string(text));
  if (!std::isfinite(fontSize) || fontSize <= 0) {
    Log::error("Text on '" + object().name() + "': fontSize " + std::to_string(fontSize) + " must be above 0; using " +
               std::to_string(static_cast<int>(defaultFontSize)));
    fontSize = defaultFontSize;
  }
  // The enum can hold integers other than its three named values, so the number itself is checked.
  const int align = static_cast<int>(alignment);
  if (align < 0 || align > 2) {
    Log::error("Text on '" + object().name() + "': alignment " + std::to_string(align) +
               " is not 0 (left), 1 (centre) or 2 (right); using left");
    alignment = TextAlign::Left;
  }
}

}  // namespace ef
