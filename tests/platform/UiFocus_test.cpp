// The keys' focus on a small grid of buttons: which button each arrow key
// goes to, which buttons can take the focus at all, and when the keys belong
// to play instead of the focus.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace {

using ef::Button;
using ef::Key;
using ef::SceneObject;
using ef::test::UiScene;

// Reads the arrow keys in play, as a character does.
class Steered : public ef::Component, public ef::KeySteered {};

//   A        B        C        (y 800)
//            E                 (y 450)
//   D                 F        (y 300)
// and three that cannot take the focus: G (not interactable), H (inactive)
// and I (under a picture that takes the pointer).
struct Grid {
  UiScene s;
  std::map<std::string, SceneObject*> at;

  Grid() {
    const std::vector<std::pair<std::string, ef::Vec2>> places = {
        {"A", {300, 800}},  {"B", {900, 800}}, {"C", {1500, 800}}, {"E", {900, 450}}, {"D", {300, 300}},
        {"F", {1500, 300}}, {"G", {300, 100}}, {"H", {900, 100}},  {"I", {1500, 100}}};
    for (const auto& [name, centre] : places) {
      at[name] = &s.element(name, centre, {200, 100});
      at[name]->addComponent<Button>();
    }
    at["G"]->getComponent<Button>()->interactable = false;
    at["H"]->setActive(false);
    s.element("Cover", {1500, 100}, {300, 200}).addComponent<ef::Image>();
    s.frame();
  }
  std::string press(Key k) {
    s.engine.input().pressKey(k);
    s.frame();
    s.engine.input().releaseKey(k);
    s.frame();
    SceneObject* f = s.ui().focused();
    return f ? f->name() : "";
  }
};

TEST(UiFocus, ArrowKeysGoToTheNearestButtonThatWay) {
  struct Case {
    const char* from;
    Key key;
    const char* to;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"A", Key::Right, "B"}, {"B", Key::Right, "C"}, {"C", Key::Right, "C"},   // nothing further: stays
      {"C", Key::Left, "B"},  {"A", Key::Down, "D"},  {"B", Key::Down, "E"},    // straight below beats the sides
      {"E", Key::Up, "B"},    {"D", Key::Right, "E"}, {"E", Key::Right, "F"},
      {"C", Key::Down, "F"},  {"F", Key::Up, "C"},    {"D", Key::Up, "A"},
      {"D", Key::Down, "F"},   // nothing below: down goes on to the next button
      {"A", Key::Up, "A"},     // nothing above the first: it stays
  };
  // clang-format on
  for (const Case& c : cases) {
    Grid g;
    g.s.ui().setFocused(g.at[c.from]);
    EXPECT_EQ(g.press(c.key), c.to) << c.from << " " << ef::keyName(c.key);
  }
}

TEST(UiFocus, OnlyButtonsThatCanTakeInputNowTakeTheFocus) {
  Grid g;
  std::vector<std::string> names;
  for (SceneObject* b : g.s.ui().focusableButtons()) names.push_back(b->name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "E", "D", "F"}));
  // Tab goes round them all in that order.
  g.s.ui().setFocused(g.at["F"]);
  EXPECT_EQ(g.press(Key::Tab), "A");
  // A button that stops taking input loses the focus to the first one.
  g.s.ui().setFocused(g.at["C"]);
  g.at["C"]->getComponent<Button>()->interactable = false;
  EXPECT_EQ(g.press(Key::Tab), "B");
}

