// Level data that cannot work is refused when the scene file is read, with the
// file, the object and the setting named: mechanisms without the objects they
// move or aim at, gates without markers, sliders without a range, and shapes,
// joints and places the physics engine could not take. Data that passes plays
// without tripping the physics engine, and so does data that slips past the
// reader, which the physics layer refuses on its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

/// A world object: id, name, shape fields (JSON members) and properties.
std::string object(int id, const std::string& name, const std::string& shape, const std::string& props = "[]") {
  // `shape` is pasted in between two commas, so it must hold at least one member and no trailing
  // comma. `props` is a complete JSON array, brackets included.
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(",)" + shape + R"(,"properties":)" + props + "}";
}

// `members` goes inside the braces of "value" and may be empty, which leaves the component's
// settings at their defaults.
std::string component(const std::string& cls, const std::string& members) {
  return R"({"name":")" + cls + R"(","type":"class","propertytype":")" + cls + R"(","value":{)" + members + "}}";
}

// File coordinates are pixels with y pointing down, 32 to a world unit, and the reader turns them
// into units with y pointing up. This box is therefore 1 x 1 unit, centred at (0.5, 0.5), with its
// bottom edge on y = 0.
constexpr const char* kBox = R"("x":0,"y":-32,"width":32,"height":32)";
constexpr const char* kTrigger =
    R"({"name":"Collider","type":"class","propertytype":"Collider","value":{"trigger":true}})";
constexpr const char* kCollider = R"({"name":"Collider","type":"class","propertytype":"Collider","value":{}})";
constexpr const char* kBody = R"({"name":"Body","type":"class","propertytype":"Body","value":{}})";

/// A level of what the cases need besides their own objects (ids below 100):
/// markers Rest (101), Open (102), Up (103), Down (104) at four places, a gate
/// (105), a button part (106), a mirror (107), a body (108); on the ui layer a
/// bar with a Slider from 0 to 5 (109).
std::string level(const std::string& world) {
  // The cases refer to these objects by number, so a changed id here changes what their settings
  // point at. None of these objects may cause an error of its own, since the expected errors of a
  // case are compared as a complete list.
  const std::string common =
      object(101, "Rest", R"("x":0,"y":0,"point":true)") + "," + object(102, "Open", R"("x":0,"y":-96,"point":true)") +
      "," + object(103, "Up", R"("x":64,"y":0,"point":true)") + "," +
      object(104, "Down", R"("x":64,"y":8,"point":true)") + "," +
      object(105, "Gate", R"("x":96,"y":-64,"width":16,"height":64)", std::string("[") + kCollider + "]") + "," +
      object(106, "Part", R"("x":64,"y":-8,"width":32,"height":8)") + "," +
      object(107, "Mirror", R"("x":160,"y":-64,"width":8,"height":32)") + "," +
      object(108, "Crate", R"("x":200,"y":-32,"width":32,"height":32)",
             std::string("[") + kBody + "," + kCollider + "]");
  // The slider sets only maxValue; its minValue stays at the default 0, which the message for a
  // timed gate with timeOpen 0 quotes.
  const std::string ui =
      object(109, "Bar", R"("x":0,"y":0,"width":300,"height":20)", "[" + component("Slider", R"("maxValue":5)") + "]");
  // The case's objects come first in the world layer. The comma after them is left out when there
  // are none, as JSON allows no empty place in an array.
  return R"({"type":"map","orientation":"orthogonal","layers":[
    {"id":1,"name":"world","type":"objectgroup","objects":[)" +
         world + (world.empty() ? "" : ",") + common + R"(]},
    {"id":2,"name":"ui","type":"objectgroup","objects":[)" +
         ui + "]}]}";
}

/// A button object (id 1) with the component `cls` and these members.
std::string button(const std::string& cls, const std::string& members, const char* collider = kTrigger) {
  // The collider is a parameter so that a case can pass kCollider, which is no trigger, and get a
  // button that cannot sense what stands on it.
  return object(1, "Button", kBox, "[" + component(cls, members) + "," + collider + "]");
}

// A complete set of gate settings: gate 105 travels between markers 101 and 102, button part 106
// between 103 and 104. Cases that need a broken gate spell out the members themselves, with one of
// them changed.
constexpr const char* kGate = R"("Rope":105,"pos1":101,"pos2":102,"pos1nut":103,"pos2nut":104,"nutbam":106)";
// Adds the slider but leaves out timeOpen, which the cases append: 3 is a range the slider can
// show, 0 is not.
const std::string kTimed = std::string(kGate) + R"(,"deNut":106,"timeSlider":109)";
// The id 0 names no object. With all the posR markers empty these settings pass until a case
// appends Rope2, which then needs posR3 and posR4 and gives one error for each.
const std::string kTia2 = R"("pos1":101,"pos2":102,"posR2":0,"posR3":0,"posR4":0,"posR5":0,"posR6":0)";

// One level and the verdict expected from the reader. The tests share these rows: those with an
// empty `errors` are also played, and the last test picks one of them by its `what` text.
struct Case {
  const char* what;
  std::string world;                // the case's own objects
  std::vector<std::string> errors;  // empty: the level is good
};

// The sizes in the messages are the file's pixels divided by 32. The sliver of 64 x 0.1 becomes 2
// x 0.003125 units, under the minimum of 0.01; the polyline's points, 0.05 pixels apart, are
// 0.0015625 units apart, under 0.00505; and x = 1e9 becomes 3.125e+07, past the limit of 10000.
// Collider.offset is in units already, so 1e6 is reported unchanged. The number 1e400 fails while
// the JSON is being parsed, before there is an object to name, so its message has only the file.
const std::vector<Case>& cases() {
  // Built on the first call, when the strings above that it is made from are already initialised,
  // and kept until the program ends, so references and pointers to its rows stay valid.
  static const std::vector<Case> all = {
      // Gates and their markers.
      {"a full gate", button("controllerRope", kGate), {}},
      {"a second button of a plain gate moves only its part",
       button("controllerRope", R"("Rope":0,"pos1":0,"pos2":0,"pos1nut":103,"pos2nut":104,"nutbam":106)"),
       {}},
      {"a gate marker that is no object",
       button(
           "controllerRope2",
           R"("Rope":105,"pos1":101,"pos2":99,"pos1nut":103,"pos2nut":104,"nutbam":106,"timeOpen":0,"timeSlider":0)"),
       {"t.tmj: Button: controllerRope2.pos2: no object has id 99"}},
      {"a gate without its open marker",
       button("controllerRope", R"("Rope":105,"pos1":101,"pos2":0,"pos1nut":103,"pos2nut":104,"nutbam":106)"),
       {"t.tmj: Button: controllerRope.pos2: names no object; a gate moves its Rope object between its rest marker "
        "pos1 and its open marker pos2"}},
      {"a box gate without its gate",
       button("controllerRope2",
              R"("Rope":0,"pos1":101,"pos2":102,"pos1nut":103,"pos2nut":104,"nutbam":106,"timeOpen":0,"timeSlider":0)"),
       {"t.tmj: Button: controllerRope2.Rope: names no object; a gate moves its Rope object between its rest marker "
        "pos1 and its open marker pos2"}},
      {"a button part without its sunk marker",
       button("controllerRope", R"("Rope":105,"pos1":101,"pos2":102,"pos1nut":103,"pos2nut":0,"nutbam":106)"),
       {"t.tmj: Button: controllerRope.pos2nut: names no object; the button part nutbam moves between its raised and "
        "sunk markers"}},
      {"a button that moves nothing",
       button("controllerRope", R"("Rope":0,"pos1":0,"pos2":0,"pos1nut":0,"pos2nut":0,"nutbam":0)"),
       {"t.tmj: Button: controllerRope: the button moves neither a gate (Rope) nor a button part (nutbam)"}},
      {"a button that senses nothing",
       button("controllerRope", kGate, kCollider),
       {"t.tmj: Button: controllerRope: a button senses what stands on it through a trigger Collider on its own "
        "object, and this object has none"}},
      // Timed gates and sliders.
      {"a timed gate", button("controllerRope2", kTimed + R"(,"timeOpen":3)"), {}},
      {"a timed gate that shows its time nowhere",
       button("controllerRope2", std::string(kGate) + R"(,"deNut":106,"timeOpen":3,"timeSlider":0)"),
       {}},
      {"a timed gate with no time to show",
       button("controllerRope2", kTimed + R"(,"timeOpen":0)"),
       {"t.tmj: Button: controllerRope2.timeOpen: a timed gate's time fills its slider from minValue up to timeOpen, "
        "and timeOpen 0 is not above the minValue 0 of 'Bar'"}},
      {"sliders without a range",
       object(1, "Scale", R"("x":0,"y":0,"point":true)",
              "[" + component("Slider", R"("minValue":3,"maxValue":1)") + "]") +
           "," +
           object(2, "Flat", R"("x":0,"y":0,"point":true)",
                  "[" + component("Slider", R"("minValue":2,"maxValue":2)") + "]"),
       {"t.tmj: Scale: Slider.minValue: the slider has no range: minValue 3 is not below maxValue 1",
        "t.tmj: Flat: Slider.minValue: the slider has no range: minValue 2 is not below maxValue 2"}},
      // Beams, moving ground, levers.
      {"a beam without a direction",
       object(1, "Lamp", R"("x":0,"y":-200,"point":true)",
              "[" +
                  component(
                      "tia",
                      R"("huongChieu":{"x":0,"y":0},"pos12":0,"pos13":0,"pos14":0,"pos1":0,"pos2":0,"tiaxanh":true)") +
                  "]"),
       {"t.tmj: Lamp: tia.huongChieu: a beam needs a direction, not (0, 0)"}},
      {"a beam's gate without its markers",
       object(
           1, "Lamp", R"("x":0,"y":-200,"point":true)",
           "[" +
               component(
                   "tia",
                   R"("huongChieu":{"x":1,"y":0},"pos12":0,"pos13":0,"pos14":0,"Rope":105,"pos1":101,"pos2":0,"tiaxanh":true)") +
               "]"),
       {"t.tmj: Lamp: tia.pos2: names no object; the beam's gate moves between its rest marker pos1 and its open "
        "marker pos2"}},
      {"a beam whose markers stand on one place",
       object(1, "Lamp", R"("x":0,"y":-200,"point":true)",
              "[" + component("tialv3", R"("pos1":103,"pos2":103,"tiado":true)") + "]"),
       {"t.tmj: Lamp: tialv3.pos1: stands on pos2; the beam points from pos2 towards pos1 and needs them apart"}},
      {"a beam whose second gate has no markers",
       object(1, "Lamp", R"("x":0,"y":-200,"point":true)", "[" + component("tia2", kTia2 + R"(,"Rope2":105)") + "]"),
       {"t.tmj: Lamp: tia2.posR3: names no object; the second gate (Rope2) moves between posR4 and posR3",
        "t.tmj: Lamp: tia2.posR4: names no object; the second gate (Rope2) moves between posR4 and posR3"}},
      {"moving ground without its far marker",
       object(1, "Lift", kBox, "[" + component("moveGround", R"("pos1":101,"pos2":0)") + "]"),
       {"t.tmj: Lift: moveGround.pos2: names no object; moving ground travels between its markers pos1 and pos2"}},
      {"a lever without a gate or its second mirror",
       object(1, "Lever", kBox, "[" + component("gatCan", R"("guong":107)") + "]"),
       {"t.tmj: Lever: gatCan.guong2: left out; a lever without a gate (Rope) turns the mirrors guong and guong2"}},
      // Joints.
      {"a slider joint",
       object(1, "Handle", kBox,
              std::string("[") + kBody + "," + kCollider + "," +
                  component("JointSlider",
                            R"("connected":108,"useLimits":true,"lowerTranslation":-1,"upperTranslation":1)") +
                  "]"),
       {}},
      {"a joint between an object and itself",
       object(1, "Handle", kBox,
              std::string("[") + kBody + "," + kCollider + "," + component("JointHinge", R"("connected":1)") + "]"),
       {"t.tmj: Handle: JointHinge.connected: a joint cannot join its object to itself; leave it empty to join it to "
        "the world"}},
      {"a joint to an object without a body",
       object(1, "Handle", kBox,
              std::string("[") + kBody + "," + kCollider + "," + component("JointHinge", R"("connected":105)") + "]"),
       {"t.tmj: Handle: JointHinge.connected: object 'Gate' has no Body to join"}},
      {"a joint on an object without a body",
       object(1, "Handle", kBox, "[" + component("JointHinge", "") + "]"),
       {"t.tmj: Handle: JointHinge: a joint moves the Body of its own object, and this object has none"}},
      {"a slider joint whose limits run backwards",
       object(1, "Handle", kBox,
              std::string("[") + kBody + "," + kCollider + "," +
                  component("JointSlider", R"("useLimits":true,"lowerTranslation":2,"upperTranslation":1)") + "]"),
       {"t.tmj: Handle: JointSlider.lowerTranslation: the slider has no range: lowerTranslation 2 is above "
        "upperTranslation 1"}},
      {"a slider joint without an axis",
       object(1, "Handle", kBox,
              std::string("[") + kBody + "," + kCollider + "," + component("JointSlider", R"("axis":{"x":0,"y":0})") +
                  "]"),
       {"t.tmj: Handle: JointSlider.axis: a slider needs a direction to slide along, not (0, 0)"}},
      {"a hinge whose limits run backwards",
       object(1, "Lever", kBox,
              std::string("[") + kBody + "," + kCollider + "," +
                  component("JointHinge", R"("useLimits":true,"lowerAngle":30,"upperAngle":-30)") + "]"),
       {"t.tmj: Lever: JointHinge.lowerAngle: the limits run backwards: lowerAngle 30 is above upperAngle -30"}},
      {"a body that gravity pulls as hard as a float allows",
       object(1, "Rock", kBox, "[" + component("Body", R"("gravityScale":3e38)") + "," + kCollider + "]"),
       {}},
      {"a body as dense as a float allows",
       object(1, "Rock", kBox, std::string("[") + kBody + "," + component("Collider", R"("density":3e38)") + "]"),
       {}},
      {"a hinge motor as strong and fast as a float allows",
       object(
           1, "Wheel", kBox,
           std::string("[") + kBody + "," + kCollider + "," +
               component("JointHinge", R"("connected":108,"useMotor":true,"motorSpeed":3e38,"maxMotorTorque":3e38)") +
               "]"),
       {}},
      {"a slider motor as strong and fast as a float allows",
       object(1, "Piston", kBox,
              std::string("[") + kBody + "," + kCollider + "," +
                  component("JointSlider", R"("useMotor":true,"motorSpeed":-3e38,"maxMotorForce":3e38)") + "]"),
       {}},
      // Shapes and places.
      {"a slope",
       object(1, "Slope", R"("x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":96,"y":-32},{"x":96,"y":0}])",
              std::string("[") + kCollider + "]"),
       {}},
      {"a polygon that crosses itself",
       object(1, "Bow", R"("x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":96,"y":0},{"x":0,"y":-32},{"x":32,"y":-64}])",
              std::string("[") + kCollider + "]"),
       {"t.tmj: Bow: Collider: the polygon crosses itself"}},
      {"a polygon on one line",
       object(1, "Flat", R"("x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":32,"y":0},{"x":64,"y":0}])",
              std::string("[") + kCollider + "]"),
       {"t.tmj: Flat: Collider: the polygon has no area"}},
      {"a sliver of a box",
       object(1, "Sliver", R"("x":0,"y":0,"width":64,"height":0.1)", std::string("[") + kBody + "," + kCollider + "]"),
       {"t.tmj: Sliver: Collider: the shape is 2 x 0.003125 units; a collider is at least 0.01 units across"}},
      {"a polyline whose points are one point",
       object(1, "Edge", R"("x":0,"y":0,"polyline":[{"x":0,"y":0},{"x":0.05,"y":0}])",
              std::string("[") + kCollider + "]"),
       {"t.tmj: Edge: Collider: a polyline needs 2 points at least 0.00505 units apart"}},
      {"an object far out",
       object(1, "Far", R"("x":1e9,"y":0,"width":32,"height":32)", std::string("[") + kCollider + "]"),
       {"t.tmj: Far: x, y: the object is at (3.125e+07, -0.5); world objects lie within 10000 units of the origin, "
        "where the physics engine keeps its precision"}},
      {"an object too large",
       object(1, "Huge", R"("x":-5e8,"y":0,"width":1e9,"height":32)", std::string("[") + kCollider + "]"),
       {"t.tmj: Huge: width, height: the object is (3.125e+07, 1) units large; world objects lie within 10000 units "
        "of the origin, where the physics engine keeps its precision"}},
      {"a polygon point far out",
       object(1, "Spike", R"("x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":32,"y":0},{"x":0,"y":-1e9}])",
              std::string("[") + kCollider + "]"),
       {"t.tmj: Spike: polygon: a point is at (0, 3.125e+07); world objects lie within 10000 units of the origin, "
        "where the physics engine keeps its precision"}},
      {"a collider shifted far away",
       object(1, "Shifted", kBox, "[" + component("Collider", R"("offset":{"x":0,"y":1e6})") + "]"),
       {"t.tmj: Shifted: Collider.offset: (0, 1e+06) is more than 10000 units from the object"}},
      {"a position beyond every float",
       object(1, "Inf", R"("x":1e400,"y":0,"width":32,"height":32)", std::string("[") + kCollider + "]"),
       {"t.tmj: not a JSON file: number overflow parsing '1e400'"}},
  };
  return all;
}

TEST(LevelDataErrors, EachProblemNamesFileObjectAndSetting) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    const auto scene = parseSceneFile(level(c.world), "t.tmj", errors);
    // Compares the full list, so an extra error, a missing one or a different order fails the case
    // as much as a wrong text does.
    EXPECT_EQ(errors, c.errors);
    // The reader gives a scene exactly when it reports no error; there is no partly loaded result.
    EXPECT_EQ(scene.has_value(), c.errors.empty());
  }
}

/// Builds `scene` into an engine and plays two seconds of it.
void play(const SceneFile& scene) {
  // Nothing is checked in here. Callers run this in a child process and judge it by how that
  // process ends, so an assertion that aborts inside the physics engine shows as a wrong exit
  // status.
  Engine engine;
  // The finder and the builder it returns each hold a share of this copy, so the scene data lives
  // as long as the engine keeps either of them.
  auto shared = std::make_shared<const SceneFile>(scene);
  engine.scenes().setBuildList({"t"});
  // Ignores the name it is asked for, because "t" is the only scene in the build list.
  engine.scenes().setFinder([shared](const std::string&, std::string&) -> SceneBuilder {
    return [shared](Engine& e) { return buildSceneFile(*shared, e); };
  });
  engine.start("t");
  // 120 frames of 1/60 s make the two seconds, enough for bodies to fall, touch and be pushed by
  // joints and motors rather than only being created.
  for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
}

TEST(LevelDataErrors, GoodLevelsPlayWithoutTrippingThePhysicsEngine) {
  // In this style GoogleTest starts the test program afresh for each death test instead of only
  // forking, so the child does not inherit a process whose other threads are gone. The child runs
  // this test from its beginning until it reaches its own statement.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& c : cases()) {
    // A refused level has no scene to play.
    if (!c.errors.empty()) continue;
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    const auto scene = parseSceneFile(level(c.world), "t.tmj", errors);
    ASSERT_TRUE(scene);
    // The comma expression plays the level and then exits with 0, so only a run that gets through
    // all its frames passes. An abort ends the child alone, and the loop goes on to the next case.
    EXPECT_EXIT((play(*scene), std::exit(0)), ::testing::ExitedWithCode(0), "");
  }
}

