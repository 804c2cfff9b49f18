#pragma once
// Simulated colour vision, for designers and tests: the window or a
// screenshot drawn as a viewer with one of the three kinds of dichromacy
// would see it (the model of Machado, Oliveira and Fernandes, 2009, at full
// severity, applied in linear RGB).

#include <SDL.h>

#include <optional>
#include <string_view>

namespace ef {

enum class ColourVision { Normal, Protan, Deutan, Tritan };

/// The mode called `name` ("normal", "protan", "deutan", "tritan"), or nothing.
std::optional<ColourVision> colourVisionFromName(std::string_view name);

/// `argb` (0xAARRGGBB) as seen with `mode`; alpha is kept.
Uint32 simulateColourVision(Uint32 argb, ColourVision mode);

/// Turns every pixel of an ARGB8888 surface into what `mode` sees. Nothing for Normal.
void simulateColourVision(SDL_Surface* surface, ColourVision mode);

}  // namespace ef
