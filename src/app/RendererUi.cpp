// Renderer's user-interface pass: images, texts, button states, the focus
// ring, the control chip of the top bar and the immediate-mode GUI, drawn on
// the canvas scaled to the window.

#include "app/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/DrawHelpers.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {

// A button's state over its picture: darker while held, lighter under the
// mouse, and a gold outline around it while the keys' focus is on it. A
// label is a child of the button, drawn after it, so it stays clear.
static void drawButtonState(SDL_Renderer* r, const Button& button, bool hovered, bool focused, const SDL_FRect& dst,
                            float scale) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  if (button.isPressed()) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 90);
    SDL_RenderFillRectF(r, &dst);
  } else if (hovered) {
    SDL_SetRenderDrawColor(r, 255, 255, 255, 45);
    SDL_RenderFillRectF(r, &dst);
  }
  if (!focused) return;
  const float width = std::max(2.0f, 7 * scale), gap = std::max(1.0f, 5 * scale);
  SDL_SetRenderDrawColor(r, 255, 214, 90, 255);
  for (float i = 0; i < width; i += 1) {
    const float out = gap + i;
    const SDL_FRect ring{dst.x - out, dst.y - out, dst.w + 2 * out, dst.h + 2 * out};
    SDL_RenderDrawRectF(r, &ring);
  }
}

// A button that takes no input, or a label or picture on one, is drawn
// darker, so a locked level button reads as shut before it is pressed.
static bool onDisabledButton(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const Button* button = t->object().getComponent<Button>(); button && !button->interactable) return true;
  return false;
}

