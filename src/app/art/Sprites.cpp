/*
 * Paints sprites from simple shapes and gradients. paintSprite looks a name up in a constant table
 * and runs the painter found there, which lays shapes on a canvas of fixed size and hands its
 * pixels to finish. Each call blends over what is already there, so the order of calls in a
 * painter is the layering of the picture, back to front. Coordinates are pixels from the top left
 * corner with y pointing down. No painter keeps state or draws true random numbers, so a name
 * gives the same picture each time.
 */
#include "app/art/Sprites.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "app/art/Canvas.hpp"

namespace ef::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Picture finish(const Canvas& c) { return {c.width(), c.height(), c.argb()}; }

// Draws a pair of eyes, each centre `spread` pixels to one side of `centre`; `size` is half an
// eye's height. With a spread of 13 around x = 48 the eyes sit at x = 35 and 61.
void eyes(Canvas& c, Vec2 centre, float spread, float size, Rgba white, Rgba pupil) {
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 e{centre.x + side * spread, centre.y};
    c.fill(ellipse(e, {size * 0.8f, size}), solid(white));
    // The offset is not multiplied by side, so both pupils shift right and the face looks to the
    // right.
    c.fill(circle({e.x + size * 0.25f, e.y + size * 0.15f}, size * 0.45f), solid(pupil));
    c.fill(circle({e.x + size * 0.05f, e.y - size * 0.3f}, size * 0.18f), solid(hex(0xffffff)));
  }
}

Picture fireBody() {
  Canvas c(64, 72);
  const auto shape = roundedBox({32, 38}, {22, 30}, 18);
  c.fill(shape, vertical(hex(0xff7a1a), hex(0xb8200f), 8, 70));
  c.fill(ellipse({32, 46}, {11, 16}), solid(hex(0xffc14d, 0.55f)));
  c.outline(shape, 3, hex(0x5a0c06));
  return finish(c);
}

Picture fireHead() {
  Canvas c(96, 112);
  // A flame: a round base under three tongues, the middle one tallest.
  const std::vector<Vec2> flame{{14, 76}, {12, 56}, {22, 36}, {26, 50}, {34, 22}, {42, 38}, {50, 4},   {58, 34},
                                {66, 20}, {70, 46}, {76, 32}, {84, 56}, {82, 78}, {72, 98}, {48, 108}, {24, 98}};
  const auto shape = polygon(flame);
  // The glow goes down first, so that the body and its outline cover the glow's inner edge.
  c.glow(shape, 10, hex(0xff9a2a, 0.6f));
  // The gradient is centred low in the flame, and its radius of 70 is the distance up to the
  // tallest tip at y = 4, so the outer colour is reached there.
  c.fill(shape, radial(hex(0xfff1a0), hex(0xe8361a), {48, 74}, 70));
  c.outline(shape, 3, hex(0x7a1506));
  eyes(c, {48, 72}, 13, 9, hex(0xffffff), hex(0x2a0a04));
  c.fill(segment({40, 90}, {56, 90}, 2.2f), solid(hex(0x5a1004)));
  return finish(c);
}

Picture iceHead() {
  Canvas c(96, 112);
  const std::vector<Vec2> crystal{{48, 4}, {80, 30}, {88, 70}, {70, 104}, {26, 104}, {8, 70}, {16, 30}};
  const auto shape = polygon(crystal);
  c.glow(shape, 8, hex(0x7fe3ff, 0.5f));
  c.fill(shape, vertical(hex(0xe6fbff), hex(0x2b8fd6), 4, 104));
  c.fill(polygon({{48, 4}, {60, 40}, {48, 60}, {36, 40}}), solid(hex(0xffffff, 0.45f)));
  // This facet shares the crystal's right edge from {80, 30} to {88, 70}. The outline comes after
  // it and hides the seam.
  c.fill(polygon({{80, 30}, {88, 70}, {66, 58}}), solid(hex(0x1a5f9e, 0.35f)));
  c.outline(shape, 3, hex(0x0d3a66));
  eyes(c, {48, 72}, 14, 9, hex(0xffffff), hex(0x06223f));
  c.fill(segment({40, 91}, {56, 91}, 2.2f), solid(hex(0x06223f)));
  return finish(c);
}

