/*
 * Measures text with the cached font at the size rounded to whole pixels and never below 1, and
 * falls back on the base class's measure when there is no font.
 */
#include "app/FontMetrics.hpp"

#include <cmath>
#include <string>

namespace ef {

float FontMetrics::lineWidth(std::string_view line, float fontSize) const {
  TTF_Font* font = textures_.font(std::max(1, int(std::lround(fontSize))));
  int w = 0, h = 0;
  // An empty line, or text that SDL_ttf fails to size, also takes the base class's width.
  if (!font || line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0)
    return GuiMetrics::lineWidth(line, fontSize);
  return float(w);
}

float FontMetrics::lineHeight(float fontSize) const {
  TTF_Font* font = textures_.font(std::max(1, int(std::lround(fontSize))));
  return font ? float(TTF_FontLineSkip(font)) : GuiMetrics::lineHeight(fontSize);
}

}  // namespace ef
