// Bad scene files: each kind of problem gives its message, every problem of a
// file is reported, and nothing is built.

#include <gtest/gtest.h>

#include <variant>

#include "SceneFileTestComponents.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

/// A small map: Door (id 1) with `door` as its properties, Lamp (2) with a
/// SceneTestTarget, Plain (3) with nothing, an unnamed point (4) with `other`.
std::string sceneText(const std::string& door, const std::string& other = "[]") {
  // Both arguments are pasted in as raw JSON, so a caller passes a whole array, brackets included.
  // Object 4 has an empty name, which is why messages about it say "#4", and being a point it has
  // no shape for a Collider to use.
  return R"({"type":"map","orientation":"orthogonal","layers":[{"id":1,"name":"world","type":"objectgroup","objects":[
    {"id":1,"name":"Door","x":0,"y":0,"width":32,"height":32,"properties":)" +
         door + R"(},
    {"id":2,"name":"Lamp","x":0,"y":0,"width":32,"height":32,"properties":[
      {"name":"SceneTestTarget","type":"class","propertytype":"SceneTestTarget","value":{}}]},
    {"id":3,"name":"Plain","x":0,"y":0,"width":32,"height":32},
    {"id":4,"name":"","x":0,"y":0,"point":true,"properties":)" +
         other + "}]}]}";
}

/// Door's properties: a SceneTestProbe with these members.
std::string probe(const std::string& members) {
  // The members land between the braces of "value", without a comma at either end: probe with
  // "count":1 gives "value":{"count":1}. The result is a complete one-element array, so it can be
  // handed to sceneText as it is.
  return R"([{"name":"SceneTestProbe","type":"class","propertytype":"SceneTestProbe","value":{)" + members + "}}]";
}

/// A probe with its required settings and one more member.
std::string probeWith(const std::string& member) { return probe(R"("count":1,"speed":1,)" + member); }

struct BadCase {
  const char* what;
  std::string text;
  std::vector<std::string> errors;  // each reported line starts with its entry
};

