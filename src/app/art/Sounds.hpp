#pragma once
// The game's sounds, synthesised by code: jump, death, diamond, win, click and
// the background music. Each clip name of the scenes maps to a generator here.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ef::art {

/// Sample rate of every generated clip, frames per second.
inline constexpr int sampleRate = 44100;

/// A generated clip: interleaved stereo 16-bit samples.
struct Clip {
  std::vector<std::int16_t> samples;
  double seconds() const { return samples.size() / 2.0 / sampleRate; }
};

/// Generates the clip called `name`; nothing for an unknown name, or when
/// `stop` (if given) turns true before the clip is done.
std::optional<Clip> makeSound(std::string_view name, const std::atomic<bool>* stop = nullptr);

/// The length of the clip called `name` as makeSound makes it, seconds, known
/// without making it; nothing for an unknown name.
std::optional<double> soundSeconds(std::string_view name);

/// The names of every clip, the short ones first.
std::vector<std::string_view> soundNames();

}  // namespace ef::art
