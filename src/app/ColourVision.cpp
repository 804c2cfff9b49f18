/*
 * Converts colours by table lookup to linear light, multiplies them by the mode's matrix and
 * converts back. The surface version applies the single-colour version to each pixel, and both
 * share tables that are built once. Normal returns early in both, before a matrix is chosen.
 */
#include "app/ColourVision.hpp"

#include <array>
#include <cmath>

namespace ef {

namespace {

using Matrix = std::array<float, 9>;

// Machado et al. 2009, severity 1.0, rows give linear R', G', B'.
constexpr Matrix kProtan = {0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                            0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr Matrix kDeutan = {0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                            0.047413f, -0.011820f, 0.042940f,  0.968881f};
constexpr Matrix kTritan = {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                            0.147602f, 0.004733f,  0.691367f,  0.303900f};

// The default branch serves Tritan; Normal would land there too, so callers have to deal with it
// first.
const Matrix& matrixOf(ColourVision mode) {
  switch (mode) {
    case ColourVision::Protan: return kProtan;
    case ColourVision::Deutan: return kDeutan;
    default: return kTritan;
  }
}

// sRGB to linear for each byte value, and linear back to a byte in 4096 steps.
struct Tables {
  std::array<float, 256> toLinear{};
  // One entry more than the 4096 steps, so that a linear value of exactly 1.0 has its own index,
  // 4096.
  std::array<Uint8, 4097> toByte{};
  Tables() {
    for (int i = 0; i < 256; ++i) {
      const float c = i / 255.0f;
      toLinear[std::size_t(i)] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    for (int i = 0; i <= 4096; ++i) {
      const float l = i / 4096.0f;
      const float c = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
      toByte[std::size_t(i)] = Uint8(std::lround(std::fmin(1.0f, std::fmax(0.0f, c)) * 255));
    }
  }
};

const Tables& tables() {
  // Built on the first call and shared from then on; C++ makes this initialisation safe between
  // threads.
  static const Tables t;
  return t;
}

// The clamp keeps the index within 0 to 4096, as the matrices can give values outside 0 to 1. A
// linear 0.5 reads entry 2048.
Uint8 back(float linear) {
  const float clamped = std::fmin(1.0f, std::fmax(0.0f, linear));
  return tables().toByte[std::size_t(std::lround(clamped * 4096))];
}

}  // namespace

std::optional<ColourVision> colourVisionFromName(std::string_view name) {
  if (name == "normal") return ColourVision::Normal;
  if (name == "protan") return ColourVision::Protan;
  if (name == "deutan") return ColourVision::Deutan;
  if (name == "tritan") return ColourVision::Tritan;
  return std::nullopt;
}

Uint32 simulateColourVision(Uint32 argb, ColourVision mode) {
  if (mode == ColourVision::Normal) return argb;
  const Matrix& m = matrixOf(mode);
  const auto& lin = tables().toLinear;
  const float r = lin[(argb >> 16) & 0xff], g = lin[(argb >> 8) & 0xff], b = lin[argb & 0xff];
  // Each matrix row adds up to 1 within rounding, so greys stay grey. Pure red seen with Protan
  // gives linear 0.152, 0.115 and -0.004, and back turns the negative blue into 0.
  const Uint8 r2 = back(m[0] * r + m[1] * g + m[2] * b);
  const Uint8 g2 = back(m[3] * r + m[4] * g + m[5] * b);
  const Uint8 b2 = back(m[6] * r + m[7] * g + m[8] * b);
  return (argb & 0xff000000u) | (Uint32(r2) << 16) | (Uint32(g2) << 8) | b2;
}

void simulateColourVision(SDL_Surface* surface, ColourVision mode) {
  // A surface in another pixel format is left unchanged without any report, because the loop reads
  // each pixel as one 0xAARRGGBB value.
  if (!surface || mode == ColourVision::Normal || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may be larger than four times the width, so the row is found in
    // bytes before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) row[x] = simulateColourVision(row[x], mode);
  }
  SDL_UnlockSurface(surface);
}

}  // namespace ef