Picture iceBody() {
  Canvas c(64, 72);
  const auto shape = roundedBox({32, 38}, {22, 30}, 14);
  c.fill(shape, vertical(hex(0x9fe8ff), hex(0x1f6fb8), 8, 70));
  c.fill(ellipse({32, 46}, {10, 15}), solid(hex(0xffffff, 0.4f)));
  c.outline(shape, 3, hex(0x0d3a66));
  return finish(c);
}

Picture glowSprite(std::uint32_t colour) {
  Canvas c(128, 128);
  // The outer colour is the same colour at alpha 0. With straight alpha, fading to a transparent
  // black instead would darken the rim.
  c.fill(circle({64, 64}, 62), radial(hex(colour, 0.55f), hex(colour, 0), {64, 64}, 62));
  return finish(c);
}

Picture ghost(std::uint32_t colour) {
  Canvas c(96, 96);
  c.fill(circle({48, 48}, 44), radial(hex(0xffffff, 0.9f), hex(colour, 0), {48, 48}, 44));
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    // Eight dots stand 45 degrees apart, 30 pixels from the centre, and reach out to 36, inside
    // the disc of radius 44.
    c.fill(circle({48 + std::cos(a) * 30, 48 + std::sin(a) * 30}, 6), solid(hex(colour, 0.8f)));
  }
  return finish(c);
}

Picture stone() {
  Canvas c(64, 64);
  // Mortar colour over the whole tile; it stays visible in the gaps that the bricks leave, 3
  // pixels wide between neighbours and 4 between rows.
  c.fill(roundedBox({32, 32}, {32, 32}, 0), solid(hex(0x4a3f35)));
  // Two staggered bricks per tile.
  const Vec2 bricks[] = {{16, 16}, {48, 16}, {0, 48}, {32, 48}, {64, 48}};
  for (Vec2 b : bricks) {
    const auto brick = roundedBox(b, {14.5f, 14}, 3);
    c.fill(brick, vertical(hex(0x8a7560), hex(0x5e4e40), b.y - 14, b.y + 14));
    c.outline(brick, 1.5f, hex(0x2c241d, 0.8f));
  }
  return finish(c);
}

Picture groundTop() {
  Canvas c(64, 16);
  // The box spans the full 64 pixels with square corners, so tiles in a row join without a notch.
  c.fill(roundedBox({32, 8}, {32, 6}, 0), vertical(hex(0xc9b27a), hex(0x8a7347), 2, 14));
  c.fill(roundedBox({32, 3}, {32, 2}, 0), solid(hex(0xf2dfa4, 0.8f)));
  return finish(c);
}

Picture doorLight(std::uint32_t colour) {
  Canvas c(96, 128);
  // An arch: the circle has the box's half width of 28 and sits on its top edge at y = 52, so the
  // top of the arch is at y = 24, where the gradient starts. The two are united into one shape
  // because separate translucent fills would show a denser patch where they overlap.
  const auto hole = unite(roundedBox({48, 90}, {28, 38}, 2), circle({48, 52}, 28));
  c.fill(hole, vertical(hex(0xffffff, 0.9f), hex(colour, 0.6f), 24, 128));
  c.glow(hole, 14, hex(colour, 0.7f));
  return finish(c);
}

// The shared round base of the touch buttons. `symbol` is called last and draws on top of the
// disc, in the coordinates of this 160 by 160 canvas, whose middle is {80, 80}.
Picture roundButton(const std::function<void(Canvas&)>& symbol) {
  Canvas c(160, 160);
  const auto disc = circle({80, 80}, 74);
  c.fill(disc, radial(hex(0xffffff, 0.30f), hex(0x1a1a2e, 0.45f), {80, 60}, 90));
  c.outline(disc, 5, hex(0xffffff, 0.75f));
  symbol(c);
  return finish(c);
}

Picture arrow(float direction) {
  return roundButton([direction](Canvas& c) {
    // The sign mirrors the triangle about x = 80: 1 puts the tip at 114 and the base at 60, -1
    // puts them at 46 and 100.
    const float d = direction;
    c.fill(polygon({{80 + 34 * d, 80}, {80 - 20 * d, 44}, {80 - 20 * d, 116}}), solid(hex(0xffffff, 0.92f)));
  });
}