// The colour of something drawn on a disabled button: dimmer and greyer.
static Color disabledLook(Color c) {
  const float grey = (c.r + c.g + c.b) / 3;
  auto mix = [grey](float v) { return (v * 0.35f + grey * 0.65f) * 0.55f; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

void Renderer::drawUi(Engine& engine, int width, int height) {
  UiSystem* ui = engine.system<UiSystem>();
  if (!ui) return;
  const float scale = ui->canvasScale();
  auto toScreen = [&](const Rect& box) {
    const Vec2 topLeft = ui->canvasToScreen({box.x, box.y + box.h});
    return SDL_FRect{topLeft.x, topLeft.y, box.w * scale, box.h * scale};
  };
  const SceneObject* focused = ui->focused();
  const SceneObject* hovered = ui->hovered();
  for (const UiRect* r : ui->elementsInDrawOrder()) {
    const SceneObject& o = r->object();
    if (hud_.hides(o)) {
      // The indicator's chip takes its place in the drawing order, under any popup.
      if (&o == hud_.indicator())
        if (const auto chip = hud_.chip()) drawChip(*ui, *chip);
      continue;
    }
    // Content of a scroll view shows only inside the viewports that enclose it.
    bool clipped = false;
    SDL_Rect clip{0, 0, 1 << 16, 1 << 16};
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
      if (const ScrollView* view = t->object().getComponent<ScrollView>(); view && view->enabled()) {
        const SDL_FRect f = toScreen(view->viewportRect());
        const SDL_Rect v{int(std::floor(f.x)), int(std::floor(f.y)), int(std::ceil(f.w)), int(std::ceil(f.h))};
        SDL_IntersectRect(&clip, &v, &clip);
        clipped = true;
      }
    if (clipped) {
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    const Rect box = r->canvasRect();
    SDL_FRect dst = toScreen(box);
    // An element's animator may move it (a showcase item's shake), canvas pixels;
    // with reduced motion nothing shakes.
    if (const Animator* a = o.getComponent<Animator>(); a && a->enabled() && !reducedMotion_) {
      const Vec2 shake = partOffset(*a, "self");
      dst.x += shake.x * scale;
      dst.y -= shake.y * scale;
    }
    // A picture over the whole canvas (a popup's shade) covers the letterbox's bars too.
    const bool cover = box.x <= 0 && box.y <= 0 && box.x + box.w >= canvasSize.x && box.y + box.h >= canvasSize.y;
    const SDL_FRect whole{0, 0, float(width), float(height)};
    const bool disabled = onDisabledButton(o);
    if (const Image* img = o.getComponent<Image>(); img && img->enabled())
      drawImage(*img, cover ? whole : dst, disabled ? disabledLook(img->color) : img->color);
    if (const Text* txt = o.getComponent<Text>(); txt && txt->enabled())
      drawText(*txt, dst, scale, disabled ? disabledLook(txt->color) : txt->color);
    if (const Button* button = o.getComponent<Button>(); button && button->isActiveAndEnabled())
      drawButtonState(renderer_, *button, &o == hovered, &o == focused, dst, scale);
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void Renderer::drawChip(const UiSystem& ui, const DesktopHud::Chip& chip) {
  const float scale = ui.canvasScale();
  auto toScreen = [&](const Rect& box) {
    const Vec2 topLeft = ui.canvasToScreen({box.x, box.y + box.h});
    return SDL_FRect{topLeft.x, topLeft.y, box.w * scale, box.h * scale};
  };
  // A dark band like the diamond counter's, as wide as the indicator and the
  // hint need, against the right end of the chip's place (canvas units).
  SDL_Texture* hint = textures_.text(chip.hint, std::max(1, int(std::lround(40 * scale))));
  const SDL_Point px = hint ? TextureCache::size(hint) : SDL_Point{0, 0};
  DesktopHud::Chip fitted = chip;
  const float margin = chip.icon.x - chip.box.x, gap = 16;
  const float width = std::min(chip.box.w, margin + chip.icon.w + gap + px.x / scale + 1.5f * margin);
  fitted.box.x += chip.box.w - width;
  fitted.box.w = width;
  fitted.icon.x += chip.box.w - width;
  drawnChip_ = fitted;
  const SDL_FRect box = toScreen(fitted.box), icon = toScreen(fitted.icon);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 89);
  SDL_RenderFillRectF(renderer_, &box);
  drawImage(*chip.indicator, icon, chip.indicator->color);
  if (!hint) return;
  const SDL_FRect at{icon.x + icon.w + gap * scale, box.y + (box.h - px.y) / 2, float(px.x), float(px.y)};
  textures_.tint(hint, {255, 240, 200, 255});
  SDL_RenderCopyF(renderer_, hint, nullptr, &at);
}

void Renderer::drawImage(const Image& img, const SDL_FRect& dst, const Color& color) {
  const SDL_Color tint = sdlColor(color);
  const float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  SDL_FRect part = dst;
  part.w *= fill;
  // A plain white picture is a colour: filled, which the software renderer
  // blends many times faster than a tinted copy.
  if (img.sprite.empty() || img.sprite == "white") {
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &part);
    return;
  }
  if (fill >= 1) {
    const SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), int(std::lround(dst.w)),
                      int(std::lround(dst.h))};
    if (SDL_Texture* tex = textures_.sprite(img.sprite, at.w, at.h)) {
      textures_.tint(tex, tint);
      SDL_RenderCopy(renderer_, tex, nullptr, &at);
    }
    return;
  }
  SDL_Texture* tex = textures_.sprite(img.sprite);
  if (!tex) return;
  const SDL_Point px = TextureCache::size(tex);
  const SDL_Rect src{0, 0, std::max(1, int(px.x * fill)), px.y};
  textures_.tint(tex, tint);
  SDL_RenderCopyF(renderer_, tex, &src, &part);
}

void Renderer::drawText(const Text& txt, const SDL_FRect& dst, float scale, const Color& color) {
  const int pixelSize = std::max(1, int(std::lround(txt.fontSize * scale)));
  const SDL_Color tint = sdlColor(color);
  // Lines are stacked from the top of the rectangle, centred as a block.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = txt.text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(txt.text.substr(start, nl - start));
  lines.push_back(txt.text.substr(start));
  const float lineHeight = pixelSize * 1.15f;
  float y = dst.y + (dst.h - lineHeight * lines.size()) / 2;
  for (const std::string& line : lines) {
    if (SDL_Texture* tex = textures_.text(line, pixelSize)) {
      const SDL_Point px = TextureCache::size(tex);
      float x = dst.x;
      if (txt.alignment == TextAlign::Center) x = dst.x + (dst.w - px.x) / 2;
      if (txt.alignment == TextAlign::Right) x = dst.x + dst.w - px.x;
      // A soft shadow keeps texts readable on bright backgrounds.
      const SDL_FRect shadow{x + 2, y + 2, float(px.x), float(px.y)};
      SDL_SetTextureColorMod(tex, 0, 0, 0);
      SDL_SetTextureAlphaMod(tex, Uint8(tint.a * 0.5f));
      SDL_RenderCopyF(renderer_, tex, nullptr, &shadow);
      const SDL_FRect r{x, y, float(px.x), float(px.y)};
      SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(tex, tint.a);
      SDL_RenderCopyF(renderer_, tex, nullptr, &r);
    }
    y += lineHeight;
  }
}

void Renderer::drawGui(Engine& engine) {
  const Gui* gui = engine.system<Gui>();
  if (!gui) return;
  for (const GuiCommand& c : gui->commands()) {
    const SDL_Rect clip{int(std::floor(c.clip.x)), int(std::floor(c.clip.y)), int(std::ceil(c.clip.w)),
                        int(std::ceil(c.clip.h))};
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
    switch (c.kind) {
      case GuiCommand::Kind::Window:
        SDL_SetRenderDrawColor(renderer_, 18, 16, 30, 225);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawColor(renderer_, 240, 192, 96, 255);
        SDL_RenderDrawRectF(renderer_, &r);
        break;
      case GuiCommand::Kind::Button: {
        const Uint8 shade = c.hot ? 110 : 70;
        SDL_SetRenderDrawColor(renderer_, shade, shade, Uint8(shade + 20), 240);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawColor(renderer_, 230, 230, 240, 255);
        SDL_RenderDrawRectF(renderer_, &r);
        if (SDL_Texture* t = textures_.text(c.text, std::max(1, int(std::min(r.h * 0.6f, c.style.fontSize * 1.5f))))) {
          const SDL_Point px = TextureCache::size(t);
          const SDL_FRect at{r.x + (r.w - px.x) / 2, r.y + (r.h - px.y) / 2, float(px.x), float(px.y)};
          textures_.tint(t, sdlColor(c.style.color));
          SDL_RenderCopyF(renderer_, t, nullptr, &at);
        }
        break;
      }
      case GuiCommand::Kind::Label: {
        const int size = std::max(1, int(std::lround(c.style.fontSize)));
        const float lineHeight = gui->metrics().lineHeight(c.style.fontSize);
        float y = r.y;
        for (std::string_view line : gui->lines(c.text, r.w, c.style)) {
          if (y > c.clip.y + c.clip.h) break;
          if (y + lineHeight >= c.clip.y)
            if (SDL_Texture* t = textures_.text(std::string(line), size)) {
              const SDL_Point px = TextureCache::size(t);
              const SDL_FRect at{r.x, y, float(px.x), float(px.y)};
              textures_.tint(t, sdlColor(c.style.color));
              SDL_RenderCopyF(renderer_, t, nullptr, &at);
            }
          y += lineHeight;
        }
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace ef
