// Scene files loading into the objects they describe.

#include "platform/scenefile/SceneFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "SceneFileTestComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {
namespace {

using test::SceneTestProbe;
using test::SceneTestTarget;

const std::filesystem::path kScenes = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes";

/// Every error line written to the log while it lives.
struct LogErrors {
  // The callback holds `this`, so the object must stay where it was built until the destructor
  // unsubscribes it. In the tests it is declared after the engine and so goes first: errors logged
  // while the engine is torn down are not collected.
  LogErrors() {
    id = Log::subscribe([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) lines.push_back(text);
    });
  }
  ~LogErrors() { Log::unsubscribe(id); }
  // The subscription's id, needed to end it in the destructor.
  int id;
  std::vector<std::string> lines;
};

/// Starts the scene `name` of tests/scenes through the scene file finder.
bool startFromFile(Engine& engine, const std::string& name) {
  // The build list holds just this one scene, and both it and the finder are set before start()
  // looks the name up. The result is false when the scene could not be started.
  engine.scenes().setBuildList({name});
  engine.scenes().setFinder(sceneFileFinder(kScenes));
  return engine.start(name);
}

/// The one object named `name` (hidden ones too).
SceneObject& object(Engine& engine, std::string_view name) {
  // Walks all objects instead of calling engine.find(), which does not return inactive ones such
  // as the Lamp. A second match fails the test but lets it go on with the later object; no match
  // throws, which GoogleTest reports as a failure.
  SceneObject* found = nullptr;
  for (const auto& o : engine.objects())
    if (o->name() == name) {
      EXPECT_EQ(found, nullptr) << "two objects named " << name;
      found = o.get();
    }
  if (!found) throw std::runtime_error("no object named " + std::string(name));
  return *found;
}

// `what` tells the failing pair apart, as many calls share these two lines.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(SceneFile, LoadsObjectsTagsLayersAndHiddenFlags) {
  Engine engine;
  LogErrors errors;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  // front() is evaluated only when the check fails, and then there is at least one line.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  // This has to stop the test on failure, because the loop below indexes the objects by the length
  // of `names`.
  ASSERT_EQ(engine.objects().size(), 11u);
  // Scene order is file order: layers, then objects within a layer.
  const char* names[] = {"Ground", "Door", "Lamp", "", "Ramp", "Rail", "Pill", "Ball", "Panel", "Button", "Shifted"};
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(engine.objects()[i]->name(), names[i]);

  SceneObject& ground = object(engine, "Ground");
  EXPECT_EQ(ground.tag(), "Ground");
  EXPECT_EQ(ground.layer(), 3);
  SceneObject& door = object(engine, "Door");
  EXPECT_EQ(door.tag(), "Untagged");
  EXPECT_EQ(door.layer(), Layers::Default);
  EXPECT_TRUE(door.activeInScene());
  SceneObject& lamp = object(engine, "Lamp");
  // The Lamp is loaded although it is hidden: it is in the object list, but find() passes over it.
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_EQ(engine.find("Lamp"), nullptr);
  EXPECT_EQ(object(engine, "Panel").layer(), Layers::UI);
  EXPECT_EQ(object(engine, "Button").layer(), Layers::UI);
}

TEST(SceneFile, ConvertsPixelsToWorldUnitsAboutTiledPivots) {
  Engine engine;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  // Rectangle 640 x 32 at (0, 320) px: centre (320, 336) px, 32 px per unit, y up.
  expectNear(object(engine, "Ground").transform().position().xy(), {10, -10.5f}, "rectangle centre");
  // 64 x 32 at (64, 64) px turned 90 degrees clockwise about its top-left corner:
  // the centre swings to (48, 96) px; our rotation is counter-clockwise.
  const Transform& door = object(engine, "Door").transform();
  // Half the size is (32, 16) px; turned clockwise with y down it becomes (-16, 32). Added to the
  // corner (64, 64) that is (48, 96) px, and divided by 32 with y flipped it is (1.5, -3).
  expectNear(door.position().xy(), {1.5f, -3}, "turned rectangle centre");
  EXPECT_FLOAT_EQ(door.rotation(), -90);
  expectNear(object(engine, "Pill").transform().position().xy(), {15.5f, -2.5f}, "ellipse centre");
  // The point has no name, so it is reached by its place in the scene order, index 3.
  expectNear(engine.objects()[3]->transform().position().xy(), {1, -1}, "point");
  // A polygon's position is the object's own x, y and not the centre of its points; the collider's
  // points are relative to it.
  expectNear(object(engine, "Ramp").transform().position().xy(), {3, -5}, "polygon origin");
  // Group offset (16, -32) plus the layer's own offset x 16.
  expectNear(object(engine, "Shifted").transform().position().xy(), {1, 1}, "layer offsets");
}