Picture jumpButton() {
  return roundButton([](Canvas& c) {
    c.fill(polygon({{80, 40}, {116, 92}, {44, 92}}), solid(hex(0xffffff, 0.92f)));
    c.fill(roundedBox({80, 110}, {22, 8}, 3), solid(hex(0xffffff, 0.92f)));
  });
}

Picture swapButton() {
  return roundButton([](Canvas& c) {
    // The two discs just touch at x = 80, as 58 + 22 = 102 - 22.
    c.fill(circle({58, 80}, 22), radial(hex(0xffd070), hex(0xe0401a), {58, 76}, 24));
    c.fill(circle({102, 80}, 22), radial(hex(0xe8fbff), hex(0x2a8ad0), {102, 76}, 24));
    // The upper arrow points right and the lower one left. Each is the other turned by half a turn
    // about {80, 80}, so move their points in pairs. The shafts run a little way into the heads to
    // leave no gap.
    c.fill(segment({66, 46}, {96, 46}, 4), solid(hex(0xffffff)));
    c.fill(polygon({{104, 46}, {92, 36}, {92, 56}}), solid(hex(0xffffff)));
    c.fill(segment({64, 114}, {94, 114}, 4), solid(hex(0xffffff)));
    c.fill(polygon({{56, 114}, {68, 104}, {68, 124}}), solid(hex(0xffffff)));
  });
}

Picture indicator(std::uint32_t light, std::uint32_t dark) {
  Canvas c(96, 96);
  const auto disc = circle({48, 48}, 42);
  // The glow ends 47 pixels from the centre, just inside the canvas edge at 48.
  c.glow(disc, 5, hex(light, 0.6f));
  c.fill(disc, radial(hex(light), hex(dark), {42, 38}, 50));
  c.outline(disc, 4, hex(0xffffff, 0.9f));
  eyes(c, {48, 50}, 12, 8, hex(0xffffff), hex(0x101020));
  return finish(c);
}

Picture panel() {
  Canvas c(256, 256);
  const auto shape = roundedBox({128, 128}, {124, 124}, 36);
  c.fill(shape, vertical(hex(0x3b2f5c, 0.96f), hex(0x1c1630, 0.96f), 0, 256));
  c.outline(shape, 6, hex(0xf0c060));
  // A second, fainter line runs 12 pixels inside the panel's edge, with a smaller corner radius to
  // follow the curve.
  c.outline(roundedBox({128, 128}, {112, 112}, 28), 2, hex(0xf0c060, 0.4f));
  return finish(c);
}

Picture uiButton(std::uint32_t top, std::uint32_t bottom) {
  Canvas c(256, 96);
  const auto shape = roundedBox({128, 48}, {124, 44}, 30);
  c.fill(shape, vertical(hex(top), hex(bottom), 4, 92));
  // A translucent gloss over the upper part, from y = 12 to 40, painted before the outline.
  c.fill(roundedBox({128, 26}, {108, 14}, 14), solid(hex(0xffffff, 0.22f)));
  c.outline(shape, 4, hex(0x20140a, 0.9f));
  return finish(c);
}

// A fixed pseudo-random number in [0, 1) for an integer.
float hashed(int n) {
  const float v = std::sin(float(n) * 12.9898f) * 43758.5453f;
  return v - std::floor(v);
}

