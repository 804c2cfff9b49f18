#pragma once
// A picture made at run time (a downloaded image, decoded): its size and its
// pixels, 32-bit ARGB, row by row from the top. Decoding uses SDL_image.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ef {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< width × height ARGB8888 values
};

/// Largest picture that is decoded from outside data, pixels per side.
inline constexpr int maxPictureSide = 2048;

/// The width and height a PNG or JPEG file says it has, read from its header
/// without decoding it; nothing for other formats or a broken header.
std::optional<std::pair<int, int>> pictureHeaderSize(std::string_view bytes);

/// Decodes a PNG or JPEG picture from outside data. The header's size is
/// checked first (at most maxPictureSide a side), so a small file cannot ask
/// for a huge image. On failure returns nothing and says why in `why`.
std::optional<Picture> decodePicture(std::string_view bytes, std::string* why = nullptr);

}  // namespace ef
