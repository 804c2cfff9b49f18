#pragma once
// Game time. The time scale (1 normal, 0 stopped) governs scaled time, the
// fixed physics steps, animation, scaled waits and delayed calls. Real time and
// unscaled frame time ignore it.

#include <cstdint>

namespace ef {

class Time {
 public:
  /// Length of one fixed physics step, seconds of scaled time.
  static constexpr float fixedStep = 0.02f;
  /// The longest frame that feeds scaled time, seconds; longer frames are cut
  /// so that a stall does not run a burst of physics steps.
  static constexpr float maxFrameTime = 1.0f / 3.0f;

  /// Factor of scaled time over real time; 0 stops the game, 1 is normal.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  /// Scaled length of this frame, seconds (the fixed step inside fixedUpdate).
  float deltaTime() const { return inFixedStep_ ? fixedStep : deltaTime_; }
  /// Unscaled length of this frame, seconds.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Scaled frame time smoothed over recent frames, seconds.
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  /// Scaled time since start, seconds.
  double time() const { return time_; }
  /// Real time since start, seconds.
  double realTime() const { return realTime_; }
  /// Number of frames begun since start (the first frame is 0).
  std::uint64_t frameCount() const { return frameCount_; }
  /// True while fixed steps run.
  bool inFixedStep() const { return inFixedStep_; }
  /// Scaled time banked towards the next fixed step, seconds: after a frame's
  /// fixed steps it lies between 0 and fixedStep. Drawing uses bank / fixedStep
  /// as the fraction of a step that the shown picture should lie past the last one.
  double fixedBank() const { return fixedBank_; }

  /// Begins a frame of `realSeconds`: advances real and scaled time and banks
  /// scaled time for fixed steps. Called by the engine.
  void beginFrame(double realSeconds);
  /// True (and consumes one step) while banked scaled time holds a whole fixed step.
  bool takeFixedStep();
  void setInFixedStep(bool on) { inFixedStep_ = on; }
  /// Counts the frame as finished.
  void endFrame() { ++frameCount_; }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float smoothDeltaTime_ = 0;
  bool smoothStarted_ = false;
  bool inFixedStep_ = false;
  double time_ = 0;
  double realTime_ = 0;
  double fixedBank_ = 0;
  std::uint64_t frameCount_ = 0;
};

}  // namespace ef