// A case keeps the rest of its map valid, because an extra fault would add a line and break the
// count. That is why probeWith supplies count and speed: without them the required-setting message
// would join the one under test. The offending value is quoted as JSON, so text shows with its
// quotes (got "3") and a number without them (got 2.5).
TEST(SceneFileErrors, EachKindOfProblemHasItsMessage) {
  // Two cases expect more than one line. In the parent loop, Door has parent 4 and object 4 has
  // parent 1, and each member of the loop gets its own line. The last case puts faults in two
  // objects and fixes the order: Door's tag and #4's hidden come before the settings of Door's
  // component, so plain properties of both objects are reported ahead of component values. Its
  // substr(1) drops the opening bracket of probe(), so that the tag and the probe share one array.
  const BadCase cases[] = {
      {"not JSON", R"({"layers": [)", {"t.tmj: not a JSON file: parse error at line 1"}},
      {"not a map", "[1, 2]", {"t.tmj: not a Tiled map (a JSON object with an array \"layers\")"}},
      {"unknown component",
       sceneText(R"([{"name":"Dor","type":"class","propertytype":"Dor","value":{}}])"),
       {"t.tmj: Door: Dor: no component class is named \"Dor\""}},
      {"class without a class name",
       sceneText(R"([{"name":"Thing","type":"class","value":{}}])"),
       {"t.tmj: Door: Thing: a class property without a propertytype, and no component class is named \"Thing\""}},
      {"unknown setting",
       sceneText(probeWith(R"("sped":2)")),
       {"t.tmj: Door: SceneTestProbe.sped: SceneTestProbe has no setting \"sped\""}},
      {"missing setting",
       sceneText(probe(R"("count":1)")),
       {"t.tmj: Door: SceneTestProbe.speed: required setting missing"}},
      {"float as text",
       sceneText(probe(R"("count":1,"speed":"fast")")),
       {"t.tmj: Door: SceneTestProbe.speed: expected a float, got \"fast\""}},
      {"int with a fraction",
       sceneText(probe(R"("count":2.5,"speed":1)")),
       {"t.tmj: Door: SceneTestProbe.count: expected an int, got 2.5"}},
      {"int as text",
       sceneText(probe(R"("count":"3","speed":1)")),
       {"t.tmj: Door: SceneTestProbe.count: expected an int, got \"3\""}},
      {"enum by name",
       sceneText(probeWith(R"("mode":"Fast")")),
       {"t.tmj: Door: SceneTestProbe.mode: expected an int, got \"Fast\""}},
      {"bool as text",
       sceneText(probeWith(R"("flag":"yes")")),
       {"t.tmj: Door: SceneTestProbe.flag: expected a bool, got \"yes\""}},
      {"string as number",
       sceneText(probeWith(R"("label":5)")),
       {"t.tmj: Door: SceneTestProbe.label: expected a string, got 5"}},
      {"vector member",
       sceneText(probeWith(R"("offset":{"x":1,"z":2})")),
       {"t.tmj: Door: SceneTestProbe.offset: Vec2 has no member \"z\""}},
      {"vector as array",
       sceneText(probeWith(R"("offset":[1,2])")),
       {"t.tmj: Door: SceneTestProbe.offset: expected a Vec2 {x, y}, got [1,2]"}},
      {"text style as a number",
       sceneText(probeWith(R"("style":12)")),
       {"t.tmj: Door: SceneTestProbe.style: expected a GuiStyle {fontSize, color, wordWrap}, got 12"}},
      {"text style member",
       sceneText(probeWith(R"("style":{"size":12})")),
       {"t.tmj: Door: SceneTestProbe.style: GuiStyle has no member \"size\""}},
      {"text style of no size",
       sceneText(probeWith(R"("style":{"fontSize":0})")),
       {"t.tmj: Door: SceneTestProbe.style: fontSize: expected a float above 0 up to 512, got 0"}},
      {"text style too large",
       sceneText(probeWith(R"("style":{"fontSize":4000})")),
       {"t.tmj: Door: SceneTestProbe.style: fontSize: expected a float above 0 up to 512, got 4000"}},
      {"text style colour by name",
       sceneText(probeWith(R"("style":{"color":"red"})")),
       {"t.tmj: Door: SceneTestProbe.style: color: expected a color \"#AARRGGBB\" or \"#RRGGBB\", got \"red\""}},
      {"text style wrapping as text",
       sceneText(probeWith(R"("style":{"wordWrap":"yes"})")),
       {"t.tmj: Door: SceneTestProbe.style: wordWrap: expected a bool, got \"yes\""}},
      {"colour by name",
       sceneText(probeWith(R"("tint":"red")")),
       {"t.tmj: Door: SceneTestProbe.tint: expected a color \"#AARRGGBB\" or \"#RRGGBB\", got \"red\""}},
      {"reference to no object",
       sceneText(probeWith(R"("partner":99)")),
       {"t.tmj: Door: SceneTestProbe.partner: no object has id 99"}},
      {"reference by name",
       sceneText(probeWith(R"("partner":"Lamp")")),
       {"t.tmj: Door: SceneTestProbe.partner: expected an object id, got \"Lamp\""}},
      {"component reference to an object without it",
       sceneText(probeWith(R"("target":3)")),
       {"t.tmj: Door: SceneTestProbe.target: object 'Plain' has no SceneTestTarget component"}},
      {"component list item without it",
       sceneText(probeWith(R"("targets":[{"type":"object","value":2},{"type":"object","value":3}])")),
       {"t.tmj: Door: SceneTestProbe.targets: item 2: object 'Plain' has no SceneTestTarget component"}},
      {"object list item to no object",
       sceneText(probeWith(R"("group":[42])")),
       {"t.tmj: Door: SceneTestProbe.group: item 1: no object has id 42"}},
      {"float list item",
       sceneText(probeWith(R"("weights":"1, x")")),
       {"t.tmj: Door: SceneTestProbe.weights: item 2: expected a float, got \"x\""}},
      {"string list item",
       sceneText(probeWith(R"("words":[{"type":"int","value":1}])")),
       {"t.tmj: Door: SceneTestProbe.words: item 1: expected a string, got 1"}},
      {"tag", sceneText(R"([{"name":"tag","type":"int","value":5}])"), {"t.tmj: Door: tag: expected a string, got 5"}},
      {"layer",
       sceneText(R"([{"name":"layer","type":"int","value":32}])"),
       {"t.tmj: Door: layer: expected an int from 0 to 31, got 32"}},
      {"hidden",
       sceneText(R"([{"name":"hidden","type":"string","value":"no"}])"),
       {"t.tmj: Door: hidden: expected a bool, got \"no\""}},
      {"parent that is no object",
       sceneText(R"([{"name":"parent","type":"object","value":99}])"),
       {"t.tmj: Door: parent: no object has id 99"}},
      {"own parent",
       sceneText(R"([{"name":"parent","type":"object","value":1}])"),
       {"t.tmj: Door: parent: an object cannot be its own parent"}},
      {"parent loop",
       sceneText(R"([{"name":"parent","type":"object","value":4}])",
                 R"([{"name":"parent","type":"object","value":1}])"),
       {"t.tmj: Door: parent: the parents form a loop back to this object",
        "t.tmj: #4: parent: the parents form a loop back to this object"}},
      {"unknown plain property",
       sceneText(R"([{"name":"speed","type":"float","value":1}])"),
       {"t.tmj: Door: speed: not a scene object property (tag, layer, parent, hidden)"}},
      {"unnamed object",
       sceneText("[]", R"([{"name":"tag","type":"int","value":1}])"),
       {"t.tmj: #4: tag: expected a string, got 1"}},
      {"collider on a point",
       sceneText("[]", R"([{"name":"Collider","type":"class","propertytype":"Collider","value":{}}])"),
       {"t.tmj: #4: Collider: a point has no shape"}},
      {"every problem of the file",
       sceneText(R"([{"name":"tag","value":5},)" + probe(R"("count":1,"speed":"fast","tint":"red")").substr(1),
                 R"([{"name":"hidden","value":1}])"),
       {"t.tmj: Door: tag: expected a string, got 5", "t.tmj: #4: hidden: expected a bool, got 1",
        "t.tmj: Door: SceneTestProbe.speed: expected a float, got \"fast\"",
        "t.tmj: Door: SceneTestProbe.tint: expected a color"}},
  };
  for (const BadCase& c : cases) {
    // Names the case in a failure, since the assertions below are the same lines for the whole
    // table.
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    EXPECT_FALSE(parseSceneFile(c.text, "t.tmj", errors));
    // Has to be an ASSERT: the loop below indexes both lists with one counter and would run past
    // the shorter one. It also leaves the test at once, so cases after a wrong count are not
    // tried.
    ASSERT_EQ(errors.size(), c.errors.size()) << (errors.empty() ? "no error" : errors.front());
    // Compares only as many characters as the expected entry has. For the bad tint in the last
    // case "expected a color" is enough, though the line goes on to describe the formats. A
    // reported line shorter than its entry simply fails to match, because substr stops at the end
    // of the text.
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_EQ(errors[i].substr(0, c.errors[i].size()), c.errors[i]) << errors[i];
  }
}