// The stone wall behind the levels and the menus, a tile that repeats without
// a seam: every shade depends on the brick alone, and a brick that crosses the
// tile's edge is painted alike on both sides.
Picture background() {
  constexpr int kSize = 256, kBrickW = 64, kBrickH = 32, kCols = kSize / kBrickW;
  Canvas c(kSize, kSize);
  c.fill(roundedBox({128, 128}, {128, 128}, 0), solid(hex(0x130f1e)));  // mortar
  // Eight rows, an even number, so the stagger of the bricks also carries on when the tile repeats
  // downwards.
  for (int row = 0; row < kSize / kBrickH; ++row)
    for (int col = -1; col <= kCols; ++col) {
      // Columns -1 and 4 lie beyond the tile and take the numbers of the bricks they repeat, 3 and
      // 0. Adding kCols is needed because -1 % 4 is -1 in C++. Every hash below must use wrapped,
      // not col, or the two halves of a cut brick would differ.
      const int wrapped = (col % kCols + kCols) % kCols;
      const float shade = hashed(row * kCols + wrapped + 7);
      const Rgba face = mix(hex(0x2b2442), hex(0x1b1630), shade);
      // Odd rows shift by half a brick: there column -1 is centred at x = 0 and column 3 at x =
      // 256, the two halves of brick 3.
      const Vec2 b{col * float(kBrickW) + (row % 2) * 32.0f + 32, row * float(kBrickH) + 16};
      const auto brick = roundedBox(b, {30, 14}, 3);
      c.fill(brick, vertical(mix(face, hex(0x3a3158), 0.35f), face, b.y - 14, b.y + 14));
      c.outline(brick, 1.5f, hex(0x3c3358, 0.7f));
      // A worn mark on some bricks.
      if (hashed(row * 31 + wrapped * 17) > 0.6f) {
        // The mark's centre moves at most 18 pixels across and 6 down from the brick's centre.
        // With its radii of 5 and 2.5 it stays inside the brick's half size of 30 by 14.
        const Vec2 m{b.x - 18 + 36 * hashed(row + wrapped * 5), b.y - 6 + 12 * hashed(row * 3 + wrapped)};
        c.fill(ellipse(m, {5, 2.5f}), solid(hex(0x120e1c, 0.35f)));
      }
    }
  return finish(c);
}

Picture torch(float flicker) {
  Canvas c(48, 96);
  c.fill(polygon({{16, 56}, {32, 56}, {28, 92}, {20, 92}}), vertical(hex(0x8a6a48), hex(0x4a3420), 56, 92));
  c.fill(roundedBox({24, 56}, {12, 4}, 2), solid(hex(0x5a4a3a)));
  // Flicker raises the tip of the flame: 0 puts it at y = 14 and 1 at y = 6. Above 1.75 it would
  // leave the canvas. The gradient below starts at the same height, so the pale colour stays at
  // the tip.
  const float h = 28 + 8 * flicker;
  const auto flame = polygon({{24, 52 - h - 10}, {34, 40}, {31, 52}, {17, 52}, {14, 40}});
  c.glow(flame, 10, hex(0xffa030, 0.5f));
  c.fill(flame, vertical(hex(0xfff3a0), hex(0xff5a1a), 52 - h - 10, 52));
  return finish(c);
}

Picture gate() {
  Canvas c(32, 128);
  const auto slab = roundedBox({16, 64}, {14, 62}, 3);
  c.fill(slab, vertical(hex(0x9a6a3a), hex(0x5c3a1c), 0, 128));
  // The grain lines come before the metal bands, which then cover them where they cross.
  for (float x : {11.0f, 21.0f}) c.fill(segment({x, 6}, {x, 122}, 0.8f), solid(hex(0x3e2610, 0.7f)));
  for (float y : {20.0f, 64.0f, 108.0f}) {
    c.fill(roundedBox({16, y}, {15, 4}, 1), vertical(hex(0x9aa0a8), hex(0x50545a), y - 4, y + 4));
    c.fill(circle({8, y}, 1.6f), solid(hex(0x30343a)));
    c.fill(circle({24, y}, 1.6f), solid(hex(0x30343a)));
  }
  c.outline(slab, 2, hex(0x2a180a));
  return finish(c);
}

// `rim` colours the outline alone, which is what tells the kinds of plate apart.
Picture plate(std::uint32_t rim) {
  Canvas c(128, 24);
  const auto base = roundedBox({64, 14}, {62, 9}, 4);
  c.fill(base, vertical(hex(0x8c8c94), hex(0x4c4c54), 4, 24));
  c.outline(base, 3, hex(rim));
  c.fill(roundedBox({64, 8}, {54, 3}, 2), solid(hex(0xffffff, 0.25f)));
  return finish(c);
}