TEST(SceneFile, ChildrenKeepTheirAbsolutePositionsFromTheFile) {
  Engine engine;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  const Transform& lamp = object(engine, "Lamp").transform();
  ASSERT_EQ(lamp.parent(), &object(engine, "Door").transform());
  // The file's position is taken as a world position even for a child, so the parent's place and
  // turn must not be added to it.
  expectNear(lamp.position().xy(), {11, -4}, "child world position");
  EXPECT_NEAR(lamp.rotation(), 0, 1e-4f);
  // In the parent's frame (at (1.5, -3), turned -90 degrees) the offset (9.5, -1) is (1, 9.5).
  expectNear(lamp.localPosition().xy(), {1, 9.5f}, "child local position");
  // The parent's -90 plus this 90 gives the world rotation of 0 checked above.
  EXPECT_NEAR(lamp.localRotation(), 90, 1e-4f);
}

TEST(SceneFile, UiObjectsAreCanvasRectanglesWithYUp) {
  Engine engine;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  SceneObject& panel = object(engine, "Panel");
  SceneObject& button = object(engine, "Button");
  // 600 x 600 at (660, 240) px: centre (960, 540), 1080 - 540 = 540.
  expectNear(panel.transform().position().xy(), {960, 540}, "panel centre");
  ASSERT_NE(panel.getComponent<UiRect>(), nullptr);
  expectNear(panel.getComponent<UiRect>()->size, {600, 600}, "panel size");
  // 200 x 100 at (700, 800) px: centre (800, 850) px, canvas y 230; local to the panel.
  expectNear(button.transform().position().xy(), {800, 230}, "button centre");
  // World minus parent, as the panel is not turned: 800 - 960 = -160 and 230 - 540 = -310.
  expectNear(button.transform().localPosition().xy(), {-160, -310}, "button local");
  ASSERT_EQ(button.components().size(), 1u) << "the file's UiRect is the object's UiRect";
  // Read from the same single UiRect as the size below, so the settings from the file and the size
  // of the rectangle end up in one component.
  EXPECT_EQ(button.getComponent<UiRect>()->sortOrder, 2);
  expectNear(button.getComponent<UiRect>()->size, {200, 100}, "button size");
}

TEST(SceneFile, FillsSettingsOfEveryType) {
  Engine engine;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  // The Door's probe refers to the Lamp, which comes later in the file, so references can be
  // resolved only once the later objects exist.
  const SceneTestProbe* probe = object(engine, "Door").getComponent<SceneTestProbe>();
  ASSERT_NE(probe, nullptr);
  SceneObject& lamp = object(engine, "Lamp");
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, 3) << "a whole float is an int";
  EXPECT_EQ(probe->mode, test::SceneTestMode::Fast);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->label, "north");
  EXPECT_EQ(probe->offset, Vec2(1.5f, -2)) << "Vec2 settings are values, not converted";
  EXPECT_EQ(probe->tint, (Color{1, 0, 64 / 255.0f, 128 / 255.0f}));
  EXPECT_EQ(probe->partner.get(), &lamp);
  // A component reference names an object in the file but must point to the SceneTestTarget on
  // that object, not to the object itself.
  EXPECT_EQ(probe->target.get(), lamp.getComponent<SceneTestTarget>());
  // The size check comes first and stops the test, since the next lines index the list. The empty
  // reference keeps its slot, so the list has three entries and not two.
  ASSERT_EQ(probe->group.size(), 3u);
  EXPECT_EQ(probe->group[0].get(), &lamp);
  EXPECT_EQ(probe->group[1].get(), engine.objects()[3].get());
  EXPECT_FALSE(probe->group[2]) << "id 0 is no object";
  ASSERT_EQ(probe->targets.size(), 1u);
  EXPECT_EQ(probe->targets[0].get(), lamp.getComponent<SceneTestTarget>());
  EXPECT_EQ(probe->weights, (std::vector<float>{1, 2.5f, -3})) << "comma-separated floats";
  EXPECT_EQ(probe->words, (std::vector<std::string>{"a", "b c"}));
  // The component starts with size 30, blue and word wrap on. The file replaces the size and the
  // colour one by one, not the style as a whole.
  EXPECT_FLOAT_EQ(probe->style.fontSize, 12);
  EXPECT_EQ(probe->style.color, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
  EXPECT_TRUE(probe->style.wordWrap) << "a member the file leaves out keeps the component's value";
  // 7 differs from the field's initial 0, so it can only have come from loading.
  EXPECT_EQ(lamp.getComponent<SceneTestTarget>()->value, 7);
}

