// Every JSON file the game reads, given what a careless level designer or an
// attacker might write: numbers beyond a double, values of the wrong type,
// deep nesting. Each is refused with its file named, and nothing throws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.hpp"
#include "platform/animation/AnimationController.hpp"
#include "platform/audio/SoundGroups.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/JsonLimits.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

// The brackets balance, so this is well-formed JSON and only its depth of 100000 can be the reason
// to refuse it.
const std::string deep = std::string(100000, '[') + std::string(100000, ']');

TEST(BadJson, AnimationFilesAreRefusedWithoutThrowing) {
  // Each text is wrong in one respect where possible, so a missing check cannot hide behind
  // another one. 1e999 is beyond the largest double, about 1.8e308.
  const std::string cases[] = {
      R"({"version": 1, "states": [{"name": "a", "length": 1e999}]})",
      R"({"version": 1, "states": [{"name": "a", "length": 1, "frames": [{"time": 0, "parts": {"p": ["x", 1]}}]}]})",
      R"({"version": 1, "states": [{"name": "a", "length": 1, "frames": [{"time": 0, "parts": {"p": [1]}}]}]})",
      R"({"version": 1, "states": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "a", "conditions": {"x": 5}}]})",
      R"({"version": 1, "states": [{"name": "a", "length": 1}], "events": [{"state": "a", "time": "0", "operation": 3}]})",
      R"({"version": 1, "states": [{"name": 5, "length": 1}]})",
      R"({"version": "1", "states": null})",
      "{\"version\": 1, \"states\": " + deep + "}",
  };
  for (const std::string& text : cases) {
    AnimationControllerLoad load;
    // The message shows only the start of the text, because the deeply nested case would print
    // 200000 brackets.
    EXPECT_NO_THROW(load = parseAnimationController(text, "bad.json", "Bad")) << text.substr(0, 100);
    EXPECT_FALSE(load.controller) << text.substr(0, 100);
    // ASSERT, since the next line reads the first error and must not run on an empty list.
    ASSERT_FALSE(load.errors.empty()) << text.substr(0, 100);
    EXPECT_NE(load.errors[0].find("bad.json"), std::string::npos) << load.errors[0];
  }
}

TEST(BadJson, SoundGroupFilesAreRefusedWithoutThrowing) {
  // loadFile takes a path and not a text, so each case goes through a real file, overwritten every
  // time.
  const auto file = std::filesystem::temp_directory_path() / "ef-bad-groups.json";
  const std::string cases[] = {
      R"({"version": 1, "groups": {"a": ["x"]}, "n": 1e999})",
      R"({"version": 1, "groups": {"a": 5}})",
      R"({"version": 1, "groups": [1, 2]})",
      "{\"version\": 1, \"groups\": " + deep + "}",
  };
  Engine e;
  for (const std::string& text : cases) {
    // The stream is a temporary: it is closed at the end of this statement, so the whole text is
    // on disk before loadFile opens it.
    std::ofstream(file) << text;
    // Starts as true so that a throw, which leaves it unassigned, fails the check for false as
    // well.
    bool ok = true;
    EXPECT_NO_THROW(ok = e.system<SoundGroups>()->loadFile(file)) << text.substr(0, 80);
    EXPECT_FALSE(ok) << text.substr(0, 80);
  }
  std::filesystem::remove(file);
}