// The focus is worked out only in frames that need it; a change the focus
// depends on, made while no key or pointer comes, must still count as it
// happens: the focused button that can take no input for a frame loses the
// focus to the first button, and does not get it back when it can again.
TEST(UiFocus, AButtonThatCannotTakeInputForAFrameLosesTheFocusForGood) {
  struct Case {
    const char* what;
    void (*leave)(Grid&);
    void (*back)(Grid&);
  };
  const std::vector<Case> cases = {
      {"hidden", [](Grid& g) { g.at["C"]->setActive(false); }, [](Grid& g) { g.at["C"]->setActive(true); }},
      {"not interactable", [](Grid& g) { g.at["C"]->getComponent<Button>()->interactable = false; },
       [](Grid& g) { g.at["C"]->getComponent<Button>()->interactable = true; }},
      {"button off", [](Grid& g) { g.at["C"]->getComponent<Button>()->setEnabled(false); },
       [](Grid& g) { g.at["C"]->getComponent<Button>()->setEnabled(true); }},
      {"element off", [](Grid& g) { g.at["C"]->getComponent<ef::UiRect>()->setEnabled(false); },
       [](Grid& g) { g.at["C"]->getComponent<ef::UiRect>()->setEnabled(true); }},
      {"scaled to nothing",
       [](Grid& g) {
         g.at["C"]->transform().setLocalScale({0, 0});
       },
       [](Grid& g) {
         g.at["C"]->transform().setLocalScale({1, 1});
       }},
      {"covered by a growing picture",
       [](Grid& g) {
         g.at["Pane"]->getComponent<ef::UiRect>()->size = {300, 500};
       },
       [](Grid& g) {
         g.at["Pane"]->getComponent<ef::UiRect>()->size = {10, 10};
       }},
      {"covered by a moving picture",
       [](Grid& g) {
         g.at["Veil"]->transform().setPosition({1500, 800});
       },
       [](Grid& g) {
         g.at["Veil"]->transform().setPosition({1500, 1500});
       }},
      {"covered by a picture that starts to take the pointer",
       [](Grid& g) { g.at["Glass"]->getComponent<ef::Image>()->raycastTarget = true; },
       [](Grid& g) { g.at["Glass"]->getComponent<ef::Image>()->raycastTarget = false; }},
  };
  for (const Case& c : cases) {
    Grid g;
    g.at["Veil"] = &g.s.element("Veil", {1500, 1500}, {300, 200});
    g.at["Veil"]->addComponent<ef::Image>();
    g.at["Glass"] = &g.s.element("Glass", {1500, 800}, {300, 200});
    g.at["Glass"]->addComponent<ef::Image>().raycastTarget = false;
    g.at["Pane"] = &g.s.element("Pane", {1500, 1000}, {10, 10});
    g.at["Pane"]->addComponent<ef::Image>();
    std::map<std::string, int> clicks;
    for (const char* name : {"A", "C"})
      g.at[name]->getComponent<Button>()->addOnClick([&clicks, name] { ++clicks[name]; });
    g.s.ui().setFocused(g.at["C"]);
    g.s.frame();
    c.leave(g);
    g.s.frame();
    g.s.frame();
    c.back(g);
    g.s.frame();
    g.s.engine.input().pressKey(Key::Return);
    g.s.frame();
    g.s.engine.input().releaseKey(Key::Return);
    g.s.frame();
    EXPECT_EQ(clicks["A"], 1) << c.what;
    EXPECT_EQ(clicks["C"], 0) << c.what;
  }
}

TEST(UiFocus, ReturnClicksOnceOnReleaseAndAPointerPressHidesTheFocus) {
  Grid g;
  int clicks = 0;
  g.at["B"]->getComponent<Button>()->addOnClick([&clicks] { ++clicks; });
  g.s.ui().setFocused(g.at["B"]);
  g.s.engine.input().pressKey(Key::Return);
  g.s.frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(g.at["B"]->getComponent<Button>()->isPressed());
  g.s.engine.input().releaseKey(Key::Return);
  g.s.frame();
  EXPECT_EQ(clicks, 1);
  g.s.down(1, {100, 1000});
  g.s.frame();
  EXPECT_EQ(g.s.ui().focused(), nullptr);
}

TEST(UiFocus, APlayerSteeredByTheKeysKeepsThemUnlessAPopupCoversThePlay) {
  Grid g;
  g.s.engine.createObject("Player").addComponent<Steered>();
  g.s.ui().setFocused(g.at["A"]);
  EXPECT_FALSE(g.s.ui().keysNavigate());
  EXPECT_EQ(g.press(Key::Right), "") << "no focus shows in play";
  int clicks = 0;
  g.at["A"]->getComponent<Button>()->addOnClick([&clicks] { ++clicks; });
  g.press(Key::Return);
  EXPECT_EQ(clicks, 0);

  // A popup: a shade over the whole canvas with a button on it.
  SceneObject& shade = g.s.element("Shade", {960, 540}, {1920, 1080});
  shade.addComponent<ef::Image>();
  g.s.element("Ok", {960, 540}, {200, 100}, &shade).addComponent<Button>();
  g.s.frame();
  EXPECT_TRUE(g.s.ui().popupShown());
  EXPECT_EQ(g.press(Key::Right), "Ok") << "only the popup's button takes input";
}

TEST(UiFocus, TheMouseHoversTheButtonUnderItWhileNothingIsHeld) {
  Grid g;
  g.s.move(0, {900, 800});
  g.s.frame();
  EXPECT_EQ(g.s.ui().hovered(), g.at["B"]);
  g.s.move(0, {1500, 100});  // the cover over I
  g.s.frame();
  EXPECT_EQ(g.s.ui().hovered(), nullptr);
  g.s.move(0, {1500, 800});
  g.s.down(0, {1500, 800});
  g.s.frame();
  EXPECT_EQ(g.s.ui().hovered(), nullptr) << "a held button shows pressed instead";
}

}  // namespace
