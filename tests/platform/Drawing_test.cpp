// Drawing data: sprites and lines take their settings from scene files, keep
// their data, and go with their object when it is copied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

// One world object "Lamp" with a Sprite and a Line given every setting.
const char* const kScene = R"({
 "type": "map", "orientation": "orthogonal", "width": 10, "height": 10, "tilewidth": 32, "tileheight": 32,
 "layers": [{"id": 1, "name": "world", "type": "objectgroup", "objects": [
   {"id": 1, "name": "Lamp", "x": 64, "y": 64, "point": true, "properties": [
     {"name": "Sprite", "type": "class", "propertytype": "Sprite", "value": {
        "sprite": "lamp_post", "size": {"x": 0.5, "y": 2}, "color": "#80FF0000", "sortingOrder": 3,
        "flipX": true, "textureOffset": {"x": 0.25, "y": 0}}},
     {"name": "Line", "type": "class", "propertytype": "Line", "value": {
        "useWorldSpace": false, "startWidth": 0.2, "endWidth": 0.05, "startColor": "#FFFFFF",
        "endColor": "#0000FF", "sortingOrder": -1}}
   ]}
 ]}]
})";

// The text goes through both stages a scene file takes: parseSceneFile turns it into data and
// buildSceneFile makes the objects in the engine. The settings are then read back from the
// components themselves, so a value lost in either stage shows up here.
TEST(Drawing, SpriteAndLineSettingsComeFromSceneFiles) {
  std::vector<std::string> errors;
  std::optional<SceneFile> scene = parseSceneFile(kScene, "drawing.tmj", errors);
  ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
  Engine engine;
  ASSERT_TRUE(buildSceneFile(*scene, engine));
  SceneObject* lamp = engine.find("Lamp");
  ASSERT_NE(lamp, nullptr);

  const Sprite* sprite = lamp->getComponent<Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite, "lamp_post");
  EXPECT_EQ(sprite->size, (Vec2{0.5f, 2}));
  // Eight hex digits put alpha first: in "#80FF0000" the 80 is alpha 128, giving 128 / 255, FF is
  // red 1, and green and blue are 0. Read as red first, the same text would give a different
  // colour.
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(sprite->sortingOrder, 3);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(sprite->textureOffset, (Vec2{0.25f, 0}));

  const Line* line = lamp->getComponent<Line>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
  EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
  // Six hex digits carry no alpha, and the colour then comes out opaque, with alpha 1.
  EXPECT_EQ(line->startColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(line->endColor, (Color{0, 0, 1, 1}));
  EXPECT_EQ(line->sortingOrder, -1);
  // The scene text gives the line no points, so the list has to be empty rather than hold a
  // default segment.
  EXPECT_TRUE(line->points.empty());
}

TEST(Drawing, SpritesAndLinesGoWithTheirObjectWhenCopied) {
  Engine engine;
  SceneObject& original = engine.createObject("Rope");
  Sprite& sprite = original.addComponent<Sprite>();
  sprite.sprite = "rope";
  sprite.size = {0.25f, 3};
  sprite.color = {0.5f, 0.5f, 1, 1};
  sprite.sortingOrder = 7;
  sprite.flipX = true;
  sprite.textureOffset = {0, 0.5f};
  Line& line = original.addComponent<Line>();
  line.setPoints({{0, 0}, {1, 2}, {3, 2}});
  line.useWorldSpace = false;
  line.startWidth = 0.3f;
  line.endColor = {1, 0, 0, 1};
  // Switched off before the copy is made, so that the enabled state is seen to travel along with
  // the data.
  line.setEnabled(false);

  SceneObject& copy = engine.copy(original);
  Sprite* s = copy.getComponent<Sprite>();
  Line* l = copy.getComponent<Line>();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(s->sprite, "rope");
  EXPECT_EQ(s->size, (Vec2{0.25f, 3}));
  EXPECT_EQ(s->color, (Color{0.5f, 0.5f, 1, 1}));
  EXPECT_EQ(s->sortingOrder, 7);
  EXPECT_TRUE(s->flipX);
  EXPECT_EQ(s->textureOffset, (Vec2{0, 0.5f}));
  EXPECT_EQ(l->points, (std::vector<Vec2>{{0, 0}, {1, 2}, {3, 2}}));
  EXPECT_FALSE(l->useWorldSpace);
  EXPECT_FLOAT_EQ(l->startWidth, 0.3f);
  EXPECT_EQ(l->endColor, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(l->enabled()) << "a line that is not drawn stays so in the copy";

  // The copy holds its own data.
  s->textureOffset.x += 0.5f;
  // The copy now has four points. The original must still count three, which fails if both lines
  // share one list.
  l->points.push_back({4, 4});
  EXPECT_EQ(sprite.textureOffset, (Vec2{0, 0.5f}));
  EXPECT_EQ(line.pointCount(), 3u);
}

// The object is moved and turned first, so that world points and local points cannot give the same
// answer by chance.
TEST(Drawing, LinePointsAreInTheWorldOrLocalToTheObject) {
  Engine engine;
  SceneObject& o = engine.createObject("Beam");
  o.transform().setPosition({10, 5});
  o.transform().setRotation(90);
  Line& line = o.addComponent<Line>();
  line.setPoints({{1, 0}, {0, 2}});
  // Nothing has set useWorldSpace yet, so this also fixes its default: points are world points,
  // returned as given whatever the object's position and rotation.
  EXPECT_EQ(line.worldPoint(0), (Vec2{1, 0}));
  line.useWorldSpace = false;
  // Local points are turned by the object's rotation and then moved by its position. A turn of 90
  // degrees takes (1, 0) to (0, 1), and adding (10, 5) gives (10, 6). In the same way (0, 2)
  // becomes (-2, 0) and ends at (8, 5).
  const Vec2 p0 = line.worldPoint(0);
  const Vec2 p1 = line.worldPoint(1);
  EXPECT_NEAR(p0.x, 10, 1e-5f);
  EXPECT_NEAR(p0.y, 6, 1e-5f);
  EXPECT_NEAR(p1.x, 8, 1e-5f);
  EXPECT_NEAR(p1.y, 5, 1e-5f);

  line.startWidth = 0.2f;
  line.endWidth = 0.6f;
  line.startColor = {1, 1, 1, 1};
  line.endColor = {0, 0, 1, 0};
  // Halfway from 0.2 to 0.6 is 0.4. A position of 2 lies past the end and is held to the end width
  // instead of running on to 1.0.
  EXPECT_FLOAT_EQ(line.widthAt(0.5f), 0.4f);
  EXPECT_FLOAT_EQ(line.widthAt(2), 0.6f);
  // All four channels are blended, alpha included: red, green and alpha fall from 1 to 0 and read
  // 0.5, while blue is 1 at both ends.
  EXPECT_EQ(line.colorAt(0.5f), (Color{0.5f, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace ef
