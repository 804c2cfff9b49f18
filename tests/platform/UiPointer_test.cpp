// Pointer handling of the user interface: presses, releases and clicks per
// pointer, hit testing (topmost, hidden, blocking), the selected element and
// drags passed from a button to its scroll view.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace {

using ef::Button;
using ef::Image;
using ef::PointerEvents;
using ef::SceneObject;
using ef::UiPointer;
using ef::Vec2;
using ef::test::UiScene;

// Records every pointer event an element receives, as "down 1" / "up 2".
std::vector<std::string>& recordEvents(PointerEvents& events, std::vector<std::string>& log) {
  // The handlers keep a reference to log, so the vector has to stay alive through every frame that
  // may still deliver an event to this element.
  events.addOnPointerDown([&log](const UiPointer& p) { log.push_back("down " + std::to_string(p.id)); });
  events.addOnPointerUp([&log](const UiPointer& p) { log.push_back("up " + std::to_string(p.id)); });
  return log;
}

// Adds a handler that counts into the caller's variable by reference, so a test can read the total
// after any frame; clicks must still exist whenever the button can fire.
int& countClicks(Button& button, int& clicks) {
  button.addOnClick([&clicks] { ++clicks; });
  return clicks;
}

// Each press is bound to the element it began on by pointer id, so the up is delivered by id and
// not by where the finger lifts.
TEST(UiPointer, TwoPointersHoldTwoElementsAndEachUpGoesToItsOwn) {
  UiScene s;
  SceneObject& left = s.element("Left", {200, 200}, {200, 200});
  SceneObject& right = s.element("Right", {600, 200}, {200, 200});
  std::vector<std::string> leftLog, rightLog;
  auto& leftEvents = left.addComponent<PointerEvents>();
  auto& rightEvents = right.addComponent<PointerEvents>();
  recordEvents(leftEvents, leftLog);
  recordEvents(rightEvents, rightLog);

  // down() only queues the event, and frame() delivers it. Both presses therefore reach their
  // elements within one frame, which also checks that the second does not replace the first.
  s.down(1, {200, 200});
  s.down(2, {600, 200});
  s.frame();
  EXPECT_TRUE(leftEvents.isHeldBy(1));
  EXPECT_TRUE(rightEvents.isHeldBy(2));
  EXPECT_EQ(s.ui().pressedBy(1), &left);
  EXPECT_EQ(s.ui().pressedBy(2), &right);

  // Finger 1 slides onto the right element and lifts there: its up still goes left.
  s.move(1, {600, 210});
  s.up(1, {600, 210});
  s.frame();
  EXPECT_EQ(leftLog, (std::vector<std::string>{"down 1", "up 1"}));
  EXPECT_EQ(rightLog, (std::vector<std::string>{"down 2"}));
  // Finger 1 lifted inside this rectangle, but the hold belongs to pointer 2 and must survive
  // another pointer's up.
  EXPECT_TRUE(rightEvents.isHeld());

  s.up(2, {100, 900});  // lifted far off the element
  s.frame();
  // The second frame shows that an up is delivered once: the logs below would grow if it were
  // repeated.
  s.frame();
  EXPECT_EQ(rightLog, (std::vector<std::string>{"down 2", "up 2"}));
  EXPECT_EQ(leftLog.size(), 2u);
  EXPECT_FALSE(leftEvents.isHeld());
  EXPECT_FALSE(rightEvents.isHeld());
}