TEST(BadJson, InputScriptsAreRefusedWithTheirReason) {
  struct Case {
    std::string text;
    // Part of the expected error. Empty means that the text is not refused for its nesting, and
    // then only the absence of a throw is checked.
    std::string says;
  } cases[] = {
      {R"({"version": 1, "events": [{"frame": 1, "key": "Right", "action": 5}]})", "\"action\" must be a text"},
      {R"({"version": 1, "events": [{"frame": 1, "key": "Right", "action": null}]})", "\"action\" must be a text"},
      {R"({"version": 1, "events": [null]})", "events[0]: must be an object"},
      {R"({"version": 1, "events": [{}]})", "\"frame\" must be a whole number"},
      {R"({"version": 1, "events": [{"frame": 4294967296, "key": "Up", "action": "down"}]})", "\"frame\" must be"},
      {R"({"version": 1, "events": [{"frame": -1, "key": "Up", "action": "down"}]})", "\"frame\" must be"},
      {R"({"version": 1, "events": [{"frame": 1.5, "key": "Up", "action": "down"}]})", "\"frame\" must be"},
      {R"({"version": 1, "events": [{"frame": 1, "pointer": 99999999999, "action": "down", "x": 1, "y": 1}]})",
       "\"pointer\" must be"},
      {R"({"version": 4294967297, "events": []})", "version 4294967297 is not supported"},
      {R"({"version": 1, "frames": 99999999999})", "\"frames\" must be a whole number from 0 to 100000000"},
      {R"({"version": 1, "seed": 4294967296})", "\"seed\" must be"},
      {R"({"version": 1, "scene": 1e999})", "not valid JSON"},
      {"{\"version\": 1, \"events\": " + deep + "}", "nested deeper than 64"},
      {"{\"version\": 1, \"expect\": {\"won\": " + std::string(60, '[') + std::string(60, ']') + "}}", ""},
  };
  // Several numbers are chosen for what cutting them to 32 bits would do: frame 4294967296 would
  // turn into 0, and version 4294967297 into 1, the supported one. The range must therefore be
  // checked before the value is narrowed.
  for (const Case& c : cases) {
    std::string error;
    std::optional<InputScript> s;
    EXPECT_NO_THROW(s = parseInputScript(c.text, "bad.json", error)) << c.text.substr(0, 100);
    // The last case has 60 arrays inside two objects, 62 levels against a limit of 64.
    if (c.says.empty()) continue;  // a value nested within the limit is taken
    EXPECT_FALSE(s) << c.text.substr(0, 100);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the error begins with the file name.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  }
}

TEST(BadJson, SceneFilesNameTheFileAndThePositionOfASyntaxError) {
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {R"({"layers": [], "width": 1e999})", "number overflow"},
      {"{\"layers\": [\n{\"objects\": [}]}", "line 2"},
      {"{\"layers\": " + deep + "}", "nested deeper than 64"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    std::optional<SceneFile> scene;
    EXPECT_NO_THROW(scene = parseSceneFile(c.text, "bad.tmj", errors));
    EXPECT_FALSE(scene);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind("bad.tmj", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST(JsonLimits, WholeNumbersAreTakenOnlyInTheirRange) {
  using nlohmann::json;
  EXPECT_EQ(wholeNumber(json(5), 0, 10), 5);
  EXPECT_EQ(wholeNumber(json(11), 0, 10), std::nullopt);
  EXPECT_EQ(wholeNumber(json(-1), 0, 10), std::nullopt);
  // The largest unsigned 64-bit number, which would turn into -1 if it were read as signed. It
  // must be refused as out of range, not converted.
  EXPECT_EQ(wholeNumber(json(18446744073709551615ull), 0, INT64_MAX), std::nullopt);
  // Stored as a floating-point number, and refused for that even though its value is whole.
  EXPECT_EQ(wholeNumber(json(2.0), 0, 10), std::nullopt);
  EXPECT_EQ(wholeNumber(json("3"), 0, 10), std::nullopt);
  // Brackets inside a string are text and add no depth; this document is only one level deep.
  EXPECT_TRUE(jsonNestsWithin(R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
  // The limit itself is still allowed: 64 levels pass and 65 do not.
  EXPECT_TRUE(jsonNestsWithin(std::string(64, '[') + std::string(64, ']')));
  EXPECT_FALSE(jsonNestsWithin(std::string(65, '[') + std::string(65, ']')));
}

}  // namespace
}  // namespace ef