Picture movingPlatform() {
  Canvas c(256, 32);
  const auto slab = roundedBox({128, 16}, {126, 14}, 5);
  c.fill(slab, vertical(hex(0xa8a29a), hex(0x5a5650), 2, 30));
  c.fill(roundedBox({128, 6}, {120, 2}, 1), solid(hex(0xffffff, 0.3f)));
  // Rivets stand at x = 20, 56 and so on to 236, which leaves 20 pixels at either end. Changing
  // the step or the start breaks that symmetry.
  for (float x = 20; x < 250; x += 36) c.fill(circle({x, 16}, 3), radial(hex(0xe0e0e0), hex(0x404040), {x - 1, 15}, 4));
  c.fill(polygon({{6, 16}, {16, 8}, {16, 24}}), solid(hex(0xf0c060)));
  c.fill(polygon({{250, 16}, {240, 8}, {240, 24}}), solid(hex(0xf0c060)));
  c.outline(slab, 2.5f, hex(0x2c2a26));
  return finish(c);
}

Picture updraft() {
  Canvas c(64, 128);
  // The air is nearly clear at the top and denser at the bottom, so the stream seems to thin out
  // as it rises.
  c.fill(roundedBox({32, 64}, {30, 64}, 0), vertical(hex(0xd8f4ff, 0.05f), hex(0xd8f4ff, 0.35f), 0, 128));
  for (int i = 0; i < 5; ++i) {
    // The remainder scatters the streaks without a random source: y is 10, 47, 84, 21 and 58 in
    // turn. The lowest ends at 84 + 22 = 106, inside the canvas.
    const float x = 8 + i * 12.0f, y = float((i * 37) % 100) + 10;
    c.fill(segment({x, y}, {x + 3, y + 22}, 1.6f), solid(hex(0xffffff, 0.55f)));
  }
  return finish(c);
}

Picture mirror() {
  Canvas c(128, 16);
  const auto plate = roundedBox({64, 8}, {62, 6}, 2);
  c.fill(plate, solid(hex(0x2a2a34)));
  c.fill(roundedBox({64, 7}, {58, 3}, 1.5f), vertical(hex(0xffffff), hex(0x9ab4c8), 4, 10));
  return finish(c);
}

Picture leverStick() {
  Canvas c(24, 128);
  c.fill(roundedBox({12, 70}, {4, 56}, 3), vertical(hex(0x9a7a52), hex(0x5a4028), 14, 126));
  // The ball is painted after the shaft and hides its upper end at y = 14.
  c.fill(circle({12, 12}, 10), radial(hex(0xff7060), hex(0xa01810), {9, 9}, 12));
  return finish(c);
}

// A mirror handle's knob: a round brass grip with a dark ring and a lit top,
// plain to see as the thing to push.
Picture leverKnob() {
  Canvas c(64, 64);
  // The glow is measured from a radius of 24 and the grip has 25, so the grip overlaps the start
  // of the glow and no gap shows between them.
  c.glow(circle({32, 32}, 24), 6, hex(0xffe0a0, 0.45f));
  c.fill(circle({32, 32}, 25), radial(hex(0xffe9a8), hex(0xa86a18), {26, 24}, 30));
  c.outline(circle({32, 32}, 25), 4, hex(0x4a2a08));
  c.outline(circle({32, 32}, 14), 3, hex(0x6a4210, 0.8f));
  c.fill(circle({25, 23}, 6), solid(hex(0xffffff, 0.55f)));
  return finish(c);
}

Picture chain() {
  Canvas c(32, 64);
  // The links are centred at y = 16 and 48, half the tile apart, so the spacing holds when the
  // chain is repeated downwards.
  for (float y : {8.0f, 40.0f}) c.outline(ellipse({16, y + 8}, {7, 13}), 4, hex(0x6a6e76));
  c.fill(roundedBox({16, 32}, {2.5f, 8}, 2), solid(hex(0x8a8e96)));
  // This connector and the next are centred on the top and bottom edges, so each shows one half,
  // and stacked tiles make a whole one.
  c.fill(roundedBox({16, 0}, {2.5f, 8}, 2), solid(hex(0x8a8e96)));
  c.fill(roundedBox({16, 64}, {2.5f, 8}, 2), solid(hex(0x8a8e96)));
  return finish(c);
}

