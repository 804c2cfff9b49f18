#include "platform/core/Time.hpp"

#include <algorithm>

namespace ef {

void Time::beginFrame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  realTime_ += realSeconds;
  const double clipped = std::min(realSeconds, double(maxFrameTime));
  deltaTime_ = static_cast<float>(clipped * timeScale_);
  time_ += deltaTime_;
  fixedBank_ += deltaTime_;
  // Exponential smoothing, seeded with the first frame so a steady frame rate
  // gives exactly that frame time.
  if (!smoothStarted_) {
    smoothDeltaTime_ = deltaTime_;
    smoothStarted_ = true;
  } else {
    smoothDeltaTime_ += (deltaTime_ - smoothDeltaTime_) * 0.2f;
  }
}

bool Time::takeFixedStep() {
  // A tiny tolerance keeps 0.02 s made of float frame times from missing a step.
  if (fixedBank_ + 1e-7 < fixedStep) return false;
  fixedBank_ -= fixedStep;
  if (fixedBank_ < 0) fixedBank_ = 0;
  return true;
}

}  // namespace ef