// A diamond whose colour index is none of 0, 1 and 2 is ignored, not refused:
// the level loads and plays with it, and one warning names it.
TEST(LevelDataErrors, ADiamondOfNoColourLoadsWithAWarning) {
  std::vector<std::string> warnings;
  // Collects the text of warnings only; log messages of other types pass by. The callback holds a
  // reference to `warnings`, so it may not be called once that vector is gone.
  const int id = Log::subscribe([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(text);
  });
  // 0 and 2 are the ends of the valid range, -1 and 3 the first values outside it, and 7 lies
  // further out.
  for (int index : {-1, 0, 2, 3, 7}) {
    SCOPED_TRACE("index " + std::to_string(index));
    // Drops what the previous index logged, so the comparison below sees the warnings of this
    // level alone.
    warnings.clear();
    const std::string gem =
        object(1, "Gem", kBox,
               "[" + component("KimCuong", R"("index":)" + std::to_string(index) + R"(,"audioDiamond":0)") + "," +
                   kTrigger + "]");
    std::vector<std::string> errors;
    const auto scene = parseSceneFile(level(gem), "t.tmj", errors);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(scene);
    if (index >= 0 && index <= 2) {
      EXPECT_TRUE(warnings.empty());
      continue;
    }
    // Comparing with a list of one element also checks that the warning is given once, not once
    // per pass over the data.
    EXPECT_EQ(warnings, std::vector<std::string>{"t.tmj: Gem: KimCuong.index: colour " + std::to_string(index) +
                                                 " is none of 0 (blue), 1 (red) and 2 (white); the diamond is not "
                                                 "counted and cannot be taken"});
    // The level is played in a child process, so what the engine logs there does not end up in
    // this process's `warnings`.
    EXPECT_EXIT((play(*scene), std::exit(0)), ::testing::ExitedWithCode(0), "");
  }
  // The subscription ends here, while the vector that the callback writes to still exists.
  Log::unsubscribe(id);
}