Picture iceSlab() {
  Canvas c(128, 32);
  const auto slab = roundedBox({64, 16}, {62, 14}, 4);
  c.fill(slab, vertical(hex(0xeefcff, 0.92f), hex(0x7cc8ee, 0.92f), 2, 30));
  c.fill(segment({10, 8}, {40, 8}, 1.5f), solid(hex(0xffffff, 0.8f)));
  c.fill(segment({70, 10}, {110, 10}, 1.5f), solid(hex(0xffffff, 0.6f)));
  c.outline(slab, 2, hex(0xffffff, 0.9f));
  return finish(c);
}

Picture lamp(std::uint32_t colour) {
  Canvas c(48, 48);
  c.fill(roundedBox({20, 24}, {16, 14}, 4), vertical(hex(0xd8b060), hex(0x8a6a28), 10, 38));
  c.glow(circle({38, 24}, 7), 8, hex(colour, 0.7f));
  // The lens reaches x = 45, 9 pixels past the housing's right side, so the lamp shines to the
  // right as painted.
  c.fill(circle({38, 24}, 7), radial(hex(0xffffff), hex(colour), {36, 22}, 8));
  return finish(c);
}

// A plain patch with no colour of its own: white multiplied by a tint gives the tint itself.
Picture white() {
  Canvas c(8, 8);
  c.fill(roundedBox({4, 4}, {4, 4}, 0), solid(hex(0xffffff)));
  return finish(c);
}

using Painter = std::function<Picture()>;

// The table is built on the first call and kept for the rest of the program. It holds painters,
// not pictures, so a picture costs nothing until it is asked for. The keys view string literals,
// so names handed out by spriteNames stay valid. Lambdas are used where a painter needs a colour
// or another argument. If a name is entered twice, the first entry is kept.
const std::map<std::string_view, Painter>& painters() {
  static const std::map<std::string_view, Painter> table{
      {"fire.body", fireBody},
      {"fire.head", fireHead},
      {"fire.sang", [] { return glowSprite(0xff8a20); }},
      {"fire.ghost", [] { return ghost(0xff6a20); }},
      {"ice.body", iceBody},
      {"ice.head", iceHead},
      {"ice.sang", [] { return glowSprite(0x6fd8ff); }},
      {"ice.ghost", [] { return ghost(0x6fd8ff); }},
      {"stone", stone},
      {"stone.deep", stone},
      {"ground.top", groundTop},
      {"door.fire.light", [] { return doorLight(0xff8a30); }},
      {"door.ice.light", [] { return doorLight(0x7fe0ff); }},
      {"ui.left", [] { return arrow(-1); }},
      {"ui.right", [] { return arrow(1); }},
      {"ui.jump", jumpButton},
      {"ui.swap", swapButton},
      {"ui.indicator.red", [] { return indicator(0xff9a40, 0xc0281a); }},
      {"ui.indicator.blue", [] { return indicator(0xbff3ff, 0x2a7ac8); }},
      {"ui.panel", panel},
      {"ui.button", [] { return uiButton(0xffc861, 0xd9782a); }},
      {"ui.button.blue", [] { return uiButton(0x8fdcff, 0x2f7fd0); }},
      {"bg.temple", background},
      {"white", white},
      {"gate", gate},
      {"plate", [] { return plate(0xd05040); }},
      {"plate.timed", [] { return plate(0xf0b030); }},
      {"platform.moving", movingPlatform},
      {"updraft", updraft},
      {"mirror", mirror},
      {"lever", leverStick},
      {"lever.knob", leverKnob},
      {"glow", [] { return glowSprite(0xffffff); }},
      {"chain", chain},
      {"ice.slab", iceSlab},
      {"lamp.blue", [] { return lamp(0x60c8ff); }},
      {"lamp.red", [] { return lamp(0xff6040); }},
      {"torch.0", [] { return torch(0); }},
      {"torch.1", [] { return torch(1); }},
  };
  return table;
}

}  // namespace

// Paints the picture anew on each call, so a caller that needs it often should keep the result.
// The name must match a key exactly; otherwise nothing is returned.
std::optional<Picture> paintSprite(std::string_view name) {
  const auto& t = painters();
  auto it = t.find(name);
  if (it == t.end()) return std::nullopt;
  return it->second();
}

// The names come out in the map's sorted order, not in the order of the table's text, and nothing
// is painted.
std::vector<std::string_view> spriteNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, painter] : painters()) names.push_back(name);
  return names;
}

}  // namespace ef::art
