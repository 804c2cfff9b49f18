// The widgets on their own: operation calls bound in the scene, buttons,
// sliders, scroll views, texts, copies and the settings scenes fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/OperationCall.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Two component classes with an operation of the same name, to see which get a call.
struct UiTestDoor : ef::Component {
  // Counts calls instead of setting a flag, so a call that lands twice fails a test as surely as
  // one that never lands.
  int opened = 0;
  void open() { ++opened; }
};
struct UiTestLamp : ef::Component {
  int opened = 0;
  void open() { ++opened; }
};

}  // namespace

// The quoted name is what a call in a scene uses. Both classes register the same one, so a plain
// "open" reaches both and "UiTestLamp.open" reaches the lamp alone. A changed name here has to be
// changed in the table of the first test too.
EF_REGISTER_COMPONENT(UiTestDoor) { c.operation("open", &UiTestDoor::open); }
EF_REGISTER_COMPONENT(UiTestLamp) { c.operation("open", &UiTestLamp::open); }

namespace {

using ef::OperationCall;
using ef::SceneObject;
using ef::Vec2;
using ef::test::ErrorLog;
using ef::test::UiScene;

// Runs each row on a new scene with a door and a lamp on one object, so the counters start from 0.
// A row checks three things together: what invoke returns, which counters moved, and whether one
// error line or none was logged.
TEST(UiWidgets, OperationCallReachesTheNamedComponents) {
  struct Case {
    const char* name;
    std::string operation;
    // Destroys the target before the call. The door and lamp counts of such a row are not
    // compared.
    bool targetGone;
    bool calls;
    int door, lamp;
    const char* error;  // part of the error line, or null for none
  };
  const Case cases[] = {
      {"every component with it", "open", false, true, 1, 1, nullptr},
      {"only the named class", "UiTestLamp.open", false, true, 0, 1, nullptr},
      {"no such operation", "close", false, false, 0, 0, "no component of 'Gate' has operation 'close'"},
      {"class without it", "UiTestDoor.close", false, false, 0, 0, "UiTestDoor has no operation 'close'"},
      {"unknown class", "Nothing.open", false, false, 0, 0, "unknown component class 'Nothing'"},
      {"class not on the target", "Button.click", false, false, 0, 0, "'Gate' has no Button component"},
      {"target gone", "open", true, false, 0, 0, "is gone"},
      {"no operation named", "", false, false, 0, 0, "no operation is given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    SceneObject& gate = s.engine.createObject("Gate");
    auto& door = gate.addComponent<UiTestDoor>();
    auto& lamp = gate.addComponent<UiTestLamp>();
    // The call is built while the gate still exists, so in the row that destroys it the reference
    // was good once and has gone stale, unlike a reference that was never set.
    const OperationCall call{gate.ref(), c.operation};
    if (c.targetGone) {
      s.engine.destroy(gate);
      // The frame lets the engine finish the removal before the call is tried.
      s.frame();
    }
    // Begins logging after the set-up, so the count of lines below covers the call alone.
    ErrorLog errors;
    EXPECT_EQ(call.invoke("Button on 'Play'"), c.calls);
    // The door and the lamp are references into the gate's components and must not be read once
    // the gate is destroyed.
    if (!c.targetGone) {
      EXPECT_EQ(door.opened, c.door);
      EXPECT_EQ(lamp.opened, c.lamp);
    }
    if (c.error) {
      // Has to stop the test on failure, because the next lines read the first entry, which an
      // empty log does not have.
      ASSERT_EQ(errors.lines.size(), 1u);
      EXPECT_NE(errors.lines[0].find(c.error), std::string::npos) << errors.lines[0];
      // The text passed to invoke must come back in the error, since it tells a scene's author
      // which widget holds the bad call.
      EXPECT_NE(errors.lines[0].find("Button on 'Play'"), std::string::npos) << errors.lines[0];
    } else {
      EXPECT_TRUE(errors.lines.empty());
    }
  }
}

// Silence is for a call with neither target nor operation, which is how an unused setting looks.
// With an operation but no target the call counts as bound, and invoking it fails with one error
// line. A target with an empty operation is an error as well, as the last row of the test above
// shows.
TEST(UiWidgets, EmptyOperationCallDoesNothingSilently) {
  ErrorLog errors;
  EXPECT_FALSE(OperationCall{}.bound());
  EXPECT_FALSE(OperationCall{}.invoke());
  EXPECT_TRUE(errors.lines.empty());
  // The second pair of parentheses is needed: the preprocessor does not group by braces, so the
  // comma would otherwise split the macro's argument in two.
  EXPECT_TRUE((OperationCall{{}, "open"}.bound()));
  EXPECT_FALSE((OperationCall{{}, "open"}.invoke()));
  EXPECT_EQ(errors.lines.size(), 1u);
}

// Each code action records the door's counter at the moment it runs. The scene call has already
// raised it to 1, so the actions store 1 and 10 + 1 = 11. Had they run first, they would store 0
// and 10, and swapped actions would give 11 before 1.
TEST(UiWidgets, ButtonRunsTheSceneCallThenCodeActionsInOrder) {
  UiScene s;
  SceneObject& gate = s.engine.createObject("Gate");
  auto& door = gate.addComponent<UiTestDoor>();
  auto& button = s.element("Open", {500, 500}, {100, 100}).addComponent<ef::Button>();
  button.onClickTarget = gate.ref();
  button.onClick = "open";
  std::vector<int> seen;
  button.addOnClick([&] { seen.push_back(door.opened); });
  button.addOnClick([&] { seen.push_back(10 + door.opened); });
  s.down(0, {500, 500});
  s.up(0, {500, 500});
  s.frame();
  EXPECT_EQ(door.opened, 1);
  EXPECT_EQ(seen, (std::vector<int>{1, 11}));

  // Drops the actions added from code but leaves the scene call in place: the next click opens the
  // door a second time while the list stays at two entries. That click goes through the operation
  // name "click", as a call from a scene would.
  button.removeAllOnClick();
  button.callOperation("click");
  EXPECT_EQ(door.opened, 2);
  EXPECT_EQ(seen.size(), 2u);
}

// No pointer event is sent here. The first frame alone must report the binding, so a misspelt
// operation shows up when the scene starts and not when a player first presses the button.
TEST(UiWidgets, BadSceneBindingIsReportedAtStart) {
  UiScene s;
  SceneObject& gate = s.engine.createObject("Gate");
  auto& button = s.element("Open", {500, 500}, {100, 100}).addComponent<ef::Button>();
  button.onClickTarget = gate.ref();
  button.onClick = "open";  // Gate has no component with it
  ErrorLog errors;
  s.frame();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("Button on 'Open': onClick"), std::string::npos) << errors.lines[0];
}

// The button sits on a child of the copied dialog and its target is the dialog itself. A reference
// to an object inside the copied tree must lead to that object's counterpart in the copy, or a
// click in the copy would open the original's door.
TEST(UiWidgets, CopiedButtonKeepsSettingsAndPointsIntoTheCopy) {
  UiScene s;
  SceneObject& dialog = s.element("Dialog", {500, 500}, {400, 400});
  dialog.addComponent<UiTestDoor>();
  auto& button = s.element("Close", {500, 500}, {100, 100}, &dialog).addComponent<ef::Button>();
  button.interactable = false;
  button.onClickTarget = dialog.ref();
  button.onClick = "open";
  int codeClicks = 0;
  button.addOnClick([&] { ++codeClicks; });

  SceneObject& copy = s.engine.copy(dialog);
  auto* copied = copy.getComponentInChildren<ef::Button>();
  ASSERT_NE(copied, nullptr);
  // Without this, a search that returned the original button would make the checks below compare
  // it with itself.
  ASSERT_NE(copied, &button);
  EXPECT_FALSE(copied->interactable);
  EXPECT_EQ(copied->onClickTarget.get(), &copy);
  // The copy took over the disabled state, so it is enabled before the click.
  copied->interactable = true;
  copied->click();
  EXPECT_EQ(copy.getComponent<UiTestDoor>()->opened, 1);
  EXPECT_EQ(dialog.getComponent<UiTestDoor>()->opened, 0);
  EXPECT_EQ(codeClicks, 0) << "actions added from code stay with the original";
}

// The six steps give four notices: 4, 10 for the 12, 0 for the -3, and 2.5. Setting 4 again is no
// change, and NaN arrives while the value is 0 and leaves it there without a notice. At the end
// 2.5 in a range of 0 to 10 is 0.25 normalized.
TEST(UiWidgets, SliderKeepsItsValueInRangeAndNotifiesChanges) {
  UiScene s;
  SceneObject& o = s.element("Volume", {960, 540}, {400, 40});
  auto& slider = o.addComponent<ef::Slider>();
  slider.setRange(0, 10);
  std::vector<float> changes;
  slider.addOnValueChanged([&](float v) { changes.push_back(v); });
  struct Step {
    float set;
    float value;
  };
  for (Step step : {Step{4, 4}, Step{4, 4}, Step{12, 10}, Step{-3, 0}, Step{std::nanf(""), 0}, Step{2.5f, 2.5f}}) {
    slider.setValue(step.set);
    EXPECT_FLOAT_EQ(slider.value, step.value) << "set " << step.set;
  }
  EXPECT_EQ(changes, (std::vector<float>{4, 10, 0, 2.5f}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);

  slider.wholeNumbers = true;
  // Rounds to the nearest whole number: cutting off the fraction would give 6.
  slider.setValue(6.6f);
  EXPECT_FLOAT_EQ(slider.value, 7);
  slider.setValueWithoutNotify(3);
  EXPECT_FLOAT_EQ(slider.value, 3);
  // The silent set to 3 added no entry, so the last notice is still the 7.
  EXPECT_EQ(changes.back(), 7);
  slider.setRange(5, 8);  // the value moves into the new range, which is a change
  EXPECT_FLOAT_EQ(slider.value, 5);
  EXPECT_EQ(changes.back(), 5);
  ErrorLog errors;
  // A reversed range given from code is refused with one error, and the limits stay 5 and 8.
  // Reversed limits found in a scene's settings are put in order instead, as the next test shows.
  slider.setRange(3, 1);
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_FLOAT_EQ(slider.minValue, 5);
  EXPECT_FLOAT_EQ(slider.maxValue, 8);
}

// The fields are written directly, past the checks of setRange and setValue, as a scene would fill
// them. Activation then swaps the limits 5 and 1 and brings the value 9 down to the new maximum 5,
// logging two lines.
TEST(UiWidgets, BadSliderSettingsAreReportedAndRepaired) {
  UiScene s;
  SceneObject& o = s.engine.createObject("Slider");
  o.setActive(false);  // so that the creation step runs with the settings below
  auto& slider = o.addComponent<ef::Slider>();
  slider.minValue = 5;
  slider.maxValue = 1;
  slider.value = 9;
  ErrorLog errors;
  o.setActive(true);
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_FLOAT_EQ(slider.minValue, 1);
  EXPECT_FLOAT_EQ(slider.maxValue, 5);
  EXPECT_FLOAT_EQ(slider.value, 5);
}

// The slider covers x 760 to 1160, so one unit of its value is 4 pixels. A press at 860 gives 100
// / 400 of the range, which is 25.
TEST(UiWidgets, PointerDragsAnInteractableSliderAndItsParts) {
  UiScene s;
  SceneObject& o = s.element("Volume", {960, 540}, {400, 40});
  auto& slider = o.addComponent<ef::Slider>();
  slider.setRange(0, 100);
  auto& fill = s.element("Fill", {960, 540}, {400, 40}, &o).addComponent<ef::Image>();
  // The fill covers the slider's whole area and is kept out of the pointer's way, while the handle
  // stays a target so that a press on it can be tested.
  fill.raycastTarget = false;
  SceneObject& handle = s.element("Handle", {960, 540}, {30, 60}, &o);
  handle.addComponent<ef::Image>();
  slider.fill = &fill;
  slider.handle = handle.ref();

  s.down(0, {860, 540});  // a quarter along
  s.frame();
  EXPECT_NEAR(slider.value, 25, 1e-3);
  EXPECT_NEAR(fill.fillAmount, 0.25f, 1e-5);
  EXPECT_NEAR(handle.transform().position().x, 860, 1e-3);
  s.move(0, {1400, 700});  // past the right end, off the slider: still dragging
  s.frame();
  EXPECT_FLOAT_EQ(slider.value, 100);
  // Pressing the handle (an image) reaches the slider under it.
  s.up(0, {1400, 700});
  // At value 100 the handle's centre is at 1160, so this press lands on it. The drag to 1060 then
  // gives 300 / 400, which is 75; the small move in y has no effect.
  s.down(0, {1160, 540});
  s.move(0, {1060, 545});
  s.up(0, {1060, 545});
  s.frame();
  EXPECT_NEAR(slider.value, 75, 1e-3);

  slider.interactable = false;
  // If the slider took this press and drag, its value would go to 0 and then to 10.
  s.down(0, {760, 540});
  s.move(0, {800, 540});
  s.up(0, {800, 540});
  s.frame();
  EXPECT_NEAR(slider.value, 75, 1e-3);
  slider.setValue(10);  // code still moves it
  // Checked without a frame in between: setValue places the handle at once, at 760 + 0.1 * 400 =
  // 800.
  EXPECT_NEAR(handle.transform().position().x, 800, 1e-3);
}

// The scroll range is content size less view size: 1000 - 400 and 900 - 300, so 600 each way.
// Position 0 is left and bottom, 1 is right and top. For {0, 1} the content's centre is therefore
// at x 760 + 500 = 1260 and y 690 - 450 = 240.
TEST(UiWidgets, ScrollViewPlacesItsContentFromTheScrollPosition) {
  UiScene s;
  SceneObject& view = s.element("View", {960, 540}, {400, 300});
  auto& scroll = view.addComponent<ef::ScrollView>();
  SceneObject& content = s.element("Content", {960, 540}, {1000, 900}, &view);
  // No content was set on the view; it takes its child.
  EXPECT_EQ(scroll.contentObject(), &content);
  EXPECT_EQ(scroll.contentSize(), (Vec2{1000, 900}));
  EXPECT_EQ(scroll.scrollRange(), (Vec2{600, 600}));
  std::vector<Vec2> scrolled;
  scroll.addOnScroll([&](Vec2 p) { scrolled.push_back(p); });
  s.frame();

  struct Case {
    Vec2 position;
    Vec2 contentCentre;
  };
  // Viewport: x 760 to 1160, y 390 to 690.
  const Case cases[] = {
      {{0, 1}, {1260, 240}},  // left edges and top edges line up
      {{1, 0}, {660, 840}},   // right edges and bottom edges line up
      {{0.5f, 0.5f}, {960, 540}},
      {{-2, 7}, {1260, 240}},  // kept within 0 to 1
  };
  for (const Case& c : cases) {
    scroll.setScrollPosition(c.position);
    const Vec2 at = content.transform().position().xy();
    EXPECT_NEAR(at.x, c.contentCentre.x, 1e-3);
    EXPECT_NEAR(at.y, c.contentCentre.y, 1e-3);
  }
  // Four positions were set but three notices came: the first asks for the top left, where the
  // view already stands.
  EXPECT_EQ(scrolled.size(), 3u);

  // A drag moves the content with the pointer, within its bounds.
  scroll.setScrollPosition({0.5f, 0.5f});
  s.down(0, {960, 540});
  s.move(0, {1110, 440});
  s.frame();
  // The pointer went 150 right, and content that moves right shows more of its left part: 0.5 -
  // 150 / 600 = 0.25. It also went 100 down, which brings the upper part into view, so the
  // vertical position rises.
  EXPECT_NEAR(scroll.horizontalPosition, 0.25f, 1e-5);
  EXPECT_NEAR(scroll.verticalPosition, 0.5f + 100.0f / 600, 1e-5);
  s.move(0, {1900, 0});
  s.up(0, {1900, 0});
  s.frame();
  EXPECT_EQ(scroll.scrollPosition(), (Vec2{0, 1}));

  // Growing the content keeps the position and places it again.
  scroll.setContentSize({1000, 1500});
  s.frame();
  // At vertical position 1 the top edges still line up at 690, and half of the new height is 750,
  // which puts the centre at -60.
  EXPECT_NEAR(content.transform().position().y, 540 - 600, 1e-3);

  // A view that scrolls one way only leaves the other axis alone.
  scroll.vertical = false;
  s.down(0, {960, 540});
  s.move(0, {900, 300});
  s.up(0, {900, 300});
  s.frame();
  EXPECT_NEAR(scroll.verticalPosition, 1, 1e-6);
  // The drag starts from horizontal position 0 and goes 60 to the left.
  EXPECT_NEAR(scroll.horizontalPosition, 60.0f / 600, 1e-5);
}

// A broken sequence becomes one replacement character however many bytes it has, so a three-byte
// surrogate counts once, but two separate bad bytes count twice. A valid character right after a
// broken lead byte is kept. Length counts code points, not bytes.
TEST(UiWidgets, TextKeepsOnlyValidUtf8) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
    std::size_t replaced;
    std::size_t length;
  };
  const std::string bad = "\xEF\xBF\xBD";
  // Some literals are split because a hex escape takes in each hex digit that follows: "\xBC" and
  // "ck" written as one would read the c as part of the number.
  const Case cases[] = {
      {"ascii", "Level 3", "Level 3", 0, 7},
      {"multi-byte",
       "Gl\xC3\xBC"
       "ck \xE2\x9D\x84 \xF0\x9F\x94\xA5",
       "Gl\xC3\xBC"
       "ck \xE2\x9D\x84 \xF0\x9F\x94\xA5",
       0, 9},
      {"stray continuation byte",
       "a\x80"
       "b",
       "a" + bad + "b", 1, 3},
      {"cut off at the end", "ok\xE2\x9D", "ok" + bad, 1, 3},
      {"overlong slash", "\xC0\xAF", bad, 1, 1},
      {"surrogate", "\xED\xA0\x80", bad, 1, 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", bad, 1, 1},
      {"lead byte followed by ascii",
       "\xC3"
       "A",
       bad + "A", 1, 2},
      {"invalid byte", "x\xFFy\xFE", "x" + bad + "y" + bad, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a number no row expects, so a count that is never written is caught for clean text
    // too.
    std::size_t replaced = 99;
    const std::string got = ef::validUtf8(c.in, &replaced);
    EXPECT_EQ(got, c.out);
    EXPECT_EQ(replaced, c.replaced);
    EXPECT_EQ(ef::utf8Length(got), c.length);
  }

  UiScene s;
  SceneObject& o = s.engine.createObject("Label");
  o.setActive(false);
  auto& text = o.addComponent<ef::Text>();
  text.text = "Sc\xF6re";  // Latin-1, as a careless editor might save it
  // A size below zero falls back to the default size, and an alignment outside the enum falls back
  // to Left.
  text.fontSize = -4;
  text.alignment = static_cast<ef::TextAlign>(7);
  ErrorLog errors;
  o.setActive(true);
  EXPECT_EQ(text.text, "Sc" + bad + "re");
  EXPECT_EQ(text.fontSize, ef::Text::defaultFontSize);
  EXPECT_EQ(text.alignment, ef::TextAlign::Left);
  // Three settings are bad, yet two lines are expected.
  EXPECT_EQ(errors.lines.size(), 2u);
  text.setText("\xE2\x9D\x84");
  EXPECT_EQ(text.length(), 1u);
}

// These names are what scenes use to fill the fields, so renaming one in a component breaks scenes
// that set it. The table is checked one way: a setting newly declared in a component is tested
// once it is added to its row.
TEST(UiWidgets, ScenesFillTheDeclaredSettings) {
  struct Case {
    const char* component;
    std::vector<std::string> settings;
  };
  const Case cases[] = {
      {"UiRect", {"size", "sortOrder"}},
      {"Button", {"interactable", "onClickTarget", "onClick"}},
      {"PointerEvents", {"downTarget", "onPointerDown", "upTarget", "onPointerUp"}},
      {"Image", {"sprite", "color", "fillAmount", "raycastTarget"}},
      {"Text", {"text", "fontSize", "color", "alignment", "raycastTarget"}},
      {"Slider", {"value", "minValue", "maxValue", "interactable", "onValueChangedTarget", "onValueChanged"}},
      {"ScrollView", {"content", "horizontal", "vertical", "horizontalPosition", "verticalPosition"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    const ef::ComponentClass* cls = ef::ComponentRegistry::instance().find(c.component);
    ASSERT_NE(cls, nullptr);
    for (const std::string& name : c.settings) {
      const ef::SettingDecl* d = cls->findSetting(name);
      ASSERT_NE(d, nullptr) << name;
      // Only a rectangle's size must be given; every widget setting has a default.
      EXPECT_EQ(d->need == ef::Need::Required, name == "size") << name;
    }
    ASSERT_TRUE(cls->create);
    EXPECT_TRUE(cls->clone) << "object trees with UI must be copyable";
  }
}

}  // namespace