TEST(SceneFile, CollidersTakeTheShapeOfTheirObjects) {
  Engine engine;
  ASSERT_TRUE(startFromFile(engine, "scene_basic"));
  const Collider* box = object(engine, "Ground").getComponent<Collider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->shape(), Collider::Shape::Box);
  // 640 x 32 px at 32 px per unit.
  expectNear(box->size, {20, 1}, "box size");
  // Polygon and polyline points: relative to the object's x, y, world units, y up.
  const Collider* ramp = object(engine, "Ramp").getComponent<Collider>();
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(ramp->shape(), Collider::Shape::Polygon);
  EXPECT_EQ(ramp->points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}}));
  const Collider* rail = object(engine, "Rail").getComponent<Collider>();
  ASSERT_NE(rail, nullptr);
  EXPECT_EQ(rail->shape(), Collider::Shape::Chain);
  // A polyline stays open: its last point is not joined to the first.
  EXPECT_FALSE(rail->loop());
  EXPECT_EQ(rail->points(), (std::vector<Vec2>{{0, 0}, {1, -1}, {3, -1}}));
  const Collider* pill = object(engine, "Pill").getComponent<Collider>();
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->shape(), Collider::Shape::Capsule);
  // The ellipse that is longer than it is high becomes a capsule with the full width and height as
  // its size.
  expectNear(pill->size, {3, 1}, "capsule size");
  const Collider* ball = object(engine, "Ball").getComponent<Collider>();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->shape(), Collider::Shape::Circle);
  // A circle stores its radius, so this is half of its width of one unit.
  EXPECT_FLOAT_EQ(ball->radius, 0.5f);
  EXPECT_TRUE(ball->trigger) << "settings and shape together";
}

TEST(SceneFile, SameSceneRunTwiceGivesTheSameTransformHash) {
  // Each run builds its own engine, so nothing carries over from the first to the second. The 30
  // frames of 1/60 s cover half a second of play, so the hash covers the simulation as well as the
  // loading.
  auto run = [] {
    Engine engine;
    EXPECT_TRUE(startFromFile(engine, "scene_basic"));
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
    return engine.transformHash();
  };
  const std::uint64_t first = run();
  EXPECT_EQ(first, run());
  Engine empty;
  // Without this the test would also pass if the hash ignored the objects.
  EXPECT_NE(first, empty.transformHash());
}

TEST(SceneFile, BadFileStartsNoSceneAndLogsEveryProblem) {
  Engine engine;
  LogErrors errors;
  EXPECT_FALSE(startFromFile(engine, "scene_bad"));
  // One bad setting is enough to keep every object of the file out, including the good ones.
  EXPECT_TRUE(engine.objects().empty());
  EXPECT_EQ(engine.scenes().activeIndex(), -1);
  // All problems of a file arrive as one log entry, so both searches below look in the same text.
  ASSERT_EQ(errors.lines.size(), 1u);
  const std::string file = (kScenes / "scene_bad.tmj").string();
  EXPECT_NE(errors.lines[0].find(file + ": Door: SceneTestProbe.speed: expected a float, got \"fast\""),
            std::string::npos)
      << errors.lines[0];
  EXPECT_NE(errors.lines[0].find(file + ": #3: SceneTestTarget.value: expected an int, got 1.5"), std::string::npos)
      << errors.lines[0];
}

TEST(SceneFile, MissingFileStartsNoScene) {
  Engine engine;
  LogErrors errors;
  EXPECT_FALSE(startFromFile(engine, "no_such_scene"));
  // A missing file also gives a single log entry, and start() returns false instead of throwing.
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("there is no scene file"), std::string::npos) << errors.lines[0];
}

// The status is 0 when all files are good, 1 when one has errors and 2 when one is missing. The
// last case puts the missing file in the middle, so the result must be the worst status and not
// that of the last file, and the good file after it must still be checked.
TEST(SceneFileCheck, PrintsOkAndErrorsAndExitsByTheWorstFile) {
  const auto good = kScenes / "scene_basic.tmj";
  const auto bad = kScenes / "scene_bad.tmj";
  const auto missing = kScenes / "missing.tmj";
  struct Case {
    std::vector<std::filesystem::path> files;
    int status;
    std::string out;
    // Lines on the error stream: two for the bad file and one for the missing file, so 2 + 1 = 3
    // in the last case.
    std::size_t errLines;
  } cases[] = {
      {{good}, 0, good.string() + ": ok\n", 0},
      {{good, bad}, 1, good.string() + ": ok\n", 2},
      {{bad, missing, good}, 2, good.string() + ": ok\n", 3},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(checkSceneFiles(c.files, out, err), c.status) << err.str();
    EXPECT_EQ(out.str(), c.out);
    const std::string errText = err.str();
    // Counts newlines, so each message has to end with one to be counted.
    EXPECT_EQ(static_cast<std::size_t>(std::count(errText.begin(), errText.end(), '\n')), c.errLines) << errText;
  }
}

}  // namespace
}  // namespace ef