// The same independence as seen through buttons: each keeps its own pressed state, and one
// finger's release must not click or free the button under the other finger.
TEST(UiPointer, TwoFingersHoldTwoButtonsAndClickEachOnItsOwn) {
  UiScene s;
  int a = 0, b = 0;
  auto& buttonA = s.element("A", {200, 200}, {200, 200}).addComponent<Button>();
  auto& buttonB = s.element("B", {600, 200}, {200, 200}).addComponent<Button>();
  countClicks(buttonA, a);
  countClicks(buttonB, b);

  s.down(3, {200, 200});
  s.down(4, {600, 200});
  s.frame();
  EXPECT_TRUE(buttonA.isPressed());
  EXPECT_TRUE(buttonB.isPressed());

  // Released 10 pixels away from the press in x and y. A spans 100 to 300 on both axes, so the
  // point is still on it and the click counts.
  s.up(3, {210, 190});
  s.frame();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(buttonB.isPressed());

  s.up(4, {590, 210});
  s.frame();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

// A click needs a press that A accepted, a release over A, and A being able to take input
// throughout. The cases break one of these at a time.
TEST(UiPointer, ClickNeedsDownAndUpOnTheSameInteractableButton) {
  // With the 200 x 200 size used below, A spans x 100 to 300 and B spans x 500 to 700, so neither
  // onB nor outside can touch A.
  const Vec2 onA{200, 200}, onB{600, 200}, outside{1500, 900};
  struct Case {
    const char* name;
    std::function<void(UiScene&, Button& a)> steps;
    // Clicks expected on A. B must get none in any case, not even when the press or the release
    // lands on it.
    int clicks;
  };
  const Case cases[] = {
      {"down and up on it",
       [&](UiScene& s, Button&) {
         s.down(0, onA);
         s.frame();
         s.up(0, onA);
         s.frame();
       },
       1},
      {"down and up in one frame",
       [&](UiScene& s, Button&) {
         // No frame runs between the two events, so the press and its release are handled in order
         // within a single frame. A quick tap must not be lost.
         s.down(0, onA);
         s.up(0, onA);
         s.frame();
       },
       1},
      {"up on another button",
       [&](UiScene& s, Button&) {
         s.down(0, onA);
         s.frame();
         s.move(0, onB);
         s.up(0, onB);
         s.frame();
       },
       0},
      {"up outside every element",
       [&](UiScene& s, Button&) {
         s.down(0, onA);
         s.frame();
         s.up(0, outside);
         s.frame();
       },
       0},
      {"down elsewhere, up on it",
       [&](UiScene& s, Button&) {
         s.down(0, onB);
         s.frame();
         s.up(0, onA);
         s.frame();
       },
       0},
      {"down outside, up on it",
       [&](UiScene& s, Button&) {
         s.down(0, outside);
         s.frame();
         s.up(0, onA);
         s.frame();
       },
       0},
      {"moves off and back before up",
       [&](UiScene& s, Button&) {
         s.down(0, onA);
         s.frame();
         // A frame passes with the pointer off the button, so the departure is really processed.
         // It does not cancel the press; the place of the release decides.
         s.move(0, outside);
         s.frame();
         s.move(0, onA);
         s.up(0, onA);
         s.frame();
       },
       1},
      {"not interactable",
       [&](UiScene& s, Button& a) {
         a.interactable = false;
         s.down(0, onA);
         s.frame();
         s.up(0, onA);
         s.frame();
       },
       0},
      {"made not interactable while held",
       [&](UiScene& s, Button& a) {
         s.down(0, onA);
         s.frame();
         // The press was accepted in the frame before, so this shows that interactable is looked
         // at again on release.
         a.interactable = false;
         s.up(0, onA);
         s.frame();
       },
       0},
      {"made interactable while held",
       [&](UiScene& s, Button& a) {
         // The reverse order: a press refused at the down is not taken up later, even though the
         // button is interactable by the time of the release.
         a.interactable = false;
         s.down(0, onA);
         s.frame();
         a.interactable = true;
         s.up(0, onA);
         s.frame();
       },
       0},
      {"hidden and shown again while held",
       [&](UiScene& s, Button& a) {
         s.down(0, onA);
         s.frame();
         // The frame run while A is hidden makes it drop the press. Showing it again does not
         // bring the press back, so the later release on it finds nothing to click.
         a.object().setActive(false);
         s.frame();
         a.object().setActive(true);
         s.up(0, onA);
         s.frame();
       },
       0},
  };
  // Each case gets a new scene, so a held pointer or a changed button cannot leak into the next
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    int a = 0, b = 0;
    auto& buttonA = s.element("A", onA, {200, 200}).addComponent<Button>();
    countClicks(buttonA, a);
    countClicks(s.element("B", onB, {200, 200}).addComponent<Button>(), b);
    c.steps(s, buttonA);
    EXPECT_EQ(a, c.clicks);
    EXPECT_EQ(b, 0);
  }
}

