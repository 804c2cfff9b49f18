// Numbers outside what a setting accepts: a scene that would make a size, a
// rate or a step zero, negative or not finite is refused, naming file, object
// and setting, and checked in the type the component keeps (a number that
// only becomes 0 as a 32-bit float is refused too). Every shipped scene passes.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

/// A component with one ranged setting of each number kind.
class SceneRangeProbe : public Component {
 public:
  // The starting values lie inside the ranges registered below, so a setting that a scene leaves
  // out is usable.
  int count = 1;
  float rate = 1;
  Vec2 size{1, 1};
  std::vector<float> steps;
};

}  // namespace

EF_REGISTER_COMPONENT(SceneRangeProbe) {
  // All four are optional so that a case can write just the one it tests; a required one left out
  // would add a second line. Both ends of between are included: 10 is taken, 0 and 11 are refused.
  c.setting("count", &SceneRangeProbe::count, Need::Optional, SettingRange::between(1, 10));
  // Zero itself is outside this range, unlike atLeast(0) below, which accepts it.
  c.setting("rate", &SceneRangeProbe::rate, Need::Optional, SettingRange::positive());
  // For a vector the range applies to x and y separately, and the message names the member that
  // fails.
  c.setting("size", &SceneRangeProbe::size, Need::Optional, SettingRange::positive());
  // For a list the range applies to each item, counted from 1 in the message: in "0, 1, -2" the
  // first two pass and item 3 is refused.
  c.setting("steps", &SceneRangeProbe::steps, Need::Optional, SettingRange::atLeast(0));
}

