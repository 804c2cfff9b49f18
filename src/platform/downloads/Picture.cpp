/*
 * Turns the bytes of a PNG or JPEG file into ARGB pixels, with the size checked before any
 * decoding. decodePicture gets the size from pictureHeaderSize, which knows the format by its
 * leading bytes and leaves JPEG files to jpegSize. Only when both sides are in range does
 * SDL_image decode the bytes, and fromSurface converts, copies and frees the result.
 */
#include "platform/downloads/Picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace ef {

namespace {

// Goes through unsigned char so that 0xFF reads as 255 and not as -1. The index is not checked:
// callers compare with the size first.
unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
  return (byteAt(b, i) << 24) | (byteAt(b, i + 1) << 16) | (byteAt(b, i + 2) << 8) | byteAt(b, i + 3);
}

unsigned bigEndian16(std::string_view b, std::size_t i) { return (byteAt(b, i) << 8) | byteAt(b, i + 1); }

// A JPEG's size is in its first start-of-frame segment (markers C0 to CF but
// C4, C8 and CC, which are tables); segments before it are skipped by length.
std::optional<std::pair<int, int>> jpegSize(std::string_view b) {
  std::size_t i = 2;
  // Two marker bytes and two length bytes must be there before they are read.
  while (i + 4 <= b.size()) {
    if (byteAt(b, i) != 0xFF) return std::nullopt;
    const unsigned marker = byteAt(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    const unsigned length = bigEndian16(b, i + 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // After the marker, the length and one more byte, the height stands at i + 5 and the width
      // at i + 7, so the segment must reach i + 9. The pair is returned width first.
      if (i + 9 > b.size()) return std::nullopt;
      return std::pair<int, int>{int(bigEndian16(b, i + 7)), int(bigEndian16(b, i + 5))};
    }
    // The length counts its own two bytes but not the marker, hence the 2: a segment at 2 with
    // length 16 puts the next marker at 20. A length below 2 was refused above.
    i += 2 + length;
  }
  return std::nullopt;
}

// Takes over `loaded` and frees it whether or not the conversion works.
std::optional<Picture> fromSurface(SDL_Surface* loaded, std::string* why) {
  if (!loaded) {
    if (why) *why = std::string("not a picture SDL_image can read: ") + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    if (why) *why = std::string("the picture cannot be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture p;
  p.width = argb->w;
  p.height = argb->h;
  p.pixels.resize(std::size_t(p.width) * std::size_t(p.height));
  // Copied row by row, because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(&p.pixels[std::size_t(y) * p.width], static_cast<const char*>(argb->pixels) + y * argb->pitch,
                std::size_t(p.width) * 4);
  SDL_FreeSurface(argb);
  return p;
}

}  // namespace

std::optional<std::pair<int, int>> pictureHeaderSize(std::string_view b) {
  static constexpr char png[] = "\x89PNG\r\n\x1a\n";
  // The width is at byte 16 and the height at 20, so 24 bytes are needed. Both are cut to 2^30,
  // since a larger unsigned value might turn negative as an int and hide how big it was.
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view(png, 8) && b.substr(12, 4) == "IHDR")
    return std::pair<int, int>{int(std::min<std::uint32_t>(bigEndian32(b, 16), 1u << 30)),
                               int(std::min<std::uint32_t>(bigEndian32(b, 20), 1u << 30))};
  if (b.size() >= 4 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8) return jpegSize(b);
  return std::nullopt;
}

std::optional<Picture> decodePicture(std::string_view bytes, std::string* why) {
  const auto size = pictureHeaderSize(bytes);
  if (!size) {
    if (why) *why = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (size->first <= 0 || size->second <= 0 || size->first > maxPictureSide || size->second > maxPictureSide) {
    if (why)
      *why = "the picture is " + std::to_string(size->first) + " x " + std::to_string(size->second) +
             " pixels; at most " + std::to_string(maxPictureSide) + " a side are taken";
    return std::nullopt;
  }
  // The stream reads `bytes` in place, so they must stay alive until the load ends. The 1 makes
  // IMG_Load_RW close the stream, also when it fails.
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  return fromSurface(in ? IMG_Load_RW(in, 1) : nullptr, why);
}

}  // namespace ef
