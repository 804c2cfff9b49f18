#pragma once
// Text measurement of the immediate-mode GUI with the font the front end draws
// with (DejaVu Sans through SDL_ttf).

#include "app/TextureCache.hpp"
#include "platform/ui/Gui.hpp"

namespace ef {

class FontMetrics : public GuiMetrics {
 public:
  /// Measures with the fonts of `textures`, which must outlive this object.
  explicit FontMetrics(TextureCache& textures) : textures_(textures) {}
  float lineWidth(std::string_view line, float fontSize) const override;
  float lineHeight(float fontSize) const override;

 private:
  TextureCache& textures_;
};

}  // namespace ef
