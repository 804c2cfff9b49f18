#include "app/art/Themes.hpp"

namespace ef::art {
namespace {

constexpr ThemeLook kLooks[] = {
    // Warm sandstone lit by torches.
    {"temple",
     {18, 15, 31, 255},
     {138, 117, 96, 255},
     {74, 62, 52, 255},
     {226, 200, 140, 255},
     {6, 4, 14, 150},
     {255, 170, 80, 40},
     0.35f},
    // Blue ice under a dark vault, a cold glow from the floor.
    {"ice-cavern",
     {8, 18, 34, 255},
     {150, 200, 230, 255},
     {50, 90, 140, 255},
     {235, 250, 255, 255},
     {2, 8, 20, 160},
     {120, 210, 255, 45},
     0.4f},
    // Mossy stone under a green canopy, sunlight from above.
    {"forest-ruin",
     {14, 26, 18, 255},
     {120, 118, 92, 255},
     {58, 62, 44, 255},
     {120, 190, 70, 255},
     {255, 240, 170, 50},
     {4, 14, 6, 120},
     0.4f},
    // Dark iron and basalt, a red glow of molten metal from below.
    {"forge",
     {20, 10, 10, 255},
     {92, 80, 78, 255},
     {40, 30, 30, 255},
     {255, 140, 50, 255},
     {8, 4, 4, 170},
     {255, 90, 30, 70},
     0.45f},
};

}  // namespace

const ThemeLook& themeLook(std::string_view name) {
  for (const ThemeLook& look : kLooks)
    if (look.name == name) return look;
  return kLooks[0];
}

}  // namespace ef::art
