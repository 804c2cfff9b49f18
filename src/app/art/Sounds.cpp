/*
 * Synthesises each clip by evaluating a function of time once per frame and writing the value to
 * both stereo channels. makeSound finds the generator by name, points the thread's stopFlag at the
 * caller's flag and runs the generator, whose render call polls that flag. Each generator passes
 * its own length to render, and the table repeats it so that soundSeconds can answer without
 * rendering; change the two together.
 */
#include "app/art/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace ef::art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Set while a clip is made: makeSound's stop flag, which render looks at now and then.
thread_local const std::atomic<bool>* stopFlag = nullptr;

// Truncates to whole frames; render and soundSeconds share it, so a reported length matches the
// clip made.
std::size_t sampleCount(double seconds) { return std::size_t(seconds * sampleRate); }

// A mono signal as a function of time in seconds, rendered to stereo.
Clip render(double seconds, const std::function<double(double)>& signal) {
  Clip c;
  const std::size_t n = sampleCount(seconds);
  c.samples.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // 4096 frames are about 93 ms of sound. A stop yields an empty clip, which makeSound turns
    // into nothing.
    if (i % 4096 == 0 && stopFlag && stopFlag->load(std::memory_order_relaxed)) return {};
    const double v = std::clamp(signal(double(i) / sampleRate), -1.0, 1.0);
    const auto s = static_cast<std::int16_t>(v * 30000);
    c.samples.push_back(s);
    c.samples.push_back(s);
  }
  return c;
}

double envelope(double t, double attack, double length) {
  if (t < attack) return t / attack;
  return std::max(0.0, 1 - (t - attack) / (length - attack));
}

// A deterministic noise source, so the clips are the same every run.
double noise(double t) {
  const double x = std::sin(t * 12.9898 * 1000 + 78.233) * 43758.5453;
  return (x - std::floor(x)) * 2 - 1;
}

Clip jump() {
  double phase = 0;
  double last = 0;
  return render(0.25, [&](double t) {
    const double f = 300 + 700 * t / 0.25;  // a rising sweep
    // The phase is summed step by step, since sin(kTau * f * t) with a changing f would sweep to
    // 1700 Hz at the end, not 1000. This relies on render calling the signal in time order.
    phase += kTau * f * (t - last);
    last = t;
    return 0.5 * std::sin(phase) * envelope(t, 0.01, 0.25);
  });
}

Clip die() {
  double phase = 0, last = 0;
  return render(0.8, [&](double t) {
    const double f = 420 * std::exp(-t * 2.5);
    phase += kTau * f * (t - last);
    last = t;
    return (0.45 * std::sin(phase) + 0.15 * noise(t)) * envelope(t, 0.01, 0.8);
  });
}

Clip diamond() {
  return render(0.45, [](double t) {
    const double f = t < 0.09 ? 1318.5 : 1760;
    // The envelope restarts every 0.09 s, which gives five plucks: one at 1318.5 Hz, then four at
    // 1760 Hz.
    return 0.35 * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * f * 2 * t)) *
           envelope(std::fmod(t, 0.09), 0.005, 0.36);
  });
}

Clip win() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  return render(1.6, [&](double t) {
    const int i = std::min(3, int(t / 0.18));
    const double local = t - i * 0.18;
    const double len = i == 3 ? 1.06 : 0.18;
    return 0.35 * (std::sin(kTau * notes[i] * t) + 0.25 * std::sin(kTau * notes[i] * 3 * t)) *
           envelope(local, 0.01, len);
  });
}

Clip click() {
  return render(0.06, [](double t) { return 0.5 * std::sin(kTau * 900 * t) * envelope(t, 0.002, 0.06); });
}

Clip music() {
  // A calm loop of eight bars: a soft pad under a plucked arpeggio.
  const double chords[4][3] = {
      {220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {196.0, 246.94, 293.66}, {164.81, 207.65, 246.94}};
  const double bar = 2.0;
  return render(bar * 8, [&](double t) {
    const int c = int(t / bar) % 4;
    double v = 0;
    for (double f : chords[c]) v += 0.06 * std::sin(kTau * f * t) * (0.8 + 0.2 * std::sin(kTau * 0.25 * t));
    const double step = 0.25;
    const int k = int(t / step);
    const double local = t - k * step;
    // k runs on across the bars, eight steps to each, so the second bar starts at 8 % 3 = 2, its
    // chord's top note.
    const double f = chords[c][k % 3] * 2;
    v += 0.12 * std::sin(kTau * f * t) * std::exp(-local * 9);
    return v;
  });
}

struct Maker {
  std::string_view name;
  double seconds;  // what the generator renders
  Clip (*make)();
};

// Shortest first.
constexpr Maker makers[] = {
    {"click", 0.06, click}, {"jump", 0.25, jump}, {"diamond", 0.45, diamond},
    {"die", 0.8, die},      {"win", 1.6, win},    {"music", 16.0, music},
};

const Maker* makerOf(std::string_view name) {
  for (const Maker& m : makers)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace

std::optional<Clip> makeSound(std::string_view name, const std::atomic<bool>* stop) {
  const Maker* m = makerOf(name);
  if (!m) return std::nullopt;
  stopFlag = stop;
  Clip c = m->make();
  stopFlag = nullptr;
  // A stop that comes after render's last poll also discards the finished clip.
  if (stop && stop->load()) return std::nullopt;
  return c;
}

std::optional<double> soundSeconds(std::string_view name) {
  const Maker* m = makerOf(name);
  if (!m) return std::nullopt;
  return double(sampleCount(m->seconds)) / sampleRate;
}

std::vector<std::string_view> soundNames() {
  std::vector<std::string_view> out;
  for (const Maker& m : makers) out.push_back(m.name);
  return out;
}

}  // namespace ef::art
