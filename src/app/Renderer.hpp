#pragma once
// Draws a frame of the engine with SDL: the world through the main camera
// (background, sprites, lines, pools with moving surfaces), then the
// user-interface canvas scaled to the screen with letterboxing. The world view
// fits the camera's 16:9 rectangle into any window shape (see Camera). With a
// MotionSmoothing, moving bodies and the camera are drawn between their last
// two physics states.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/AdOverlay.hpp"
#include "app/DesktopHud.hpp"
#include "app/MechanismLinks.hpp"
#include "app/TextureCache.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Collider;
class Engine;
class Image;
class Line;
class MotionSmoothing;
class SceneObject;
class Sprite;
class Text;
class UiSystem;
struct Look;
struct PoolLook;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the engine's scene onto the whole output (`width` × `height` pixels).
  void draw(Engine& engine, int width, int height);

  TextureCache& textures() { return textures_; }

  /// Draws moving bodies smoothed by `smoothing` (null: where physics left them).
  /// The smoothing must outlive its use here.
  void setSmoothing(const MotionSmoothing* smoothing) { smoothing_ = smoothing; }
  /// World position (x, y) at which the object is drawn in the next frame.
  Vec2 drawnPosition(const SceneObject& object) const;

  /// The heads-up display: which controls the player uses decides whether the
  /// on-screen buttons are drawn (refreshed at every draw).
  DesktopHud& hud() { return hud_; }
  const DesktopHud& hud() const { return hud_; }
  /// The HUD chip as last drawn (its box and icon fitted to the hint), if it was.
  const std::optional<DesktopHud::Chip>& drawnChip() const { return drawnChip_; }

 private:
  struct View {
    Vec2 eye;  // camera position, world units
    float pixelsPerUnit;
    Vec2 centre;  // screen centre, pixels
  };
  SDL_FPoint toScreen(const View& v, Vec2 world) const;
  /// True when the world box from `lo` to `hi`, grown by `margin` pixels, lies outside the output.
  bool outOfView(const View& v, Vec2 lo, Vec2 hi, float margin) const;
  Vec2 smoothingOffset(const SceneObject& object) const;
  void drawBackground(const View& v, int width, int height);
  SDL_Texture* litColumn(SDL_Texture* wall, int offset, int height);
  SDL_Texture* lightBands(int width, int band);
  /// Lays the theme's ground tile of `look` over the box; false when the theme has none.
  bool drawGround(const Look& look, Vec2 centre, Vec2 size, SDL_Color tint, const View& v);
  void drawWorld(Engine& engine, const View& v);
  /// What a sprite drawn with the picture `name` (its own, or its animator's) looks like.
  struct SpriteLook {
    std::string name;     ///< the name it was found for
    std::string picture;  ///< the picture drawn (see pictureFor)
    const Look* look = nullptr;
    std::string knob;  ///< a lever's knob picture
  };
  /// The look of `s` drawn as `name`, found in the table of looks the first
  /// time and again only when the name changes.
  const SpriteLook& spriteLook(const Sprite& s, const std::string& name);
  void drawSprite(const Sprite& s, const View& v);
  void drawTiled(const Look& look, const std::string& picture, Vec2 centre, Vec2 size, SDL_Color tint, const View& v);
  void drawPolygon(const Collider& col, SDL_Color tint, Vec2 shift, const View& v);
  void drawPool(const PoolLook& look, Vec2 centre, Vec2 size, const View& v);
  /// The pool kind's own pattern over its body (waves, flame tongues, bubbles).
  void drawPoolPattern(const PoolLook& look, Vec2 centre, Vec2 size, const View& v);
  void drawLine(const Line& l, const View& v);
  /// Chevrons along a warm beam, crosses along a cold one.
  void drawBeamMarks(const std::vector<Vec2>& points, Color colour, const View& v);
  /// A picture's box in the world: its centre where it is drawn and half its size.
  struct Box {
    Vec2 centre, half;
    float top() const { return centre.y + half.y; }
    float bottom() const { return centre.y - half.y; }
  };
  Box boxOf(const SceneObject& object) const;
  /// The scene's links of cause and effect, made again when its objects change.
  const std::vector<MechanismLink>& links(const Engine& engine);
  /// Behind the world: a cable from each cause to what it moves, a weight's chain over its pulleys.
  void drawLinkCables(const Engine& engine, const View& v);
  void drawWeightRig(const Box& weight, const Box& chain, float top, const View& v);
  /// Over the world: each link's mark on its causes and effects.
  void drawLinkMarks(const Engine& engine, const View& v);
  void drawMark(int style, SDL_FPoint at, float radius);
  /// A beam receiver's lens lights up in the colour of a beam that ends on it
  /// (`r`: where its picture lies on screen).
  void drawReceiverLight(const SceneObject& receiver, const SDL_FRect& r);
  /// What a gate's lamp shows (see gateOpen): its shut place is looked up once
  /// per structure of the scene.
  std::optional<bool> gateLamp(const SceneObject& gate);
  void drawUi(Engine& engine, int width, int height);
  /// Draws `img` in `dst` tinted with `color` (the image's own, or a disabled look).
  void drawImage(const Image& img, const SDL_FRect& dst, const Color& color);
  void drawChip(const UiSystem& ui, const DesktopHud::Chip& chip);
  void drawText(const Text& txt, const SDL_FRect& dst, float scale, const Color& color);
  void drawGui(Engine& engine);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  AdOverlay ads_;
  const MotionSmoothing* smoothing_ = nullptr;
  DesktopHud hud_;
  std::optional<DesktopHud::Chip> drawnChip_;
  double time_ = 0;             // scaled game time of the frame, for moving surfaces
  bool reducedMotion_ = false;  // the player's setting: no shaking, flickering or rippling
  std::string theme_;           // the level's theme, its art under data/art/THEME/
  int width_ = 0, height_ = 0;  // the output of the frame, pixels
  // The backdrop's column with the theme's light, for columnWall_ at columnOffset_.
  SDL_Texture* column_ = nullptr;
  SDL_Texture* columnWall_ = nullptr;
  std::string columnTheme_;
  int columnOffset_ = 0;
  std::vector<MechanismLink> links_;  // of linksEngine_ at its structure version linksVersion_
  const Engine* linksEngine_ = nullptr;
  std::uint64_t linksVersion_ = 0;
  std::vector<const SceneObject*> diamonds_;  // of the scene at linksVersion_
  std::vector<const Line*> beams_;            // the lines of the scene's lamps, then
  // Each gate drawn since then and where it shuts (null: nothing drives it).
  std::vector<std::pair<const SceneObject*, const SceneObject*>> gateShut_;
  // Each sprite's look, of looksEngine_ at its structure version looksVersion_.
  std::unordered_map<const Sprite*, SpriteLook> looks_;
  const Engine* looksEngine_ = nullptr;
  std::uint64_t looksVersion_ = 0;
  std::vector<const SceneObject*> gates_;  // the scene's gates, at linksVersion_
  SDL_Texture* light_ = nullptr;           // the theme's light, for lightTheme_
  std::string lightTheme_;
};

}  // namespace ef
