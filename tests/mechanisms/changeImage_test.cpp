// The control indicator follows the level manager's control flag within a
// frame, showing the picture its two source images show at that time; and the
// three components of moving ground, updraft and indicator declare the level
// settings that scenes fill.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/changeImage.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {
namespace {

// The raw pointers refer to objects that live in the engine, so they are valid only while the
// engine keeps those objects. A test that destroys one must not use its pointer afterwards.
struct ControlIndicatorTest : ::testing::Test {
  ef::Engine engine;
  ef::Image* shown = nullptr;
  ef::Image* fireImage = nullptr;
  ef::Image* iceImage = nullptr;
  changeImage* indicator = nullptr;

  // Control is reset before the first frame, so each test starts with the ice image as the
  // expected source whatever ran before it.
  void SetUp() override {
    ef::GameSession::resetClassWide();  // the ice character has control
    fireImage = &image("ima1", "indicatorFire");
    iceImage = &image("ima2", "indicatorIce");
    // The starting picture differs from both sources, so a later match proves that a picture was
    // really taken over. The half-transparent color serves the same way to show that nothing else
    // is copied.
    shown = &image("indicator", "placeholder");
    shown->color = {1, 1, 1, 0.5f};
    indicator = &shown->object().addComponent<changeImage>();
    indicator->ima1 = ef::Ref<ef::Image>(fireImage);
    indicator->ima2 = ef::Ref<ef::Image>(iceImage);
  }
  // The control flag is static and outlives the engine, so it is put back for tests that follow.
  void TearDown() override { ef::GameSession::resetClassWide(); }

  ef::Image& image(const char* name, const char* sprite) {
    ef::SceneObject& o = engine.createObject(name);
    o.setLayer(ef::Layers::UI);
    o.addComponent<ef::UiRect>().size = {96, 96};
    ef::Image& i = o.addComponent<ef::Image>();
    i.sprite = sprite;
    return i;
  }

  void frame() { engine.frame(1.0 / 60); }
};

TEST_F(ControlIndicatorTest, ShowsTheCharacterInControlWithinOneFrameOfEachHandOver) {
  frame();
  EXPECT_EQ(shown->sprite, "indicatorIce");
  // The repeated true covers a frame in which control does not change: the picture must then stay
  // as it is.
  const bool handOvers[] = {true, false, true, true, false};
  for (bool fire : handOvers) {
    InputManager::fire = fire;
    frame();
    EXPECT_EQ(shown->sprite, fire ? "indicatorFire" : "indicatorIce") << "fire " << fire;
  }
  EXPECT_EQ(shown->color, (ef::Color{1, 1, 1, 0.5f}));  // only the picture changes
}

TEST_F(ControlIndicatorTest, ShowsWhatItsSourceImageShowsNow) {
  InputManager::fire = true;
  frame();
  // The flag stays the same while the source's picture changes, so an indicator that remembered
  // the names at start, or copied only on a hand-over, would fail here.
  fireImage->sprite = "indicatorFireLit";
  frame();
  EXPECT_EQ(shown->sprite, "indicatorFireLit");
}

TEST_F(ControlIndicatorTest, WithoutAnImageOfItsOwnOrASourceItChangesNothing) {
  // Both sources are set and only the object's own image is absent, which isolates that one case.
  ef::SceneObject& bare = engine.createObject("bare");
  auto& lone = bare.addComponent<changeImage>();
  lone.ima1 = ef::Ref<ef::Image>(fireImage);
  lone.ima2 = ef::Ref<ef::Image>(iceImage);
  frame();
  EXPECT_FALSE(lone.myImage);

  // Ice has control, so the destroyed source is the one the indicator needs; its picture was
  // already taken over in the frame above.
  engine.destroy(iceImage->object());
  frame();
  frame();
  EXPECT_EQ(shown->sprite, "indicatorIce");  // the last picture stays
}

struct Declared {
  const char* component;
  std::vector<std::string> settings;  // all required
};

TEST(MovingGroundSettings, EachComponentDeclaresItsLevelSettings) {
  const Declared table[] = {
      {"moveGround", {"pos1", "pos2"}},
      {"phanLuc", {}},
      {"changeImage", {"ima1", "ima2"}},
  };
  for (const Declared& d : table) {
    SCOPED_TRACE(d.component);
    const ef::ComponentClass* cls = ef::ComponentRegistry::instance().find(d.component);
    // A fatal check, because the loop below dereferences the pointer.
    ASSERT_NE(cls, nullptr);
    std::vector<std::string> names;
    for (const ef::SettingDecl& s : cls->settings) {
      names.push_back(s.name);
      EXPECT_EQ(s.need, ef::Need::Required) << s.name;
    }
    // Order counts as well as names, and for phanLuc the empty list means that no setting may be
    // declared.
    EXPECT_EQ(names, d.settings);
  }
  const ef::ComponentClass* indicator = ef::ComponentRegistry::instance().find("changeImage");
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->settings[0].targetName(), "Image");
  EXPECT_EQ(ef::ComponentRegistry::instance().find("moveGround")->settings[0].type, ef::SettingType::Object);
}

}  // namespace
}  // namespace game