namespace {

/// A map with one 32 x 32 rectangle "Thing" carrying class property `cls` with `members`.
std::string scene(const std::string& cls, const std::string& members, const std::string& extra = "") {
  // The extra text must start with a comma, since it is pasted straight after the height. The
  // negative-width case uses it to write "width" a second time and relies on the later value, -32,
  // being the one that is read.
  return R"({"type":"map","orientation":"orthogonal","layers":[{"id":1,"name":"world","type":"objectgroup","objects":[
    {"id":1,"name":"Thing","x":0,"y":0,"width":32,"height":32)" +
         extra + R"(,"properties":[{"name":")" + cls + R"(","type":"class","propertytype":")" + cls + R"(","value":{)" +
         members + "}}]}]}]}";
}

std::vector<std::string> problems(const std::string& text) {
  std::vector<std::string> errors;
  EXPECT_FALSE(parseSceneFile(text, "t.tmj", errors)) << "the file was taken";
  return errors;
}

struct RangeCase {
  const char* what;
  std::string text;
  std::string error;  // the one line reported
};

TEST(SceneFileRanges, EachKindOfNumberIsCheckedAgainstItsRange) {
  // Two cases turn on the type that is kept. 1e-50 is above 0 as a double but rounds to 0 as a
  // 32-bit float, so it is refused and the message says why. 1e39 exceeds the largest such float,
  // about 3.4e38, so it fails as a float before any range matters, and its message has no "above
  // 0". The bad list item is quoted because that list was written as text.
  const RangeCase cases[] = {
      {"int below", scene("SceneRangeProbe", R"("count":0)"),
       "t.tmj: Thing: SceneRangeProbe.count: expected an int from 1 to 10, got 0"},
      {"int above", scene("SceneRangeProbe", R"("count":11)"),
       "t.tmj: Thing: SceneRangeProbe.count: expected an int from 1 to 10, got 11"},
      {"zero rate", scene("SceneRangeProbe", R"("rate":0)"),
       "t.tmj: Thing: SceneRangeProbe.rate: expected a float above 0, got 0"},
      {"negative rate", scene("SceneRangeProbe", R"("rate":-0.5)"),
       "t.tmj: Thing: SceneRangeProbe.rate: expected a float above 0, got -0.5"},
      {"rate that is 0 as a float", scene("SceneRangeProbe", R"("rate":1e-50)"),
       "t.tmj: Thing: SceneRangeProbe.rate: expected a float above 0, got 1e-50 (0 as a 32-bit float)"},
      {"rate that is infinite as a float", scene("SceneRangeProbe", R"("rate":1e39)"),
       "t.tmj: Thing: SceneRangeProbe.rate: expected a float, got 1e+39"},
      {"size member", scene("SceneRangeProbe", R"("size":{"x":2,"y":0})"),
       "t.tmj: Thing: SceneRangeProbe.size: y: expected a float above 0, got 0"},
      {"list item", scene("SceneRangeProbe", R"("steps":"0, 1, -2")"),
       "t.tmj: Thing: SceneRangeProbe.steps: item 3: expected a float 0 or more, got \"-2\""},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares complete lines and a list of exactly one, so a second message fails the case as
    // surely as a wrong one.
    EXPECT_EQ(problems(c.text), std::vector<std::string>{c.error});
  }
}

TEST(SceneFileRanges, ValuesAtTheEdgesAreTaken) {
  std::vector<std::string> errors;
  // Each value sits close to a limit: 10 is the top of count, 1e-30 is tiny but not 0 as a 32-bit
  // float, 3e38 is still below the largest one, and 0 is the lowest step allowed.
  const auto file =
      parseSceneFile(scene("SceneRangeProbe", R"("count":10,"rate":1e-30,"size":{"x":0.001,"y":3e38},"steps":[0, 5])"),
                     "t.tmj", errors);
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
}

// The game's own settings that are sizes, rates, steps and shares.
TEST(SceneFileRanges, SizesRatesAndStepsOfTheGameAreRefusedWhenUnusable) {
  // Some cases write further members next to the one under test, such as snow or pos1, so that the
  // ranged setting is the only one to give a line. Limits belong to the single setting: the
  // fontSize of Text goes up to 1000, while that of a GuiStyle value ends at 512.
  const RangeCase cases[] = {
      {"camera size", scene("Camera", R"("orthographicSize":0)"),
       "t.tmj: Thing: Camera.orthographicSize: expected a float above 0 up to 1e+06, got 0"},
      {"collider size", scene("Collider", R"("size":{"x":-1,"y":1})"),
       "t.tmj: Thing: Collider.size: x: expected a float above 0, got -1"},
      {"collider bounciness", scene("Collider", R"("bounciness":1.5)"),
       "t.tmj: Thing: Collider.bounciness: expected a float from 0 to 1, got 1.5"},
      {"collider friction", scene("Collider", R"("friction":-0.1)"),
       "t.tmj: Thing: Collider.friction: expected a float 0 or more, got -0.1"},
      {"sprite size", scene("Sprite", R"("size":{"x":1,"y":0})"),
       "t.tmj: Thing: Sprite.size: y: expected a float above 0, got 0"},
      {"line width", scene("Line", R"("startWidth":-1)"),
       "t.tmj: Thing: Line.startWidth: expected a float 0 or more, got -1"},
      {"volume", scene("AudioSource", R"("volume":2)"),
       "t.tmj: Thing: AudioSource.volume: expected a float from 0 to 1, got 2"},
      {"font size", scene("Text", R"("fontSize":0)"),
       "t.tmj: Thing: Text.fontSize: expected a float above 0 up to 1000, got 0"},
      {"body type", scene("Body", R"("type":3)"), "t.tmj: Thing: Body.type: expected an int from 0 to 2, got 3"},
      {"full width of frozen water", scene("dongBang", R"("snow":0,"snowScaleMax":0)"),
       "t.tmj: Thing: dongBang.snowScaleMax: expected a float above 0, got 0"},
      {"full width of thawed ice", scene("tanBang", R"("water":0,"snowScaleMax":-3)"),
       "t.tmj: Thing: tanBang.snowScaleMax: expected a float above 0, got -3"},
      {"texture scroll rate", scene("movexich", R"("scrollSpeed":0)"),
       "t.tmj: Thing: movexich.scrollSpeed: expected a float above 0 up to 100, got 0"},
      {"camera easing rate", scene("cameraControll", R"("lowX":0,"highX":0,"smoothing":-1)"),
       "t.tmj: Thing: cameraControll.smoothing: expected a float 0 or more, got -1"},
      {"gate time",
       scene("controllerRope2",
             R"("timeOpen":-2,"timeSlider":0,"Rope":0,"pos1":0,"pos2":0,"pos1nut":0,"pos2nut":0,"nutbam":0)"),
       "t.tmj: Thing: controllerRope2.timeOpen: expected a float 0 or more, got -2"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(problems(c.text), std::vector<std::string>{c.error});
  }
}

/// A map whose only property is pixelsPerUnit = `ppu` (JSON), with one rectangle.
std::string mapWithScale(const std::string& ppu) {
  // The scale is pasted in unquoted, so 1e300 reaches the parser as a number and not as text.
  return R"({"type":"map","properties":[{"name":"pixelsPerUnit","type":"float","value":)" + ppu +
         R"(}],"layers":[{"id":1,"name":"world","type":"objectgroup","objects":[
           {"id":1,"name":"Thing","x":64,"y":64,"width":32,"height":32}]}]})";
}

