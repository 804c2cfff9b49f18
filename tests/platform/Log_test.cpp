/*
 * Subscribes listeners to the log, writes lines of different types, and checks who received what,
 * including when a listener leaves between lines or during a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"

namespace ef {
namespace {

TEST(Log, EverySubscriberGetsEveryLineWithTraceAndType) {
  struct Line {
    std::string text, trace;
    LogType type;
  };
  std::vector<Line> first, second;
  const int a = Log::subscribe([&](const std::string& t, const std::string& s, LogType k) {
    first.push_back({t, s, k});
  });
  const int b = Log::subscribe([&](const std::string& t, const std::string& s, LogType k) {
    second.push_back({t, s, k});
  });
  Log::write("ödül");
  Log::error("broken");
  // Leaves between lines: the second listener ends with two lines, the first goes on to three.
  Log::unsubscribe(b);
  Log::warning("late");
  Log::unsubscribe(a);
  Log::write("unheard");

  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0].text, "ödül");
  EXPECT_EQ(first[0].type, LogType::Log);
  EXPECT_EQ(first[1].type, LogType::Error);
  EXPECT_EQ(first[2].type, LogType::Warning);
  // The trace names the source file that wrote the line.
  EXPECT_NE(first[0].trace.find("Log_test.cpp"), std::string::npos) << first[0].trace;
}

TEST(Log, ListenerMayUnsubscribeItself) {
  int calls = 0;
  int id = 0;
  // Captures id by reference, because subscribe returns it only after the listener has been built.
  id = Log::subscribe([&](const std::string&, const std::string&, LogType) {
    ++calls;
    Log::unsubscribe(id);
  });
  Log::write("one");
  Log::write("two");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ef