// Returns a reference into the scene, so the changes below edit the object in place. A name that
// is not there throws, which fails the test instead of letting a change silently do nothing.
SceneFileObject& named(SceneFile& scene, const std::string& name) {
  for (SceneFileObject& o : scene.objects)
    if (o.name == name) return o;
  throw std::runtime_error("no object " + name);
}

// Looks through the object's components of class `cls` and returns the first setting declared
// under `name`, again as a reference for editing in place. It can only find settings that the
// parsed component holds, and throws for the rest.
SceneSetting& settingOf(SceneFileObject& o, const std::string& cls, const std::string& name) {
  for (SceneComponent& c : o.components)
    if (c.cls->name == cls)
      for (SceneSetting& s : c.settings)
        if (s.decl->name == name) return s;
  throw std::runtime_error("no setting " + cls + "." + name);
}

// What the reader refuses, handed to the engine anyway: the physics layer
// refuses it too (with an error in the log) instead of tripping Box2D.
TEST(LevelDataErrors, DataPastTheReaderDoesNotTripThePhysicsEngine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // JSON has no way to write infinity or not-a-number, so these values can only be put into a
  // scene after it has been read.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // One edit that turns the good scene into data the reader would have refused. `what` labels it
  // in failure messages.
  struct Change {
    const char* what;
    std::function<void(SceneFile&)> apply;
  };
  // The edits work on parsed data, in world units with y pointing up. They use Crate (Body and
  // Collider) and Gate (Collider only), which level() puts into every scene, and Handle, which
  // comes from the slider joint case.
  const Change changes[] = {
      {"a crossing polygon on a body",
       [](SceneFile& s) {
         SceneFileObject& o = named(s, "Crate");
         // Crate is read as a box, so the shape kind has to change along with the points.
         o.shape = ShapeKind::Polygon;
         // The same outline as the refused polygon Bow, whose pixels come to these units. The edge
         // from (3, 0) to (0, 1) meets the closing edge from (1, 2) to (0, 0) at about (0.43,
         // 0.86).
         o.points = {{0, 0}, {3, 0}, {0, 1}, {1, 2}};
       }},
      {"a flat polygon on a body",
       [](SceneFile& s) {
         SceneFileObject& o = named(s, "Crate");
         o.shape = ShapeKind::Polygon;
         // All three points lie on y = 0, so the outline encloses no area.
         o.points = {{0, 0}, {1, 0}, {2, 0}};
       }},
      {"a polygon of points closer than Box2D tells apart",
       [](SceneFile& s) {
         SceneFileObject& o = named(s, "Crate");
         o.shape = ShapeKind::Polygon;
         // There are three different points and a real area, but the corners are only 1e-4 units
         // apart, so a check for equal points or zero area alone would let this through.
         o.points = {{0, 0}, {1e-4f, 0}, {0, 1e-4f}};
       }},
      {"a dust-sized box on a body",
       [](SceneFile& s) {
         // Far below the 0.01 units that the reader demands of a collider, yet not zero.
         named(s, "Crate").size = {1e-6f, 1e-6f};
       }},
      {"a box of no size",
       [](SceneFile& s) {
         // Gate has no Body, so this reaches the physics layer as a collider without a body of its
         // own on the object.
         named(s, "Gate").size = {0, 0};
       }},
      {"an edge of one point",
       [](SceneFile& s) {
         SceneFileObject& o = named(s, "Gate");
         o.shape = ShapeKind::Polyline;
         // The list has two entries, so counting them is not enough; their distance of 1e-4 units
         // is what makes them one point.
         o.points = {{0, 0}, {1e-4f, 0}};
       }},
      {"a body at infinity",
       [inf](SceneFile& s) {
         named(s, "Crate").position = {inf, 0};
       }},
      {"a body at no number",
       [nan](SceneFile& s) {
         // Every ordered comparison with NaN is false, so a test of the form "further out than the
         // limit" does not catch it; it needs a check of its own.
         named(s, "Crate").position = {nan, nan};
       }},
      {"a body far out",
       [](SceneFile& s) {
         // Finite, so a check for infinity and NaN passes it; only a limit on distance stops it.
         named(s, "Crate").position = {1e30f, -1e30f};
       }},
      {"a turn of no number", [nan](SceneFile& s) { named(s, "Crate").rotation = nan; }},
      {"a joint to its own object",
       [](SceneFile& s) { settingOf(named(s, "Handle"), "JointSlider", "connected").ids = {1}; }},
      {"slider limits that run backwards",
       [](SceneFile& s) { settingOf(named(s, "Handle"), "JointSlider", "lowerTranslation").value = 5.0f; }},
  };
  // The row is found by its title, so renaming it in the table makes the assertion below fail.
  // This row is needed because its Handle has a JointSlider that sets both `connected` and the
  // limits, which the last two changes edit: `connected` becomes 1, Handle's own id, and
  // lowerTranslation becomes 5, above the upperTranslation of 1.
  const Case* joint = nullptr;
  for (const Case& c : cases())
    if (std::string(c.what) == "a slider joint") joint = &c;
  ASSERT_NE(joint, nullptr);
  std::vector<std::string> errors;
  const auto good = parseSceneFile(level(joint->world), "t.tmj", errors);
  ASSERT_TRUE(good);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Each change starts from a new copy of the good scene, so the edits do not add up and a
    // failure points to one change.
    SceneFile bad = *good;
    change.apply(bad);
    // Refusing the bad part has to leave the engine able to run: the child must still get through
    // the two seconds and exit with 0.
    EXPECT_EXIT((play(bad), std::exit(0)), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace ef