TEST(SceneFileErrors, BadMapPropertyIsAFileProblem) {
  std::string text = sceneText("[]");
  // 12 is the length of "type":"map" with its quotes. The first match is the one at the top of the
  // map, so the properties array becomes the map's own and not a layer's or an object's.
  text.replace(text.find(R"("type":"map")"), 12,
               R"("type":"map","properties":[{"name":"pixelsPerUnit","type":"float","value":0}])");
  std::vector<std::string> errors;
  EXPECT_FALSE(parseSceneFile(text, "t.tmj", errors));
  // The whole line is compared here, and it names only the file and the property, as no object is
  // concerned. The given 0 lies below the lower limit of 0.001.
  EXPECT_EQ(errors, std::vector<std::string>{"t.tmj: pixelsPerUnit: expected a float from 0.001 to 1e+06, got 0"});
}

/// The value that good members give the probe's setting.
SettingValue probeSetting(const std::string& members, const std::string& setting) {
  std::vector<std::string> errors;
  // The probe is placed on Door and the other objects stay as they are, so the members passed in
  // must include the required count and speed or the parse fails.
  const std::optional<SceneFile> scene = parseSceneFile(sceneText(probe(members)), "t.tmj", errors);
  EXPECT_TRUE(scene) << (errors.empty() ? "" : errors.front());
  // EXPECT_TRUE records the failure but carries on, so this return is what keeps the loop from
  // reading an empty optional.
  if (!scene) return {};
  // Door is the first object in sceneText and the probe its only component, so the two front()
  // calls depend on that order.
  for (const SceneSetting& s : scene->objects.front().components.front().settings)
    if (s.decl->name == setting) return s.value;
  // Makes a misspelt setting name fail by itself; otherwise the empty value returned below might
  // happen to equal what the caller expects.
  ADD_FAILURE() << "no setting " << setting;
  return {};
}

