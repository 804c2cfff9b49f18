// The generated clips: the length each one is known to have before it is made
// is the length it is made with (the sound output registers the lengths before
// the clips are made), and a clip being made stops when asked to.

#include "app/art/Sounds.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace ef::art {
namespace {

TEST(Sounds, EveryClipHasTheLengthKnownBeforeItIsMade) {
  ASSERT_FALSE(soundNames().empty());
  for (std::string_view name : soundNames()) {
    const std::optional<double> known = soundSeconds(name);
    const std::optional<Clip> clip = makeSound(name);
    ASSERT_TRUE(known && clip) << name;
    EXPECT_EQ(*known, clip->seconds()) << name;
    EXPECT_GT(clip->samples.size(), 0u) << name;
  }
  EXPECT_FALSE(soundSeconds("no-such-sound"));
  EXPECT_FALSE(makeSound("no-such-sound"));
}

TEST(Sounds, AClipAskedToStopIsNotMade) {
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(makeSound("music", &stop));
  const std::atomic<bool> go{false};
  EXPECT_TRUE(makeSound("click", &go));
}

}  // namespace
}  // namespace ef::art
