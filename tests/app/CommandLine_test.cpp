// The size of the window or the screenshot on the command line.

#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

namespace ef {
namespace {

TEST(CommandLine, SizeIsWidthByHeight) {
  std::string error;
  auto cl = parseCommandLine({"--screenshot", "a.png", "--frames", "3", "--size", "1024x768"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->width, 1024);
  EXPECT_EQ(cl->height, 768);
  cl = parseCommandLine({}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->width, 1280);
  EXPECT_EQ(cl->height, 720);
  for (const char* bad : {"1024", "x768", "1024x", "1024x768x2", "10x10", "1024 x768", "-1024x768", "wide"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseCommandLine({"--size", bad}, error));
    EXPECT_NE(error.find("--size"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace ef