TEST(SceneFileValues, AcceptsEachWrittenFormOfAValue) {
  using Floats = std::vector<float>;
  using Strings = std::vector<std::string>;
  // Six digits carry no alpha, which then is 1. The pairs read red, green, blue: ff is 1, 80 is
  // 128 of 255, 00 is 0.
  EXPECT_EQ(std::get<Color>(probeSetting(R"("count":1,"speed":1,"tint":"#ff8000")", "tint")),
            (Color{1, 128 / 255.0f, 0, 1}));
  // With eight digits the alpha comes first: 00 is the alpha and the three ff pairs make white.
  // Read with alpha last, the same text would be opaque cyan.
  EXPECT_EQ(std::get<Color>(probeSetting(R"("count":1,"speed":1,"tint":"#00ffffff")", "tint")), (Color{1, 1, 1, 0}));
  // A number written with a decimal point is still an int when it has no fraction, so -2.0 becomes
  // -2, whereas 2.5 is refused in the table above. The enum setting is held as an int, hence
  // std::get of int.
  EXPECT_EQ(std::get<int>(probeSetting(R"("count":1,"speed":1,"mode":-2.0)", "mode")), -2);
  EXPECT_EQ(std::get<float>(probeSetting(R"("count":1,"speed":4)", "speed")), 4.0f);  // an int is a float too
  // A vector may name just one of its members; x is left out here and comes back as 0.
  EXPECT_EQ(std::get<Vec2>(probeSetting(R"("count":1,"speed":1,"offset":{"y":2})", "offset")), Vec2(0, 2));
  // List items can be wrapped with a type and a value, as here, or be bare numbers, as in the next
  // check. An item marked int still ends up as a float in the list.
  EXPECT_EQ(std::get<Floats>(probeSetting(
                R"("count":1,"speed":1,"weights":[{"type":"float","value":0.5},{"type":"int","value":2}])", "weights")),
            (Floats{0.5f, 2}));
  EXPECT_EQ(std::get<Floats>(probeSetting(R"("count":1,"speed":1,"weights":[1, 2])", "weights")), (Floats{1, 2}));
  EXPECT_EQ(std::get<Floats>(probeSetting(R"("count":1,"speed":1,"weights":"")", "weights")), Floats{});
  // A list can also be written as one text: it is split at the commas and the spaces around each
  // item are dropped.
  EXPECT_EQ(std::get<Strings>(probeSetting(R"("count":1,"speed":1,"words":" up , down ")", "words")),
            (Strings{"up", "down"}));
}

}  // namespace
}  // namespace ef