TEST(SceneFileRanges, TheMapScaleAndTheShapesStayUsableNumbers) {
  // The scale's lower limit is 0.001 and not merely above 0, so 1e-50 fails against the range and
  // needs no remark about floats. Problems of the map name only the file, those of a shape also
  // the object. A width may be 0 but not negative, and for a polygon the whole offending point is
  // printed.
  const RangeCase cases[] = {
      {"scale that is 0 as a float", mapWithScale("1e-50"),
       "t.tmj: pixelsPerUnit: expected a float from 0.001 to 1e+06, got 1e-50"},
      {"negative scale", mapWithScale("-32"), "t.tmj: pixelsPerUnit: expected a float from 0.001 to 1e+06, got -32"},
      {"scale too large for a float", mapWithScale("1e300"),
       "t.tmj: pixelsPerUnit: expected a float from 0.001 to 1e+06, got 1e+300"},
      {"negative width", scene("SceneRangeProbe", "", R"(,"width":-32)"),
       "t.tmj: Thing: width: expected a number 0 or more, got -32"},
      {"polygon point beyond a float",
       scene("SceneRangeProbe", "", R"(,"polygon":[{"x":0,"y":0},{"x":1e300,"y":0},{"x":0,"y":5}])"),
       "t.tmj: Thing: polygon: a point is too far away to be a float: {\"x\":1e+300,\"y\":0}"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(problems(c.text), std::vector<std::string>{c.error});
  }
}

TEST(SceneFileRanges, EveryShippedSceneStaysWithinTheRanges) {
  std::vector<std::filesystem::path> files;
  // Looks at the folder itself without going into subfolders; scenes placed deeper are not
  // covered.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(EMBERFROST_SOURCE_DIR) / "data" / "scenes"))
    if (entry.path().extension() == ".tmj") files.push_back(entry.path());
  // An empty list would check nothing and let the test pass.
  ASSERT_FALSE(files.empty());
  std::ostringstream out, err;
  // 0 is the result when no file has a problem; otherwise the collected messages become the
  // failure text.
  EXPECT_EQ(checkSceneFiles(files, out, err), 0) << err.str();
}

TEST(SceneFileRanges, OnlyNumberSettingsTakeARange) {
  struct Flagged : Component {
    bool on = false;
  };
  // The class is built by hand on a local object, so the exception is thrown inside the test,
  // where EXPECT_THROW can catch it.
  ComponentClass cls;
  ClassBuilder<Flagged> builder(cls);
  // A range on a bool is a mistake in the registering code and not in a scene file, so it throws
  // instead of adding a line to the errors.
  EXPECT_THROW(builder.setting("on", &Flagged::on, Need::Optional, SettingRange::positive()), std::logic_error);
}

}  // namespace
}  // namespace ef
