// Pictures from outside data: the size is read from the header before any
// decoding, so a small file cannot ask for a giant image.

#include "platform/downloads/Picture.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../ads/LocalServer.hpp"

namespace ef {
namespace {

std::string jpegBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(s, nullptr, 0x336699);
  const auto file = std::filesystem::temp_directory_path() / "ef-picture-test.jpg";
  IMG_SaveJPG(s, file.string().c_str(), 80);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

TEST(Picture, TheHeaderGivesTheSizeAndOnlyPicturesOfAllowedSizesAreDecoded) {
  struct Case {
    std::string bytes;
    std::optional<std::pair<int, int>> header;
    bool decodes;
  } cases[] = {
      {game::testutil::pngBytes(12, 5), std::pair{12, 5}, true},
      {jpegBytes(10, 7), std::pair{10, 7}, true},
      {game::testutil::pngHeaderOnly(30000, 20), std::pair{30000, 20}, false},
      {game::testutil::pngHeaderOnly(0, 0), std::pair{0, 0}, false},
      {game::testutil::pngHeaderOnly(0xFFFFFFFFu, 1), std::pair{1 << 30, 1}, false},
      {game::testutil::pngHeaderOnly(64, 64), std::pair{64, 64}, false},  // no image data after the header
      {"GIF89a....", std::nullopt, false},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='99999' height='99999'/>", std::nullopt, false},
      {"", std::nullopt, false},
      {std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::nullopt,
       false},  // a JPEG segment shorter than its length field
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pictureHeaderSize(c.bytes), c.header) << c.bytes.substr(0, 12);
    std::string why;
    const auto p = decodePicture(c.bytes, &why);
    EXPECT_EQ(p.has_value(), c.decodes) << c.bytes.substr(0, 12) << " " << why;
    if (p) {
      EXPECT_EQ(std::pair(p->width, p->height), *c.header);
      EXPECT_EQ(p->pixels.size(), std::size_t(p->width) * p->height);
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
}

}  // namespace
}  // namespace ef