TEST(UiPointer, HiddenOrDisabledElementsTakeNoPointer) {
  // A button on top of another: when the top one cannot take pointers the
  // press reaches the one below.
  struct Case {
    const char* name;
    // Run once, before the first frame. It gets the parent too, because hiding the parent must
    // take the child out of hit testing as well.
    std::function<void(SceneObject& top, SceneObject& topParent)> change;
  };
  const Case cases[] = {
      {"object hidden", [](SceneObject& top, SceneObject&) { top.setActive(false); }},
      {"parent hidden", [](SceneObject&, SceneObject& parent) { parent.setActive(false); }},
      {"button disabled", [](SceneObject& top, SceneObject&) { top.getComponent<Button>()->setEnabled(false); }},
      {"rect disabled", [](SceneObject& top, SceneObject&) { top.getComponent<ef::UiRect>()->setEnabled(false); }},
      {"scaled to nothing",
       [](SceneObject& top, SceneObject&) {
         // Only x is zero: losing the width alone is enough to leave no area to hit.
         top.transform().setLocalScale({0, 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    int below = 0, above = 0;
    countClicks(s.element("Below", {500, 500}, {300, 300}).addComponent<Button>(), below);
    // Lies right on the press point but carries no control, so it must not catch the press itself.
    // As a later root it puts Top above Below, which means Top would win without the change.
    SceneObject& parent = s.element("Parent", {500, 500}, {10, 10});
    SceneObject& top = s.element("Top", {500, 500}, {300, 300}, &parent);
    countClicks(top.addComponent<Button>(), above);
    c.change(top, parent);
    s.down(0, {500, 500});
    s.up(0, {500, 500});
    s.frame();
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);
  }
}

TEST(UiPointer, ElementHiddenWhileHeldGetsNoUp) {
  UiScene s;
  SceneObject& o = s.element("Hold", {500, 500}, {200, 200});
  std::vector<std::string> log;
  auto& events = o.addComponent<PointerEvents>();
  recordEvents(events, log);
  // Hidden, then released.
  s.down(0, {500, 500});
  s.frame();
  o.setActive(false);
  // Checked before any frame runs: hiding the element ends the hold at once.
  EXPECT_FALSE(events.isHeld());
  s.up(0, {500, 500});
  s.frame();
  o.setActive(true);
  // Gives a late up the chance to arrive now that the element is visible again; the log at the end
  // shows that none does.
  s.frame();
  // Hidden and shown again before the release: the element forgot the pointer.
  s.down(1, {500, 500});
  s.frame();
  o.setActive(false);
  s.frame();
  o.setActive(true);
  // The element is visible and under the pointer at this release, yet it gets no up, because it
  // lost pointer 1 when it was hidden.
  s.up(1, {500, 500});
  s.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down 0", "down 1"}));
}

// Every button here is centred on the click point, so only tree order, sortOrder and what each
// element lets through decide who gets the click.
TEST(UiPointer, TopmostElementWins) {
  const Vec2 at{960, 540};
  struct Case {
    const char* name;
    // Builds the scene; returns the element that must get the click (null: none).
    std::function<SceneObject*(UiScene&)> build;
  };
  // element() sets the world position, so a child made here lies exactly over its parent instead
  // of being offset by it.
  auto button = [](UiScene& s, const char* name, SceneObject* parent = nullptr, int sortOrder = 0) -> SceneObject& {
    SceneObject& o = s.element(name, {960, 540}, {400, 200}, parent);
    o.getComponent<ef::UiRect>()->sortOrder = sortOrder;
    o.addComponent<Button>();
    return o;
  };
  const Case cases[] = {
      {"later root over earlier",
       [&](UiScene& s) {
         button(s, "First");
         return &button(s, "Second");
       }},
      {"child over its parent",
       [&](UiScene& s) {
         SceneObject& p = button(s, "Parent");
         return &button(s, "Child", &p);
       }},
      {"child of an earlier root under a later root",
       [&](UiScene& s) {
         SceneObject& p = button(s, "Parent");
         SceneObject& later = button(s, "Later");
         button(s, "Child", &p);  // made last, but its tree is drawn first
         return &later;
       }},
      {"sortOrder lifts an earlier element",
       [&](UiScene& s) {
         SceneObject& f = button(s, "First", nullptr, 1);
         button(s, "Second");
         return &f;
       }},
      {"sortOrder lowers a later element",
       [&](UiScene& s) {
         SceneObject& f = button(s, "First");
         button(s, "Second", nullptr, -1);
         return &f;
       }},
      {"a parent's sortOrder lifts its children",
       [&](UiScene& s) {
         // Small and far from the click point, so it can only matter through its sortOrder: 2
         // raises InPanel, whose own order is 0, above the later root.
         SceneObject& panel = s.element("Panel", {100, 100}, {10, 10});
         panel.getComponent<ef::UiRect>()->sortOrder = 2;
         SceneObject& inPanel = button(s, "InPanel", &panel);
         button(s, "Later");
         return &inPanel;
       }},
      {"an image panel blocks what is below",
       [&](UiScene& s) {
         button(s, "Below");
         // Covers the whole canvas and has no button above it in the tree, so the press ends here
         // and nothing is clicked.
         s.element("Panel", {960, 540}, {1920, 1080}).addComponent<Image>();
         return static_cast<SceneObject*>(nullptr);
       }},
      {"an image that is not a raycast target lets the press through",
       [&](UiScene& s) {
         SceneObject& below = button(s, "Below");
         s.element("Panel", {960, 540}, {1920, 1080}).addComponent<Image>().raycastTarget = false;
         return &below;
       }},
      {"an icon on a button passes the press to the button",
       [&](UiScene& s) {
         SceneObject& b = button(s, "Button");
         // The icon is the topmost thing hit, but unlike the panel above it has a button as
         // parent, and the press goes up to that.
         s.element("Icon", {960, 540}, {50, 50}, &b).addComponent<Image>();
         return &b;
       }},
      {"a text that catches pointers passes the press to its button",
       [&](UiScene& s) {
         SceneObject& b = button(s, "Button");
         s.element("Label", {960, 540}, {300, 60}, &b).addComponent<ef::Text>().raycastTarget = true;
         return &b;
       }},
      {"a non-interactable button on top blocks the one below",
       [&](UiScene& s) {
         button(s, "Below");
         // Not being interactable stops the click but not the hit: the button still covers Below.
         // Disabling the component, in the test before, does let the press through.
         button(s, "Top").getComponent<Button>()->interactable = false;
         return static_cast<SceneObject*>(nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    SceneObject* expected = c.build(s);
    std::vector<std::string> clicked;
    // Listens on every button in the scene, not just the expected one, so a click that reaches two
    // of them or the wrong one shows up. The name is copied into each handler.
    for (const auto& o : s.engine.objects())
      if (Button* b = o->getComponent<Button>())
        b->addOnClick([&clicked, name = o->name()] { clicked.push_back(name); });
    s.down(0, at);
    s.up(0, at);
    s.frame();
    // The exact comparison also fails on a second click. In the other branch front() is read only
    // when the check fails, and then the list is not empty.
    if (expected)
      EXPECT_EQ(clicked, std::vector<std::string>{expected->name()});
    else
      EXPECT_TRUE(clicked.empty()) << clicked.front();
  }
}

TEST(UiPointer, SelectedIsTheControlPressedLast) {
  UiScene s;
  SceneObject& play = s.element("Play", {300, 300}, {200, 100});
  play.addComponent<Button>();
  SceneObject& volume = s.element("Volume", {800, 300}, {400, 40});
  volume.addComponent<ef::Slider>();
  SceneObject& hold = s.element("Hold", {1300, 300}, {200, 200});
  hold.addComponent<PointerEvents>();
  SceneObject& off = s.element("Off", {1700, 300}, {200, 100});
  off.addComponent<Button>().interactable = false;
  SceneObject& panel = s.element("Panel", {960, 800}, {600, 300});
  panel.addComponent<Image>();

  // The steps share one scene and run in order, so each starts from the selection the previous one
  // left. That is how a press on nothing is seen to clear it.
  struct Step {
    const char* name;
    Vec2 at;
    SceneObject* selected;
  };
  const Step steps[] = {
      {"button", {300, 300}, &play},
      {"slider", {800, 300}, &volume},
      {"pointer events", {1300, 300}, &hold},
      {"button again", {300, 310}, &play},
      {"empty canvas", {960, 50}, nullptr},
      {"button after nothing", {300, 300}, &play},
      {"image panel is not a control", {960, 800}, nullptr},
      {"slider again", {800, 300}, &volume},
      {"a button that is not interactable", {1700, 300}, nullptr},
  };
  EXPECT_EQ(s.ui().selected(), nullptr);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    s.down(0, step.at);
    s.frame();
    EXPECT_EQ(s.ui().selected(), step.selected);
    s.up(0, step.at);
    s.frame();
    EXPECT_EQ(s.ui().selected(), step.selected) << "the release keeps the selection";
  }
  // The last step left nothing selected, so Play has to be selected again for the check after
  // hiding it to mean anything.
  s.down(0, {300, 300});
  s.frame();
  play.setActive(false);
  EXPECT_EQ(s.ui().selected(), nullptr) << "a hidden element is not selected";
}

// The selection follows the latest press from any pointer. Lifting the first finger afterwards
// must not hand it back to A.
TEST(UiPointer, SecondFingerPressSelectsItsControl) {
  UiScene s;
  SceneObject& a = s.element("A", {300, 300}, {200, 100});
  a.addComponent<Button>();
  SceneObject& b = s.element("B", {900, 300}, {200, 100});
  b.addComponent<PointerEvents>();
  s.down(1, {300, 300});
  s.frame();
  s.down(2, {900, 300});
  s.frame();
  EXPECT_EQ(s.ui().selected(), &b);
  s.up(1, {300, 300});
  s.frame();
  EXPECT_EQ(s.ui().selected(), &b);
}

TEST(UiPointer, DragOnAButtonPassesToItsScrollViewWithoutClick) {
  UiScene s;
  SceneObject& view = s.element("View", {960, 540}, {400, 300});
  auto& scroll = view.addComponent<ef::ScrollView>();
  // 900 tall in a viewport 300 tall leaves 600 pixels to scroll, the divisor in the position
  // expected below.
  SceneObject& content = s.element("Content", {960, 540}, {400, 900}, &view);
  // 400 above the content's centre: once the content is placed at the top, inside the viewport.
  SceneObject& item = s.element("Item", {960, 940}, {300, 100}, &content);
  int clicks = 0;
  countClicks(item.addComponent<Button>(), clicks);
  s.frame();  // starts place the content at the top
  // Must be read after the frame. The content's top moves to the viewport's top at 690, so its
  // centre is at 240 and the item's centre at 240 + 400 = 640.
  const Vec2 itemAt = item.getComponent<ef::UiRect>()->canvasCenter();
  // Without this the checks below could pass or fail for the wrong reason, as the presses would
  // not be landing on the item.
  ASSERT_TRUE(s.ui().elementAt(itemAt) == &item);

  // A small wobble stays a press and clicks.
  s.down(0, itemAt);
  // Five pixels are too few to start a drag, so the button keeps the press and verticalPosition
  // stays at 1, the top.
  s.move(0, itemAt + Vec2{0, 5});
  s.up(0, itemAt + Vec2{0, 5});
  s.frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll.verticalPosition, 1);

  // Dragged 60 pixels up: the view scrolls by the whole movement and the button does not click.
  s.down(0, itemAt);
  s.frame();
  // The movement comes in two frames, so the drag starts in one and goes on in the next; the part
  // made before the view took over must not be lost.
  s.move(0, itemAt + Vec2{0, 30});
  s.frame();
  s.move(0, itemAt + Vec2{0, 60});
  s.frame();
  // The pointer has changed hands from the item to the view, which is why the release can no
  // longer click the button.
  EXPECT_EQ(s.ui().pressedBy(0), &view);
  EXPECT_TRUE(scroll.isDragging());
  // 60 of the 600 scrollable pixels: 1 - 0.1 = 0.9. The pointer is now at y 700, above the
  // viewport's edge at 690, and still drives the scroll.
  EXPECT_NEAR(scroll.verticalPosition, 1 - 60.0f / 600, 1e-5);
  s.up(0, itemAt + Vec2{0, 60});
  s.frame();
  // Still the one click from the wobble.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll.isDragging());
}

// The viewport clips hits as well as drawing: a child of the content that lies outside it must not
// take a press from what is visible there.
TEST(UiPointer, ContentOutsideTheViewportTakesNoPointer) {
  UiScene s;
  SceneObject& view = s.element("View", {960, 540}, {400, 300});
  view.addComponent<ef::ScrollView>();
  SceneObject& content = s.element("Content", {960, 540}, {400, 900}, &view);
  s.frame();  // content placed: its top at the viewport's top (690), bottom at 240
  int clicks = 0;
  SceneObject& below = s.element("Below", {960, 300}, {400, 100});
  // Only Below's clicks are counted, so the 1 at the end shows that the press got past Clipped,
  // which lies at the same point.
  countClicks(below.addComponent<Button>(), clicks);  // under the viewport, drawn first
  // A button of the content below the viewport (which spans y 390 to 690).
  s.element("Clipped", {960, 300}, {300, 100}, &content).addComponent<Button>();
  // Below is a later root and would lie on top: put it under the view's tree.
  below.getComponent<ef::UiRect>()->sortOrder = -1;
  // y 300 is inside both Clipped and Below, which each span 250 to 350, but under the viewport's
  // lower edge at 390, so Clipped is left out.
  EXPECT_EQ(s.ui().elementAt({960, 300}), &below);
  // Inside the viewport with no button at that point, so the scroll view itself is hit, which lets
  // a drag start on bare content.
  EXPECT_EQ(s.ui().elementAt({960, 500}), &view);
  s.down(0, {960, 300});
  s.up(0, {960, 300});
  s.frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
